#pragma once
// The brand's picture as the splash shows it: the logo over the title on the backdrop. The
// consent screen shows it again while it passes a returning player on, so the start never
// shows a blank screen.
#include "engine/core/GameObject.h"

namespace scenes {

// Builds the picture under canvas; returns its root, which covers the canvas.
engine::GameObject& BuildBrandPicture(engine::GameObject& canvas);

}  // namespace scenes
