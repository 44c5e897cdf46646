#pragma once
// The ghost of the player's best run: in a level race or a daily run, a pale car drives the
// path the best run kept (replays/best-*.json) on the run's own clock, with no collider, so it
// never touches anything, and a label says how far ahead or behind it the player is.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ReplayFile.h"

namespace scenes::ghost {

// Where the player's car is in the running endless run or level race.
std::optional<engine::Vec3> PlayerCarPosition();
// Simulated seconds since the running endless run or race was built; a run's path is kept on
// this clock, so a ghost and the player start together.
double RunSeconds();

// Called as a run scene is built: restarts the run clock and adds the ghost of the best run kept
// for mode ("level" with its level, "daily" with its date) when there is one.
void StartRun(const std::string& mode, int level, const std::string& date);

// The player's lead over the ghost in seconds (negative behind it): when the ghost passed the
// point of its path nearest the player, less now. Only points within a lap's reach of now are
// looked at, so a circuit's later laps are not mistaken for the first; nothing for no path.
std::optional<double> GapSeconds(const std::vector<replay::PathSample>& path,
                                 const engine::Vec3& player, double now);

}  // namespace scenes::ghost
