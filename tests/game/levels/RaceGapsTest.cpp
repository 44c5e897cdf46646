// Gaps in seconds between racers from their progress along the track, and the FINAL LAP call.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/levels/FinalLapCallout.h"
#include "game/levels/RaceGaps.h"
#include "game/levels/RaceStandings.h"
#include "tests/support/TestEngine.h"

namespace {

// Racer 0 drives at 2 checkpoints a second from t = 0, racer 1 at the same pace from t = 1.5.
RaceGaps TwoRacersAtOnePace(double until) {
  RaceGaps gaps(2);
  for (double t = 0; t <= until + 1e-9; t += 1.0 / 60) {
    gaps.Record(0, t, 2 * t);
    gaps.Record(1, t, t < 1.5 ? 0 : 2 * (t - 1.5));
  }
  return gaps;
}

TEST(RaceGapsTest, TheGapIsHowLongAgoTheCarAheadWasWhereTheCarBehindIsNow) {
  const RaceGaps gaps = TwoRacersAtOnePace(6);
  ASSERT_TRUE(gaps.Gap(0, 1).has_value());
  EXPECT_NEAR(*gaps.Gap(0, 1), 1.5, 0.02);
  // The car behind has never been where the one ahead is.
  EXPECT_FALSE(gaps.Gap(1, 0).has_value());
}

TEST(RaceGapsTest, ACarThatSlowsLosesTimeAndOneThatCatchesUpGainsIt) {
  struct Case {
    double behindPace;  // checkpoints a second after t = 2, the leader keeping 2
    double expected;    // gap at t = 6
  } cases[] = {{2, 1.0}, {1, 3.0}, {3, 0.0}};
  for (const Case& c : cases) {
    RaceGaps gaps(2);
    for (int frame = 0; frame <= 360; ++frame) {
      const double t = frame / 60.0;
      gaps.Record(0, t, 2 * t);
      // One second behind until t = 2, then at its own pace (never past the leader).
      const double at2 = 2.0;
      const double behind = t < 1 ? 0 : t < 2 ? 2 * (t - 1) : at2 + c.behindPace * (t - 2);
      gaps.Record(1, t, std::min(behind, 2 * t));
    }
    ASSERT_TRUE(gaps.Gap(0, 1).has_value()) << c.behindPace;
    EXPECT_NEAR(*gaps.Gap(0, 1), c.expected, 0.02) << c.behindPace;
  }
}

TEST(RaceGapsTest, AProgressThatGoesBackIsKeptAtItsFurthest) {
  RaceGaps gaps(2);
  gaps.Record(0, 0, 0);
  gaps.Record(0, 4, 8);
  gaps.Record(1, 0, 0);
  gaps.Record(1, 3, 4);
  // Put back to an earlier waypoint: still counted where it had reached.
  gaps.Record(1, 4, 3);
  EXPECT_DOUBLE_EQ(gaps.Progress(1), 4);
  ASSERT_TRUE(gaps.Gap(0, 1).has_value());
  EXPECT_NEAR(*gaps.Gap(0, 1), 2.0, 1e-6);
}

TEST(RaceGapsTest, GapsReadInTenthsOfASecond) {
  EXPECT_EQ(RaceStandings::GapText(0), "0.0 s");
  EXPECT_EQ(RaceStandings::GapText(1.26), "1.2 s");
  EXPECT_EQ(RaceStandings::GapText(12.99), "12.9 s");
  EXPECT_EQ(RaceStandings::GapText(-3), "0.0 s");
}

class FinalLapCalloutTest : public testing_support::EngineTest {
 protected:
  FinalLapCalloutTest() {
    engine::GameObject& banner = engine::GameObject::Create("FinalLap");
    engine::GameObject& holder = engine::GameObject::Create("Callout");
    callout = &holder.AddComponent<FinalLapCallout>();
    callout->callout = &banner;
    shown = &banner;
  }
  FinalLapCallout* callout = nullptr;
  engine::GameObject* shown = nullptr;
};

TEST_F(FinalLapCalloutTest, ShowsForTwoSecondsWhenTheLastLapStarts) {
  const float dt = 1.0f / 60;
  for (int lap = 1; lap < 3; ++lap)
    for (int frame = 0; frame < 600; ++frame) {
      callout->Follow(lap, 3, dt);
      ASSERT_FALSE(shown->ActiveSelf()) << "lap " << lap;
    }
  callout->Follow(3, 3, dt);
  EXPECT_TRUE(shown->ActiveSelf());
  int framesShown = 1;
  while (shown->ActiveSelf() && framesShown < 1000) {
    callout->Follow(3, 3, dt);
    if (shown->ActiveSelf()) ++framesShown;
  }
  EXPECT_NEAR(framesShown * dt, FinalLapCallout::kShownSeconds, 2 * dt);
  // Only once, and never in a one-lap race.
  for (int frame = 0; frame < 300; ++frame) callout->Follow(3, 3, dt);
  EXPECT_FALSE(shown->ActiveSelf());
  FinalLapCallout& single = engine::GameObject::Create("Single").AddComponent<FinalLapCallout>();
  single.callout = shown;
  single.Follow(0, 1, dt);
  single.Follow(1, 1, dt);
  EXPECT_FALSE(single.Showing());
}

}  // namespace
