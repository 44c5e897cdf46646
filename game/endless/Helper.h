#pragma once
// Classification of a car contact by the side it came from. Shared by the player car and the
// traffic cars.
#include "engine/core/Math.h"
#include "game/core/CollisionDirection.h"

class Helper {
 public:
  // From a normal pointing from the other body toward the one asking: z > 0 FRONT, z < 0 BACK,
  // else x > 0 RIGHT, x < 0 LEFT, else NONE. Any non-zero z wins over x, however small.
  static CollisionDirection FindCollisionDirection(const engine::Vec3& hitNormal);
};
