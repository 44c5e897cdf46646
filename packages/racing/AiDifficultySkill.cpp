#include "packages/racing/AiDifficultySkill.h"

#include <algorithm>
#include <cmath>

namespace packages::racing {

namespace {
// Within kCloseLegs of the player the band does nothing; beyond, it grows kPacePerLeg a leg up
// to kMostPace either way. It starts a leg away, so a driver a few car lengths behind the
// player still gets the little it needs to have a go at passing.
constexpr double kCloseLegs = 1;
constexpr double kPacePerLeg = 0.015;
constexpr double kMostPace = 0.06;
}  // namespace

vehicle::AiSkill SkillFor(AiDifficulty difficulty, const vehicle::AiSkill& custom) {
  switch (difficulty) {
    case AiDifficulty::Easy:
      return {0.8f, 0.25f, 0.45f, 3};
    case AiDifficulty::Meduim:
      return {0.9f, 0.12f, 0.25f, 1.5f};
    case AiDifficulty::Hard:
      // More grip in bends than its share of top speed alone gives: a match for a good player
      // through the corners, who gets away again on the straights.
      return {1.05f, 0.02f, 0.1f, 0.4f};
    case AiDifficulty::Custom:
      break;
  }
  return vehicle::Clamped(custom);
}

float RubberBandPace(double legsBehind) {
  if (!std::isfinite(legsBehind)) return 1;
  const double beyond = std::max(0.0, std::fabs(legsBehind) - kCloseLegs);
  const double change = std::min(kMostPace, beyond * kPacePerLeg);
  return static_cast<float>(1 + (legsBehind > 0 ? change : -change));
}

}  // namespace packages::racing
