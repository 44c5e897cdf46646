#pragma once
// The one place where speeds change between metres per second and km/h.
namespace packages::vehicle {

inline constexpr float kKmhPerMetrePerSecond = 3.6f;

constexpr float ToKmh(float metresPerSecond) {
  return metresPerSecond * kKmhPerMetrePerSecond;
}
constexpr float ToMetresPerSecond(float kmh) {
  return kmh / kKmhPerMetrePerSecond;
}

}  // namespace packages::vehicle
