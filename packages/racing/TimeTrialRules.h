#pragma once
// The player alone against the clock over the laps (the opponents count is ignored). The result
// is the run's time, with the best lap kept, and a medal for each target time of the catalogue
// entry it beats; any medal earns the reward.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class TimeTrialRules : public RaceRules {
 public:
  explicit TimeTrialRules(const RaceRulesConfig& config);
  RaceType Type() const override { return RaceType::TimeTrial; }
  bool HasOpponents() const override { return false; }
  void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap) override;
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
  std::string HudLine() const override;
  Medal MedalFor(float seconds) const;
  // The run's time that earns the medal, seconds; 0 for none.
  float Target(Medal medal) const;
  // 0 before the first lap is complete.
  float BestLap() const { return bestLap; }

 private:
  float gold, silver, bronze;
  float clock = 0;
  float lapStart = 0;
  float bestLap = 0;
  int lapsSeen = 0;
};

// "1:05.3"
std::string ClockText(float seconds);

}  // namespace packages::racing
