/*
 * Adds up each racer's speed at the traps it passes and places the field by those sums once the
 * player finishes. Traps are taken strictly in order, so one counter per racer tells which comes
 * next.
 */
#include "packages/racing/SpeedTrapRules.h"

#include <algorithm>
#include <cmath>

namespace packages::racing {

std::vector<float> LapShares(std::vector<float> shares) {
  // Written as a negated test so that NaN is dropped too, which would upset the sort.
  std::erase_if(shares, [](float s) { return !(s > 0 && s < 1); });
  std::sort(shares.begin(), shares.end());
  // unique only removes neighbours, so the sort has to come first.
  shares.erase(std::unique(shares.begin(), shares.end()), shares.end());
  return shares;
}

SpeedTrapRules::SpeedTrapRules(const RaceRulesConfig& config)
    : traps(LapShares(config.speedTraps)) {
  if (traps.empty()) traps = {0.5f};
}

void SpeedTrapRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  RaceRules::Begin(field, raceLaps, perLap);
  sums.assign(field.size(), 0);
  passed.assign(field.size(), 0);
  lastSpeed = 0;
}

void SpeedTrapRules::Step(const std::vector<RacerProgress>& field, float, float) {
  knockedOut.clear();
  if (ended) return;
  const int perLapTraps = static_cast<int>(traps.size());
  const int allTraps = perLapTraps * laps;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const double driven = LapsDriven(field[i].progress, checkpointsPerLap);
    // A loop, since one step may carry a racer past several traps.
    while (passed[i] < allTraps) {
      const int k = passed[i];
      // The whole-number division gives the trap's lap: with traps at 0.3 and 0.7, k = 3 lies at 1
      // + 0.7 = 1.7 laps.
      if (driven < k / perLapTraps + traps[static_cast<std::size_t>(k % perLapTraps)]) break;
      sums[i] += field[i].speedKmh;
      ++passed[i];
      if (static_cast<int>(i) == player) lastSpeed = field[i].speedKmh;
    }
  }
  // Checked after the loop above, so traps reached in the finishing step still count.
  if (player >= 0 && field[static_cast<std::size_t>(player)].finished) {
    for (std::size_t i = 0; i < field.size(); ++i) results[i].score = sums[i];
    PlaceByScore(field, sums);
  }
}

double SpeedTrapRules::Score(int racer) const {
  return racer >= 0 && static_cast<std::size_t>(racer) < sums.size()
             ? sums[static_cast<std::size_t>(racer)]
             : 0;
}

std::string SpeedTrapRules::HudLine() const {
  if (player < 0) return {};
  const auto sum = static_cast<long>(std::lround(sums[static_cast<std::size_t>(player)]));
  std::string line = "TRAPS " + std::to_string(sum) + " KM/H";
  if (lastSpeed > 0) line += "  LAST " + std::to_string(std::lround(lastSpeed));
  return line;
}

}  // namespace packages::racing
