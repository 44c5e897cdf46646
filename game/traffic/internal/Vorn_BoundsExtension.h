#pragma once
// Box tests for placing traffic cars.
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

class Vorn_BoundsExtension {
 public:
  // Whether the point of `target` nearest to t (t itself when inside `target`) lies inside
  // `bounds`, boundary included.
  static bool ContainBounds(const engine::Vec3& t, const engine::Bounds& bounds,
                            const engine::Bounds& target);
};
