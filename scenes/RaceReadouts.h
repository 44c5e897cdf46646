#pragma once
// The race screen's readouts beyond the dashboard: the minimap, the gaps to the cars ahead and
// behind, FINAL LAP, the race type's line and its knockout callout, the countdown's lights and
// the results table on the level-complete screen.
#include "engine/core/GameObject.h"

class LevelRace;
class RaceStandings;
namespace packages::racing {
class RaceManager;
}

namespace scenes {
class HudLayout;

namespace gameplay {

// The minimap, gaps, FINAL LAP and the race type's readouts under the heads-up display, in the
// layout's slots (before the layout keeps its groups clear of the banners, so they move with them).
RaceStandings& AddRaceReadouts(engine::GameObject& hud, LevelRace& race, const HudLayout& layout);
// The results table beside the level-complete screen's frame, with a time trial's medal.
void AddRaceResults(engine::GameObject& complete, RaceStandings& standings);

// A row of three lamps above a countdown word: the first `red` lit red, or all three green.
void AddCountdownLights(engine::GameObject& word, int red, bool green);

}  // namespace gameplay
}  // namespace scenes
