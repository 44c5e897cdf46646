// Frame-time figures for the windowed report: percentiles to the histogram's 0.1 ms step.
#include <gtest/gtest.h>

#include "engine/platform/FrameTimes.h"

namespace {
using engine::FrameTimes;

TEST(FrameTimesTest, PercentilesComeFromTheRecordedFrames) {
  FrameTimes times;
  EXPECT_EQ(times.PercentileMs(0.5), 0);  // nothing recorded
  // 90 frames of 4.02 ms and 10 of 20.07 ms.
  for (int i = 0; i < 90; ++i) times.Add(0.00402);
  for (int i = 0; i < 10; ++i) times.Add(0.02007);
  EXPECT_EQ(times.Count(), 100);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.5), 4.05);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.9), 4.05);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.91), 20.05);
  EXPECT_DOUBLE_EQ(times.PercentileMs(1), 20.05);
}

TEST(FrameTimesTest, OutOfRangeDurationsLandInTheEndBuckets) {
  FrameTimes times;
  times.Add(-1);
  times.Add(12.0);  // a stall far beyond a second counts as the longest bucket
  EXPECT_DOUBLE_EQ(times.PercentileMs(0), 0.05);
  EXPECT_DOUBLE_EQ(times.PercentileMs(1), 999.95);
}

}  // namespace
