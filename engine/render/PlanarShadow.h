#pragma once
// Shadows cast as flat copies of a mesh: every vertex is moved along the light until it meets
// the ground plane, and the copy is drawn darkened where it lands. The ground under an object
// is the plane through its parent's origin across the parent's up axis (a car model's root
// stands on the road and leans with it on a slope); an object without a parent stands on y = 0.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct GroundPlane {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
};

GroundPlane GroundUnder(const Transform& transform);

// The light's direction of travel, made no flatter than minElevationDegrees above the plane: a
// low sun would lay a car's shadow across several lanes, longer than the eye reads as the car.
Vec3 ShadowLight(const Vec3& lightDir, const Vec3& normal, float minElevationDegrees);

// The matrix that moves a world point along lightDir onto the plane; none when the light does
// not reach the plane from above (it travels along it or away from it).
std::optional<Mat4> PlanarShadowMatrix(const Vec3& lightDir, const GroundPlane& plane);

}  // namespace engine
