#pragma once
// Frame durations gathered over a run for its report: a fixed histogram of 0.1 ms steps up to
// one second (longer frames count as one second), so recording never allocates and a run of
// any length costs the same memory.
#include <array>
#include <cstdint>

namespace engine {

class FrameTimes {
 public:
  void Add(double seconds);
  std::int64_t Count() const { return count; }
  // The duration that `share` (0..1) of the frames took at most, in milliseconds, to the
  // histogram's step; 0 with no frames.
  double PercentileMs(double share) const;

 private:
  static constexpr int kStepsPerMs = 10;
  static constexpr int kBuckets = 1000 * kStepsPerMs;
  std::array<std::uint32_t, kBuckets> buckets{};
  std::int64_t count = 0;
};

}  // namespace engine
