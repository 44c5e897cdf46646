#pragma once
// A response curve: key points (time, value) joined by cubic Hermite segments shaped by each
// key's in- and out-tangent (slopes). Keys are kept sorted by time. Before the first key and
// after the last one the curve holds the end values.
#include <vector>

namespace levels {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool operator==(const Keyframe&) const = default;
};

class ResponseCurve {
 public:
  ResponseCurve() = default;
  // Keys with equal times keep their given order.
  explicit ResponseCurve(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& Keys() const { return keys; }
  int Length() const { return static_cast<int>(keys.size()); }
  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Evens out the tangents of key i from its neighbours' slopes: with weight 0 both tangents
  // become the mean of the slopes to the previous and next key; weight w in -1..1 leans
  // toward the incoming (w > 0) or outgoing (w < 0) slope. An end key takes the one slope it
  // has; a lone key gets flat tangents. An index out of range is ignored.
  void SmoothTangents(int i, float weight);

 private:
  std::vector<Keyframe> keys;
};

}  // namespace levels
