#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

void BoxCollider::Size(const Vec3& value) {
  size = glm::abs(value);
  ShapeChanged();
}

void BoxCollider::Center(const Vec3& value) {
  center = value;
  ShapeChanged();
}

Bounds BoxCollider::WorldBounds() const {
  const Mat4& m = GetTransform().LocalToWorld();
  const Vec3 half = size * 0.5f;
  const Vec3 mid = Vec3(m * Vec4(center, 1));
  // Extents of a transformed box: the absolute matrix applied to the half size.
  Vec3 extents{0};
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(m[axis])) * half[axis];
  return {mid, extents};
}

}  // namespace engine
