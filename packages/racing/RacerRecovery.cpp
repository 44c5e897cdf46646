/*
 * Runs two timers per racer, off the track and without progress, and asks for a put-back when
 * either reaches its limit.
 */
#include "packages/racing/RacerRecovery.h"

namespace packages::racing {

namespace {
// Sums of fixed steps fall a hair short of whole seconds (50 × 0.02f < 1).
constexpr float kSlack = 1e-4f;
}  // namespace

bool RecoveryWatch::Step(const RecoveryRules& rules, const RacerObservation& seen, float dt) {
  if (!rules.enabled) return false;
  if (!started) Restart(seen.progress);
  const bool off = seen.distanceFromLine > rules.drivableHalfWidth ||
                   seen.depthBelowLine > rules.fallDepth || seen.upright < rules.uprightLimit;
  // A single step back on the track clears the whole time.
  offTrack = off ? offTrack + dt : 0;
  // Smaller gains leave best alone and so add up: from 5.0 with stuckProgress 0.3, the timer
  // clears at 5.3.
  if (seen.progress >= best + rules.stuckProgress) {
    best = seen.progress;
    stuck = 0;
  } else if (seen.computerDriven) {
    stuck += dt;
  }
  if (offTrack + kSlack >= rules.offTrackSeconds || stuck + kSlack >= rules.stuckSeconds) {
    Restart(seen.progress);
    return true;
  }
  return false;
}

void RecoveryWatch::Restart(double progress) {
  offTrack = 0;
  stuck = 0;
  best = progress;
  started = true;
}

}  // namespace packages::racing
