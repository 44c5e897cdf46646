#pragma once
// Speed traps along each lap (shares of a lap from the catalogue entry): a racer passing one
// adds its speed there to its sum. When the player completes the laps, the highest sum wins;
// placing first earns the reward.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class SpeedTrapRules : public RaceRules {
 public:
  explicit SpeedTrapRules(const RaceRulesConfig& config);
  RaceType Type() const override { return RaceType::SpeedTrap; }
  void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap) override;
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
  std::string HudLine() const override;
  // km/h summed over the traps passed, by racer.
  const std::vector<double>& Sums() const { return sums; }
  double Score(int racer) const override;
  bool Scored() const override { return true; }

 private:
  std::vector<float> traps;
  std::vector<double> sums;
  std::vector<int> passed;
  float lastSpeed = 0;
};

// Shares of a lap kept strictly inside (0, 1), sorted, repeats removed.
std::vector<float> LapShares(std::vector<float> shares);

}  // namespace packages::racing
