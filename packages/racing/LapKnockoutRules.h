#pragma once
// At the end of every lap the last racer still in is out: once all but one of them have
// completed the lap, the one behind is knocked out. The last one left wins; a player knocked
// out ends in the place they went out in. When the laps run out first, those still in are
// placed by position.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class LapKnockoutRules : public RaceRules {
 public:
  RaceType Type() const override { return RaceType::LapKnockout; }
  void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap) override;
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
  std::string HudLine() const override;
  // The lap whose end knocks the next racer out, 1-based.
  int KnockoutLap() const { return knockoutLap; }

 private:
  int knockoutLap = 1;
};

}  // namespace packages::racing
