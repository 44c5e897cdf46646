#pragma once
// A countdown for the player, started at the catalogue entry's "checkpointTime" and extended by
// its "checkpointExtension" at each checkpoint (shares of a lap) and at each lap's end. Running
// out ends the race unrewarded; completing the laps with time left reaches the target.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class CheckpointRules : public RaceRules {
 public:
  explicit CheckpointRules(const RaceRulesConfig& config);
  RaceType Type() const override { return RaceType::Checkpoints; }
  void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap) override;
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
  std::string HudLine() const override;
  // Seconds left on the clock.
  float Remaining() const { return remaining; }

 private:
  std::vector<float> gates;
  float startTime, extension;
  float remaining = 0;
  int passed = 0;
};

}  // namespace packages::racing
