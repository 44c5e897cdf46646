/*
 * Knocks out the one racer who has yet to complete the current knockout lap when the others still
 * in have done so. Step works from lap counts alone, so neither race time nor position matters to
 * it.
 */
#include "packages/racing/LapKnockoutRules.h"

namespace packages::racing {

void LapKnockoutRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  RaceRules::Begin(field, raceLaps, perLap);
  knockoutLap = 1;
}

void LapKnockoutRules::Step(const std::vector<RacerProgress>& field, float, float) {
  knockedOut.clear();
  if (ended) return;
  // Several laps may close in one step when cars are far apart.
  while (RacersIn() > 1) {
    int behind = -1, notDone = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
      if (results[i].out || field[i].lapsCompleted >= knockoutLap) continue;
      ++notDone;
      behind = static_cast<int>(i);
    }
    // Two or more still short of the lap means its loser is not yet known.
    if (notDone != 1) break;
    KnockOut(behind);
    lastOut = field[static_cast<std::size_t>(behind)].name;
    ++knockoutLap;
  }
  SettleLastOneStanding(field);
}

std::string LapKnockoutRules::HudLine() const {
  if (lastOut.empty()) return "LAST AT LAP " + std::to_string(knockoutLap) + " IS OUT";
  return "OUT: " + lastOut;
}

}  // namespace packages::racing
