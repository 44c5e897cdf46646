/*
 * Knocks out the racer in last position each time the race clock reaches another interval. Step
 * remembers the clock so that HudLine, which is given no time, can count down to the next
 * knockout.
 */
#include "packages/racing/EliminationRules.h"

#include <algorithm>
#include <cmath>

namespace packages::racing {

EliminationRules::EliminationRules(const RaceRulesConfig& config)
    : interval(std::max(config.eliminationInterval, 1.0f)) {}

void EliminationRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  RaceRules::Begin(field, raceLaps, perLap);
  nextAt = interval;
  clock = 0;
}

void EliminationRules::Step(const std::vector<RacerProgress>& field, float now, float) {
  knockedOut.clear();
  if (ended) return;
  clock = now;
  // A loop, because one long step may cross several intervals.
  while (now >= nextAt && RacersIn() > 1) {
    int last = -1;
    // The largest position number among those still in is the last racer.
    for (std::size_t i = 0; i < field.size(); ++i)
      if (!results[i].out &&
          (last < 0 || field[i].position > field[static_cast<std::size_t>(last)].position))
        last = static_cast<int>(i);
    KnockOut(last);
    lastOut = field[static_cast<std::size_t>(last)].name;
    nextAt += interval;
  }
  SettleLastOneStanding(field);
}

std::string EliminationRules::HudLine() const {
  // Rounded up: with 1.6 s left it shows 2.
  const int left = static_cast<int>(std::ceil(std::max(nextAt - clock, 0.0f)));
  std::string line = "NEXT OUT IN " + std::to_string(left) + " S";
  if (!lastOut.empty()) line = "OUT: " + lastOut + "   " + line;
  return line;
}

}  // namespace packages::racing
