/*
 * Forces each skill value into a finite, bounded range before AiDriver computes speeds and slips
 * from it.
 */
#include "packages/vehicle/AiSkill.h"

#include <algorithm>
#include <cmath>

namespace packages::vehicle {

namespace {
float Within(float value, float fallback, float low, float high) {
  // Clamping alone would let NaN through; infinity also becomes the fallback, not the nearer
  // bound.
  return std::clamp(std::isfinite(value) ? value : fallback, low, high);
}
}  // namespace

AiSkill Clamped(const AiSkill& skill) {
  const AiSkill d;
  return {Within(skill.topSpeedShare, d.topSpeedShare, 0.1f, 2),
          Within(skill.corneringMargin, d.corneringMargin, 0, 0.8f),
          Within(skill.reactionTime, d.reactionTime, 0, 2),
          Within(skill.mistakesPerMinute, d.mistakesPerMinute, 0, 30)};
}

}  // namespace packages::vehicle
