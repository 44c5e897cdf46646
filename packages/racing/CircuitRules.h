#pragma once
// Laps, positions, finish: the race ends when the player completes the last lap, placed in the
// order of finishing, and any finish earns the reward.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class CircuitRules : public RaceRules {
 public:
  RaceType Type() const override { return RaceType::Circuit; }
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
};

}  // namespace packages::racing
