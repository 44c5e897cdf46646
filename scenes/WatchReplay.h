#pragma once
// "WATCH REPLAY" on the end screens: the run just finished is played again at 1x, 2x or 4x. The
// scenes only ask; the app plays the run (it holds the recording) and leaves progress alone.
#include <optional>

#include "engine/core/GameObject.h"

namespace scenes::watch {

// Recorded frames run for each drawn one: 1, 2 or 4.
int Speed();
void CycleSpeed();
// Asks for the run to be played once the frame ends.
void Request();
// The speed asked for since the last call, if any.
std::optional<int> TakeRequest();

// The WATCH REPLAY button and the speed button beside it, centred y above the screen's middle.
void AddButtons(engine::GameObject& screen, float y);

}  // namespace scenes::watch
