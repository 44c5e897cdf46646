/*
 * Evaluates a curve through keys by cubic Hermite interpolation, holding the first and last values
 * outside the key range. The constructor sorts the keys by time, which the search in Evaluate
 * relies on, and SmoothTangents sets a key's tangents from its neighbours' slopes.
 */
#include "game/levels/internal/ResponseCurve.h"

#include <algorithm>

namespace levels {
namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  return dt != 0 ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

ResponseCurve::ResponseCurve(std::vector<Keyframe> keysIn) : keys(std::move(keysIn)) {
  // Keys with the same time keep the order they were given in.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float ResponseCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two end checks above ensure that the search finds a key with another one before it, so
  // both next and next - 1 are valid.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are value per unit of time, hence the dt factors below. Keys (0, 0) and (2, 10) with
  // flat tangents give 1.5625 at time 0.5, where s is 0.25 and h01 is 0.15625.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// The index counts keys in time order. Weight 1 takes only the slope before the key, -1 only the
// one after, and 0 their mean: slopes 2 and 4 at weight 0.5 give 0.75 * 2 + 0.25 * 4 = 2.5. An end
// key uses its single neighbour, and a lone key gets 0.
void ResponseCurve::SmoothTangents(int i, float weight) {
  if (i < 0 || i >= Length()) return;
  const auto index = static_cast<std::size_t>(i);
  Keyframe& key = keys[index];
  const bool hasPrev = index > 0, hasNext = index + 1 < keys.size();
  float tangent = 0;
  if (hasPrev && hasNext) {
    const float w = std::clamp(weight, -1.0f, 1.0f);
    tangent =
        (1 + w) * 0.5f * Slope(keys[index - 1], key) + (1 - w) * 0.5f * Slope(key, keys[index + 1]);
  } else if (hasPrev) {
    tangent = Slope(keys[index - 1], key);
  } else if (hasNext) {
    tangent = Slope(key, keys[index + 1]);
  }
  key.inTangent = key.outTangent = tangent;
}

}  // namespace levels
