#pragma once
// Math types and the few helpers the game's rules are written in. Angles are degrees at this
// interface; rotations follow the right-hand rule in a y-up world with the road along +z, so a
// positive yaw turns +z toward +x.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float Distance(const Vec3& a, const Vec3& b) {
  return glm::length(a - b);
}

// Rotation from Euler angles in degrees, applied z, then x, then y (yaw last).
Quat Euler(float xDeg, float yDeg, float zDeg);
inline Quat Euler(const Vec3& deg) {
  return Euler(deg.x, deg.y, deg.z);
}
// Euler angles in degrees (each in [0, 360)) of a rotation built by Euler().
Vec3 EulerAngles(const Quat& q);
// Rotation whose forward (+z) points along dir, with up as close to +y as possible.
Quat LookRotation(const Vec3& dir, const Vec3& up = Vec3(0, 1, 0));
inline Quat Identity() {
  return Quat(1, 0, 0, 0);
}

}  // namespace engine
