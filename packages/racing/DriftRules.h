#pragma once
// Points for a sustained drift: while a racer's angle and speed are at least the catalogue's
// least, it earns angle x speed / 100 points a second, times its combo. The combo grows by one
// for each full second of drift (up to x5), falls back to x1 a second after the drift ends,
// and breaks to x1 on a hit. When the player completes the laps the most points win; placing
// first earns the reward.
#include "packages/racing/RaceRules.h"

namespace packages::racing {

class DriftRules : public RaceRules {
 public:
  explicit DriftRules(const RaceRulesConfig& config);
  RaceType Type() const override { return RaceType::Drift; }
  void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap) override;
  void Step(const std::vector<RacerProgress>& field, float now, float dt) override;
  std::string HudLine() const override;
  const std::vector<double>& Points() const { return points; }
  double Score(int racer) const override;
  bool Scored() const override { return true; }
  int Combo(int racer) const { return combo[static_cast<std::size_t>(racer)]; }

  static constexpr int kMaxCombo = 5;

 private:
  float minAngle, minSpeedKmh;
  std::vector<double> points;
  std::vector<int> combo;
  std::vector<float> drifting, idle;
};

}  // namespace packages::racing
