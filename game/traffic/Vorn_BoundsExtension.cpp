/*
 * Tests whether the point of target nearest to t lies inside bounds.
 */
#include "game/traffic/internal/Vorn_BoundsExtension.h"

bool Vorn_BoundsExtension::ContainBounds(const engine::Vec3& t, const engine::Bounds& bounds,
                                         const engine::Bounds& target) {
  return bounds.Contains(target.ClosestPoint(t));
}
