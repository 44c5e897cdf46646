/*
 * Flattens geometry onto a ground plane: GroundUnder supplies the plane, ShadowLight steepens the
 * light against its normal, and PlanarShadowMatrix turns both into a projection.
 */
#include "engine/render/PlanarShadow.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

GroundPlane GroundUnder(const Transform& transform) {
  const Transform* parent = transform.Parent();
  if (!parent) return {};
  return {parent->Position(), glm::normalize(parent->Up())};
}

Vec3 ShadowLight(const Vec3& lightDir, const Vec3& normal, float minElevationDegrees) {
  const Vec3 l = glm::normalize(lightDir);
  const float down = -glm::dot(l, normal);
  const float minSin = std::sin(glm::radians(minElevationDegrees));
  if (down >= minSin) return l;
  const Vec3 across = l + normal * down;
  const float length = glm::length(across);
  // Light from straight below has no sideways direction to keep, so it is turned straight down.
  if (length < 1e-6f) return -normal;
  return across / length * std::cos(glm::radians(minElevationDegrees)) - normal * minSin;
}

std::optional<Mat4> PlanarShadowMatrix(const Vec3& lightDir, const GroundPlane& plane) {
  const Vec3& n = plane.normal;
  const float towards = glm::dot(n, lightDir);
  // A negative value means the light heads into the plane; the margin keeps the division below
  // from blowing up near grazing light.
  if (towards > -1e-4f) return std::nullopt;
  // p' = p - L (n·p + d) / (n·L), with the plane n·p + d = 0.
  const Vec4 p(n, -glm::dot(n, plane.point));
  Mat4 m(1);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 3; ++row) m[col][row] -= lightDir[row] * p[col] / towards;
  return m;
}

}  // namespace engine
