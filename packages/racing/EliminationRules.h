#pragma once
// Every interval (the catalogue entry's "eliminationInterval", seconds) the last racer still in
// is out. The last one left wins; a player eliminated ends in the place they went out in. When
// the laps run out first, those still in are placed by position.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class EliminationRules : public RaceRules {
 public:
  explicit EliminationRules(const RaceRulesConfig& config);
  RaceType Type() const override { return RaceType::Elimination; }
  void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap) override;
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
  std::string HudLine() const override;

 private:
  float interval;
  float nextAt = 0;
  float clock = 0;
};

}  // namespace packages::racing
