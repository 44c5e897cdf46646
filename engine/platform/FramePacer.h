#pragma once
// Paces a window's frames to a target rate by telling the loop when the next frame may start.
// Frames are due on a fixed schedule (start, start + 1/rate, ...), so a frame that ran short
// waits out the rest of its period and one that ran a little long is made up by the next
// ones; after a stall (more than kMaxLag behind) the schedule starts again from now rather
// than rushing to catch up. Where the swap blocks for vsync, the frame has already spent its
// period by the time it asks, and the pacer lets it go on at once.
// The pacer only computes times; the caller sleeps. Headless runs use none.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // The rate used when the game asks for none (a target of 0 or less).
  static constexpr int kDefaultFrameRate = 60;
  static constexpr Clock::duration kMaxLag = std::chrono::milliseconds(100);

  explicit FramePacer(Clock::time_point start) : due(start) {}

  // The frame period for a target frame rate, the default rate standing in for none.
  static Clock::duration Period(int targetFrameRate);
  // Call when a frame has ended at `now`: the time the next frame may start (now when it is
  // already due).
  Clock::time_point NextFrame(Clock::time_point now, int targetFrameRate);

 private:
  Clock::time_point due;
};

}  // namespace engine
