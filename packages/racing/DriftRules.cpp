/*
 * Scores drifting racers by angle, speed and combo, and ranks the field by those points once the
 * player has finished. Begin sizes the per-racer arrays, which share the field's index, so it has
 * to run before Step fills them and HudLine reads them.
 */
#include "packages/racing/DriftRules.h"

#include <algorithm>
#include <cmath>

namespace packages::racing {

// The floor of 1 keeps a zero or negative setting from counting straight driving as a drift.
DriftRules::DriftRules(const RaceRulesConfig& config)
    : minAngle(std::max(config.driftMinAngle, 1.0f)),
      minSpeedKmh(std::max(config.driftMinSpeedKmh, 1.0f)) {}

void DriftRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  RaceRules::Begin(field, raceLaps, perLap);
  points.assign(field.size(), 0);
  combo.assign(field.size(), 1);
  drifting.assign(field.size(), 0);
  idle.assign(field.size(), 0);
}

void DriftRules::Step(const std::vector<RacerProgress>& field, float, float dt) {
  knockedOut.clear();
  if (ended) return;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const RacerProgress& r = field[i];
    if (r.finished) continue;
    if (r.hit) {
      combo[i] = 1;
      drifting[i] = 0;
    }
    // A car going backwards drifts at angles near 180 degrees; that is no drift.
    const bool drift = r.driftAngle >= minAngle && r.driftAngle <= 90 && r.speedKmh >= minSpeedKmh;
    if (!drift) {
      idle[i] += dt;
      drifting[i] = 0;
      // A gap under a second keeps the combo, though the run towards its next increase has already
      // started over.
      if (idle[i] >= 1) combo[i] = 1;
      continue;
    }
    idle[i] = 0;
    // 30 degrees at 100 km/h on combo 2 earns 60 points a second, or 1.2 in a step of 0.02 s.
    points[i] += r.driftAngle * r.speedKmh / 100 * combo[i] * dt;
    drifting[i] += dt;
    // A little slack for the sum of fixed steps.
    if (drifting[i] >= 1 - 1e-3f) {
      drifting[i] = 0;
      combo[i] = std::min(combo[i] + 1, kMaxCombo);
    }
  }
  if (player >= 0 && field[static_cast<std::size_t>(player)].finished) {
    for (std::size_t i = 0; i < field.size(); ++i) results[i].score = points[i];
    PlaceByScore(field, points);
  }
}

double DriftRules::Score(int racer) const {
  return racer >= 0 && static_cast<std::size_t>(racer) < points.size()
             ? points[static_cast<std::size_t>(racer)]
             : 0;
}

std::string DriftRules::HudLine() const {
  if (player < 0) return {};
  const auto i = static_cast<std::size_t>(player);
  return "DRIFT " + std::to_string(std::lround(points[i])) + " x" + std::to_string(combo[i]);
}

}  // namespace packages::racing
