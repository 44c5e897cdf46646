/*
 * Converts between degrees and quaternions and builds facing rotations. EulerAngles reads its
 * angles from matrix cells that hold only for the multiplication order used in Euler, so the two
 * must change together.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quat Euler(float xDeg, float yDeg, float zDeg) {
  const Quat qx = glm::angleAxis(glm::radians(xDeg), Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(glm::radians(yDeg), Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(glm::radians(zDeg), Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q) {
  // Inverse of qy * qx * qz (YXZ order).
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.9999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = ±90, y and z turn about the same axis, so z becomes 0 and y carries both: (90, 50,
    // 20) returns as (90, 30, 0).
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float rad) {
    float d = glm::degrees(rad);
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 after the addition.
    if (d >= 360.0f) d -= 360.0f;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& dir, const Vec3& up) {
  const float len = glm::length(dir);
  if (len < 1e-6f) return Identity();
  const Vec3 f = dir / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
