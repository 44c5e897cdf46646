/*
 * Fills in tangents on a private copy of the keys, builds the curve from that copy and, for one
 * mode, smooths it in place.
 */
#include "game/levels/internal/VehicleUtils.h"

const float VehicleUtils::ToMetersPerSecs = 1.0f / VehicleUtils::ToKmh;

levels::ResponseCurve VehicleUtils::CreateCurve(const std::vector<levels::Keyframe>& curveKeys,
                                                int curveSmooth) {
  std::vector<levels::Keyframe> keys = curveKeys;
  const auto smooth = static_cast<CurveSmooth>(curveSmooth);
  if (smooth == CurveSmooth::Linear || smooth == CurveSmooth::Auto) {
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      const float dt = keys[i + 1].time - keys[i].time;
      // Keys sharing a time get slope 0 instead of a division by zero; (0, 1) to (2, 5) gives 2.
      const float slope = dt != 0 ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
      keys[i].outTangent = slope;
      keys[i + 1].inTangent = slope;
      if (i == 0) keys[i].inTangent = keys[i].outTangent;
    }
  }
  levels::ResponseCurve curve(std::move(keys));
  if (smooth == CurveSmooth::Auto)
    for (int i = 0; i < curve.Length(); ++i) curve.SmoothTangents(i, 0);
  return curve;
}
