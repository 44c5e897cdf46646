/*
 * Runs the player's countdown and ends the race when the laps are done or the time is gone. Begin
 * resets the clock and the gate count; each Step counts the gates reached, recomputes the time
 * left from that count and settles the result.
 */
#include "packages/racing/CheckpointRules.h"

#include <algorithm>
#include <cstdio>

#include "packages/racing/SpeedTrapRules.h"

namespace packages::racing {

CheckpointRules::CheckpointRules(const RaceRulesConfig& config)
    : gates(LapShares(config.checkpoints)),
      startTime(std::max(config.checkpointStartTime, 1.0f)),
      extension(std::max(config.checkpointExtension, 0.0f)) {
  // The line that ends each lap is a checkpoint too.
  gates.push_back(1);
}

void CheckpointRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  RaceRules::Begin(field, raceLaps, perLap);
  remaining = startTime;
  passed = 0;
}

void CheckpointRules::Step(const std::vector<RacerProgress>& field, float now, float) {
  // Holds only the racers knocked out in this step.
  knockedOut.clear();
  if (ended || player < 0) return;
  const RacerProgress& p = field[static_cast<std::size_t>(player)];
  RacerResult& r = results[static_cast<std::size_t>(player)];
  const int perLapGates = static_cast<int>(gates.size());
  // The integer division gives whole laps. With gates 0.5 and 1 and 3 passed, the next is at 3 / 2
  // + 1 = 2 laps. The loop catches up when one step crosses several gates.
  const double driven = LapsDriven(p.progress, checkpointsPerLap);
  while (passed < perLapGates * laps &&
         driven >= passed / perLapGates + gates[static_cast<std::size_t>(passed % perLapGates)])
    ++passed;
  remaining = startTime + extension * static_cast<float>(passed) - now;
  // Tested before the clock, so finishing in the step where time runs out still counts.
  if (p.finished) {
    r.place = p.finishPlace;
    r.time = p.finishTime;
    r.rewarded = true;
    End();
  } else if (remaining <= 0) {
    remaining = 0;
    r.time = now;
    r.out = true;
    knockedOut.push_back(player);
    End();
  }
}

std::string CheckpointRules::HudLine() const {
  char text[40];
  std::snprintf(text, sizeof text, "CHECKPOINT %.1f S", static_cast<double>(remaining));
  return ended && remaining <= 0 ? "TIME UP" : text;
}

}  // namespace packages::racing
