// The frame pacer's schedule, worked out on given time points: no clock is read and nothing
// sleeps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

namespace {
using engine::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const Clock::time_point kStart{};

struct Frame {
  microseconds work;      // how long the frame took after it was allowed to start
  int targetFrameRate;    // what the game asked for
  nanoseconds waitUntil;  // when the next frame may start, from the first frame's start
};

struct Schedule {
  const char* name;
  std::vector<Frame> frames;
};

class FramePacerTest : public testing::TestWithParam<Schedule> {};

TEST_P(FramePacerTest, FramesStartOnTheSchedule) {
  FramePacer pacer(kStart);
  Clock::time_point frameStart = kStart;
  int index = 0;
  for (const Frame& f : GetParam().frames) {
    const Clock::time_point next = pacer.NextFrame(frameStart + f.work, f.targetFrameRate);
    EXPECT_EQ(std::chrono::duration_cast<nanoseconds>(next - kStart).count(), f.waitUntil.count())
        << "frame " << index;
    frameStart = next;
    ++index;
  }
}

// 60 frames a second: a period of 16,666,666 ns (the 2/3 ns left over is dropped); 30 frames:
// 33,333,333 ns; 120 frames: 8,333,333 ns.
INSTANTIATE_TEST_SUITE_P(
    Schedules, FramePacerTest,
    testing::Values(
        Schedule{"ShortFramesWaitOutTheirPeriod",
                 {{microseconds(2000), 60, nanoseconds(16666666)},
                  {microseconds(5000), 60, nanoseconds(33333332)},
                  {microseconds(100), 60, nanoseconds(49999998)}}},
        Schedule{"NoTargetMeansSixty",
                 {{microseconds(1000), -1, nanoseconds(16666666)},
                  {microseconds(1000), 0, nanoseconds(33333332)}}},
        Schedule{"ALongFrameIsMadeUpByTheNext",
                 {{microseconds(25000), 60, nanoseconds(25000000)},
                  {microseconds(2000), 60, nanoseconds(33333332)},
                  {microseconds(2000), 60, nanoseconds(49999998)}}},
        // A frame that ended after its period (a swap that waited for vsync) goes on at once.
        Schedule{"FramesThatSpentTheirPeriodGoOnAtOnce",
                 {{microseconds(16800), 60, nanoseconds(16800000)},
                  {microseconds(16600), 60, nanoseconds(33400000)},
                  {microseconds(100), 60, nanoseconds(49999998)}}},
        Schedule{"AfterAStallTheScheduleStartsAgain",
                 {{microseconds(500000), 60, nanoseconds(500000000)},
                  {microseconds(1000), 60, nanoseconds(516666666)}}},
        Schedule{"ANewTargetChangesThePeriodFromTheNextFrame",
                 {{microseconds(1000), 60, nanoseconds(16666666)},
                  {microseconds(1000), 30, nanoseconds(49999999)},
                  {microseconds(1000), 120, nanoseconds(58333332)}}}),
    [](const testing::TestParamInfo<Schedule>& info) { return info.param.name; });

TEST(FramePacerPeriodTest, PeriodsFollowTheTargetAndDefaultToSixty) {
  EXPECT_EQ(FramePacer::Period(60), FramePacer::Period(0));
  EXPECT_EQ(FramePacer::Period(-5), FramePacer::Period(FramePacer::kDefaultFrameRate));
  EXPECT_EQ(std::chrono::duration_cast<milliseconds>(FramePacer::Period(50)).count(), 20);
}

}  // namespace
