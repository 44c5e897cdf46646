#pragma once
// The vehicle package's speeds change between metres per second and km/h through the engine's
// units.
#include "engine/core/Units.h"

namespace packages::vehicle {

constexpr float ToKmh(float metresPerSecond) {
  return engine::KmhFromMps(metresPerSecond);
}
constexpr float ToMetresPerSecond(float kmh) {
  return engine::MpsFromKmh(kmh);
}

}  // namespace packages::vehicle
