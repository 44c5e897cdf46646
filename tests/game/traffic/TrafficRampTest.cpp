// The traffic getting heavier with distance: the stage table read at a distance, and the pool
// keeping to the number of cars and the speed it is handed.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/traffic/TrafficRamp.h"
#include "tests/game/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::CarTemplate;

namespace {

struct RampCase {
  float distance;
  int cars;
  float speedScale;
};

class TrafficRampAtTest : public testing::TestWithParam<RampCase> {};

const std::vector<TrafficStage> kStages{{0, 8, 1.0f}, {5000, 12, 1.1f}, {15000, 18, 1.2f}};

// Cars and speed are interpolated separately. At 3100, 0.62 of the way from 0 to 5000, cars come
// to 8 + 0.62 * 4 = 10.48, given as 10, and speed to 1 + 0.062. Before the first stage and past
// the last one the nearest stage holds.
TEST_P(TrafficRampAtTest, GoesOverBetweenStagesInAStraightLine) {
  const TrafficStage at = TrafficRamp::At(kStages, GetParam().distance);
  EXPECT_EQ(at.cars, GetParam().cars);
  EXPECT_NEAR(at.speedScale, GetParam().speedScale, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Distances, TrafficRampAtTest,
                         testing::Values(RampCase{-10, 8, 1.0f}, RampCase{0, 8, 1.0f},
                                         RampCase{2500, 10, 1.05f}, RampCase{3100, 10, 1.062f},
                                         RampCase{5000, 12, 1.1f}, RampCase{10000, 15, 1.15f},
                                         RampCase{15000, 18, 1.2f}, RampCase{1e6f, 18, 1.2f}));

TEST(TrafficRampAt, AnEmptyTableOrOneStageGivesItsNumbers) {
  EXPECT_EQ(TrafficRamp::At({}, 100).cars, TrafficStage{}.cars);
  // A single stage applies even short of its own distance: 0 lies before 1000.
  const TrafficStage only = TrafficRamp::At({{1000, 5, 1.3f}}, 0);
  EXPECT_EQ(only.cars, 5);
  EXPECT_FLOAT_EQ(only.speedScale, 1.3f);
}

class TrafficRampPoolTest : public traffic_test::TrafficTest {
 protected:
  int Shown(const Vorn_TrafficPooling& pool) const { return pool.CarsOnRoad(); }
};

TEST_F(TrafficRampPoolTest, ThePoolShowsNoMoreCarsThanItIsHandedAndScalesTheirSpeed) {
  auto& pool = MakePool({{CarTemplate(), 10}});
  pool.carsInPlay = 3;
  pool.speedScale = 2;
  Step();
  MoveCamera(20);
  Step();
  EXPECT_GT(Shown(pool), 0);
  EXPECT_LE(Shown(pool), 3);
  for (const auto& car : pool.Cars())
    if (car->GetGameObject().ActiveSelf()) {
      // Each car gets the template's 36 times the scale of 2 and a factor from 1 up to but not
      // including 1.5, so 72 to 108.
      EXPECT_GE(car->maximumSpeed, 2 * 36);
      EXPECT_LT(car->maximumSpeed, 2 * 1.5f * 36);
    }
  // More room: hidden cars show as the camera passes the spots they wait at.
  pool.carsInPlay = 7;
  // The cap of 7 is below the 10 cars made, so reaching it shows that raised room is really used,
  // while the check in the loop shows it is not exceeded.
  int most = 0;
  for (float z = 40; z <= 1200; z += 20) {
    MoveCamera(z);
    Step();
    EXPECT_LE(Shown(pool), 7) << z;
    most = std::max(most, Shown(pool));
  }
  EXPECT_EQ(most, 7);
}

TEST_F(TrafficRampPoolTest, TheRampHandsThePoolTheNumbersForTheRunsDistance) {
  GameplayController& run = MakeRun(0);
  auto& pool = MakePool({{CarTemplate(), 4}});
  auto& ramp = pool.GetGameObject().AddComponent<TrafficRamp>();
  ramp.pool = &pool;
  ramp.stages = kStages;
  // Halfway between the stages at 5000 and 15000: 12 and 18 cars give 15, and 1.1 and 1.2 give
  // 1.15. The pool holds just 4 cars, so the number is handed over without being cut to the pool's
  // size.
  run.totalDistanceCovered = 10000;
  Step();
  EXPECT_EQ(pool.carsInPlay, 15);
  EXPECT_FLOAT_EQ(pool.speedScale, 1.15f);
}

}  // namespace
