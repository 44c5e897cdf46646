#pragma once
// The units the world runs in are metres, seconds and radians; speeds a designer configures
// are km/h. Every conversion between them goes through here.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;

inline constexpr float kKmhPerMps = 3.6f;

constexpr float KmhFromMps(float metresPerSecond) {
  return metresPerSecond * kKmhPerMps;
}
// A division, not a product with 1 / 3.6: the two differ in the last bit, and recorded runs
// replay only with the same arithmetic.
constexpr float MpsFromKmh(float kmh) {
  return kmh / kKmhPerMps;
}

}  // namespace engine
