#pragma once
// Unit conversions shared by the car and traffic code (configured speeds are km/h; the world
// runs in metres per second), the vehicle layout enumerations, and the builder of response
// curves from key points.
#include <vector>

#include "engine/core/Units.h"
#include "game/levels/internal/ResponseCurve.h"

class VehicleUtils {
 public:
  static constexpr float ToKiloNewtons = 0.001f;
  static constexpr float ToRPM = 9.549296f;  // 60 / 2π
  static constexpr float ToKmh = engine::kKmhPerMps;
  static constexpr float ToMph = 2.2369354f;
  static const float ToMetersPerSecs;  // 1 / ToKmh

  enum class CurveSmooth { Free = 0, Linear = 1, Auto = 2 };
  enum class Traction { FWD = 0, RWD = 1, AWD = 2 };
  enum class WheelPos { FR_LEFT = 0, FR_RIGHT = 1, RR_LEFT = 2, RR_RIGHT = 3, NUM_WHEELS = 4 };
  enum class DifferentialPos { FRONT = 0, REAR = 1, CENTRAL = 2, NUM_DIFFERENTIALS = 3 };

  // A new curve through copies of the keys. Linear and Auto give every segment straight
  // tangents (its slope on both sides; the first key's in-tangent too; the last key's
  // out-tangent stays as given); Auto then smooths every key with weight 0; Free (and any
  // other value) keeps the given tangents. The caller's keys are not changed.
  static levels::ResponseCurve CreateCurve(const std::vector<levels::Keyframe>& curveKeys,
                                           int curveSmooth);
};
