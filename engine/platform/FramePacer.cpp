/*
 * Moves a stored due time on by one period per call, so small delays are made up.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

FramePacer::Clock::duration FramePacer::Period(int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000LL) /
                                                     rate);
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int targetFrameRate) {
  due += Period(targetFrameRate);
  // Exactly 100 ms behind still catches up; 101 ms restarts from now.
  if (now - due > kMaxLag) due = now;
  return due > now ? due : now;
}

}  // namespace engine
