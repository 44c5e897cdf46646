#include "engine/platform/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Add(double seconds) {
  const double steps = std::max(0.0, seconds) * 1000 * kStepsPerMs;
  const int bucket = steps >= kBuckets ? kBuckets - 1 : static_cast<int>(steps);
  ++buckets[static_cast<std::size_t>(bucket)];
  ++count;
}

double FrameTimes::PercentileMs(double share) const {
  if (count == 0) return 0;
  // The frame at this rank (from 1) is the one asked for.
  const auto rank = std::max<std::int64_t>(
      1, static_cast<std::int64_t>(std::ceil(std::clamp(share, 0.0, 1.0) * count)));
  std::int64_t seen = 0;
  for (int i = 0; i < kBuckets; ++i) {
    seen += buckets[static_cast<std::size_t>(i)];
    // A bucket stands for its middle.
    if (seen >= rank) return (i + 0.5) / kStepsPerMs;
  }
  return (kBuckets - 0.5) / kStepsPerMs;
}

}  // namespace engine
