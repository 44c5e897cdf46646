/*
 * Tests signs only and ignores y, so (0.9, 0, -0.1) gives BACK and (0, 1, 0) gives NONE.
 */
#include "game/endless/Helper.h"

CollisionDirection Helper::FindCollisionDirection(const engine::Vec3& hitNormal) {
  if (hitNormal.z > 0) return CollisionDirection::FRONT;
  if (hitNormal.z < 0) return CollisionDirection::BACK;
  if (hitNormal.x > 0) return CollisionDirection::RIGHT;
  if (hitNormal.x < 0) return CollisionDirection::LEFT;
  return CollisionDirection::NONE;
}
