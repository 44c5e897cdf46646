/*
 * Builds a small traffic scene, runs the car pool in it frame by frame and checks where the cars
 * stand, whether they are active and which lane they report. A pool comes from MakePool and
 * creates its cars while frames are stepped, so a test steps before it indexes Cars(). Moving the
 * camera is what makes the pool place cars again. Placement varies from call to call, so the
 * checks use ranges or repeat the placement until the wanted outcome turns up. The last test needs
 * no scene and checks the bounds helper by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Report.h"
#include "game/traffic/Vorn_TrafficPooling.h"
#include "game/traffic/internal/Vorn_BoundsExtension.h"
#include "tests/game/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::CarTemplate;
using traffic_test::kLaneX;

namespace {

class TrafficPoolingTest : public traffic_test::TrafficTest {
 protected:
  // The float comparison is exact: a car passes when its x is the very value stored for its lane,
  // not one that is merely close. currentLine is used as an index without a range check, so it
  // must be a valid lane.
  static bool OnALane(const Vorn_TrafficCar& car) {
    const float x = car.GetTransform().Position().x;
    return x == kLaneX[static_cast<std::size_t>(car.currentLine)];
  }
};

}  // namespace

TEST_F(TrafficPoolingTest, EmptyOrZeroRecordsMakeNoTraffic) {
  // No records at all, one record asking for zero cars, and two such records: none of them may
  // create a car or log an error.
  const std::vector<std::vector<Vorn_TrafficPooling::TrafficCars>> cases{
      {}, {{CarTemplate(), 0}}, {{CarTemplate(), 0}, {CarTemplate(), 0}}};
  for (const auto& records : cases) {
    auto& pool = MakePool(records);
    Step(3);
    EXPECT_TRUE(pool.Cars().empty());
    // Removed at once, so that the next case does not run beside the pool of this one.
    DestroyImmediate(pool.GetGameObject());
  }
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(TrafficPoolingTest, CreatesHiddenCarsAfterTheDelayAtTheTemplatePosition) {
  // The records ask for 2 and 1 cars, hence 3 in total. With a delay of 0.5 s nothing exists after
  // 0.4 s, and they are there after 0.6 s.
  auto& pool = MakePool({{CarTemplate(), 2}, {CarTemplate(), 1}}, 0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(pool.Cars().empty());
  StepSeconds(0.2f);
  ASSERT_EQ(pool.Cars().size(), 3u);
  for (const auto& car : pool.Cars()) {
    EXPECT_FALSE(car->GetGameObject().ActiveSelf());
    EXPECT_EQ(car->GetTransform().Position(), Vec3(0, 0.75f, 0));
  }
}

TEST_F(TrafficPoolingTest, HiddenCarsAppearAheadOnceTheCameraIsMoreThan15Past) {
  auto& pool = MakePool({{CarTemplate(), 4}});
  // The cars wait at z 0, so the camera is exactly 15 past them. The limit is strict: 15 leaves
  // them hidden and 15.5 brings them in.
  MoveCamera(15);
  Step(2);
  for (const auto& car : pool.Cars()) EXPECT_FALSE(car->GetGameObject().ActiveSelf());
  MoveCamera(15.5f);
  Step();
  // One active car is as much as can be required, because a placement that clips an active car
  // leaves the placed car hidden. The position checks below still cover the hidden cars, which
  // stay where they were put.
  EXPECT_TRUE(std::any_of(pool.Cars().begin(), pool.Cars().end(),
                          [](const auto& car) { return car->GetGameObject().ActiveSelf(); }));
  for (const auto& car : pool.Cars()) {
    const float ahead = car->GetTransform().Position().z - 15.5f;
    EXPECT_GE(ahead, 150);
    EXPECT_LT(ahead, 500);
    // The offset from the camera is a whole number, so the car's own z ends in .5 here, for
    // example 215.5 for an offset of 200.
    EXPECT_EQ(ahead, std::floor(ahead));
    EXPECT_TRUE(OnALane(*car));
    EXPECT_EQ(car->GetTransform().Rotation(), Identity());
  }
}

// Cars are placed while the run is going, then the state is switched to END and the camera is
// moved to both sides of them. Either move would have the cars recycled in a running game.
TEST_F(TrafficPoolingTest, AfterTheRunIsOverNoCarIsMoved) {
  GameplayController& run = MakeRun(0);
  auto& pool = MakePool({{CarTemplate(), 4}});
  MoveCamera(100);
  Step(2);
  std::vector<Vec3> placed;
  for (const auto& car : pool.Cars()) placed.push_back(car->GetTransform().Position());
  run.currentGameState = GameState::END;
  // Far behind and far ahead of the camera, nothing is recycled any more.
  for (float z : {1000.0f, -1000.0f}) {
    MoveCamera(z);
    Step(2);
    for (std::size_t i = 0; i < placed.size(); ++i)
      EXPECT_EQ(pool.Cars()[i]->GetTransform().Position(), placed[i]) << "car " << i;
  }
}

TEST_F(TrafficPoolingTest, CarsTooFarAheadArePulledBackIntoTheWindow) {
  traffic_test::CarShape far;
  // 526 lies beyond the far end of the placement window, which runs from 150 up to but not
  // including 500 ahead of the camera at z 0.
  far.templatePosition = Vec3(0, 0.75f, 526);
  auto& pool = MakePool({{CarTemplate(far), 1}});
  Step();  // created at the end of this frame's routines
  EXPECT_EQ(pool.Cars()[0]->GetTransform().Position().z, 526);
  Step();
  ASSERT_EQ(pool.Cars().size(), 1u);
  const float z = pool.Cars()[0]->GetTransform().Position().z;
  EXPECT_GE(z, 150);
  EXPECT_LT(z, 500);
}

TEST_F(TrafficPoolingTest, ADestroyedCarIsLeftAloneUntilItsReset) {
  auto& pool = MakePool({{CarTemplate(), 1}});
  Step();
  MoveCamera(16);
  Step();
  Vorn_TrafficCar& car = *pool.Cars()[0];
  ASSERT_TRUE(car.GetGameObject().ActiveSelf());
  StepSeconds(1);  // spawn protection and settling
  car.DestroyThisVehicle();
  // 600 past the car is far more than the 15 at which a live car is recycled. The car still has to
  // stay behind for the first 2.5 s and is placed ahead again by 3.1 s, once its destroyed flag is
  // cleared.
  MoveCamera(car.GetTransform().Position().z + 600);
  StepSeconds(2.5f);
  EXPECT_TRUE(car.destroyed);
  EXPECT_LT(car.GetTransform().Position().z, camera->GetTransform().Position().z - 15);
  StepSeconds(0.6f);
  EXPECT_FALSE(car.destroyed);
  const float ahead = car.GetTransform().Position().z - camera->GetTransform().Position().z;
  EXPECT_GE(ahead, 140);  // re-aligned, then driven for a frame or so
  EXPECT_LT(ahead, 510);
}

TEST_F(TrafficPoolingTest, APlacementThatClipsAnActiveCarHidesTheCarWhereItWasPut) {
  auto& pool = MakePool({{CarTemplate(), 2}});
  // With the lane markers all at x 0, both cars share one x whichever lane is drawn, and the gap
  // along z alone decides whether they clip.
  for (const auto& marker : pool.lines) marker->GetTransform().Position(Vec3(0, 0, 0));
  Step();
  Vorn_TrafficCar& parked = *pool.Cars()[0];
  Vorn_TrafficCar& placed = *pool.Cars()[1];
  parked.GetGameObject().SetActive(true);
  parked.GetTransform().Position(Vec3(0, 0.75f, 300));
  bool sawClip = false, sawClear = false;
  // Offsets are whole numbers from 150 to 499, and 7 of these 350 positions (297 to 303) are less
  // than 4 from the parked car. A single try rarely clips, hence the high limit; the loop ends as
  // soon as both outcomes were seen. Gaps from 4 to 40 are judged by neither branch.
  for (int attempt = 0; attempt < 3000 && !(sawClip && sawClear); ++attempt) {
    pool.ReAlignTraffic(placed);
    const float gap = std::abs(placed.GetTransform().Position().z - 300);
    if (gap < 4) {
      EXPECT_FALSE(placed.GetGameObject().ActiveSelf()) << "gap " << gap;
      sawClip = true;
    } else if (gap > 40) {
      EXPECT_TRUE(placed.GetGameObject().ActiveSelf()) << "gap " << gap;
      sawClear = true;
    }
  }
  EXPECT_TRUE(sawClip && sawClear);
  // The two cars now stand on the same spot, so the overlap is complete. The answer must still be
  // false because the parked car is inactive, and the car must not count as clipping itself.
  parked.GetGameObject().SetActive(false);
  placed.GetGameObject().SetActive(true);
  placed.GetTransform().Position(Vec3(0, 0.75f, 300));
  EXPECT_FALSE(pool.CheckIfClipping(*placed.triggerCollider)) << "inactive cars do not count";
}

TEST_F(TrafficPoolingTest, CarsOnLaneIncludeHiddenOnesInCreationOrder) {
  auto& pool = MakePool({{CarTemplate(), 3}});
  Step();
  // Lanes are set by hand to 2, 1, 2, so lane 2 must give the first and third car in that order,
  // though both are hidden. A lane without cars gives an empty list.
  pool.Cars()[0]->currentLine = 2;
  pool.Cars()[1]->currentLine = 1;
  pool.Cars()[2]->currentLine = 2;
  const auto onTwo = pool.GetCarsOnLane(2);
  ASSERT_EQ(onTwo.size(), 2u);
  EXPECT_EQ(onTwo[0], pool.Cars()[0].Get());
  EXPECT_EQ(onTwo[1], pool.Cars()[2].Get());
  EXPECT_FALSE(onTwo[0]->GetGameObject().ActiveSelf());
  EXPECT_TRUE(pool.GetCarsOnLane(4).empty());
}

TEST_F(TrafficPoolingTest, AdjacentLanesAreTheNeighboursWithin100) {
  struct Case {
    int lane, otherLane;
    float dz;
    bool expected;
  };
  // A neighbour is exactly one lane away and less than 100 along z in either direction: 99 counts
  // and 100 does not. The same lane, or two lanes off, is refused even at distance 0.
  const Case cases[] = {
      {0, 1, 99, true}, {0, 1, 100, false}, {0, 2, 0, false}, {4, 3, -50, true}, {4, 2, 0, false},
      {2, 1, 10, true}, {2, 3, -10, true},  {2, 2, 0, false}, {2, 0, 0, false},
  };
  auto& pool = MakePool({{CarTemplate(), 2}});
  Step();
  Vorn_TrafficCar& car = *pool.Cars()[0];
  Vorn_TrafficCar& other = *pool.Cars()[1];
  for (const Case& c : cases) {
    car.currentLine = c.lane;
    other.currentLine = c.otherLane;
    // Both cars stay at x 0 in every case, so the answer has to come from currentLine and not from
    // where the cars stand sideways.
    car.GetTransform().Position(Vec3(0, 0.75f, 1000));
    other.GetTransform().Position(Vec3(0, 0.75f, 1000 + c.dz));
    EXPECT_EQ(pool.CheckAdjacentLanes(car), c.expected)
        << c.lane << " vs " << c.otherLane << " dz " << c.dz;
  }
}

// The first Instance() call may store the pool it finds. Once that pool is destroyed, the next
// call must find the new one instead of returning the old pointer.
TEST_F(TrafficPoolingTest, InstanceIsLookedUpAgainAfterTheStoredPoolIsGone) {
  auto& first = MakePool({});
  EXPECT_EQ(Vorn_TrafficPooling::Instance(), &first);
  DestroyImmediate(first.GetGameObject());
  auto& second = MakePool({});
  EXPECT_EQ(Vorn_TrafficPooling::Instance(), &second);
}

TEST_F(TrafficPoolingTest, ReportSectionCountsCarsAndOffsetsWhileThePoolLives) {
  auto& pool = MakePool({{CarTemplate(), 3}});
  Step();
  MoveCamera(100);
  Step();
  auto section = Report::Collect()["traffic"];
  EXPECT_EQ(section["carsCreated"], 3);
  const int active = section["carsActive"];
  EXPECT_GE(active, 1);
  // The offsets are worked out again from the active cars, as hidden ones must not count. Starting
  // farthest at 0 works because placed cars lie ahead of the camera.
  float nearest = 1e9f, farthest = 0;
  for (const auto& car : pool.Cars()) {
    if (!car->GetGameObject().ActiveSelf()) continue;
    const float offset = car->GetTransform().Position().z - 100;
    nearest = std::min(nearest, offset);
    farthest = std::max(farthest, offset);
  }
  EXPECT_FLOAT_EQ(section["nearestCarOffsetZ"].get<float>(), nearest);
  EXPECT_FLOAT_EQ(section["farthestCarOffsetZ"].get<float>(), farthest);
  DestroyImmediate(pool.GetGameObject());
  // The section disappears with its pool, so a report collected later has no traffic entry.
  EXPECT_FALSE(Report::Collect().contains("traffic"));
}

TEST(BoundsExtensionTest, NearestPointOfTargetMustLieInBounds) {
  const Bounds bounds = Bounds::FromMinMax(Vec3(-1, -1, -2), Vec3(1, 1, 2));
  struct Case {
    Vec3 t;
    Bounds target;
    bool expected;
  };
  // For t at the origin and a target starting at z 1, the nearest point is (0, 0, 1), which is
  // within z 2 of the bounds. Starting at 2 it touches and still counts; at 2.1 it is outside.
  // When t is inside the target the nearest point is t itself, so (0, 0, 1.5) passes and (3, 0, 0)
  // fails on x.
  const Case cases[] = {
      {Vec3(0), Bounds::FromMinMax(Vec3(-1, -1, 1), Vec3(1, 1, 5)), true},
      {Vec3(0), Bounds::FromMinMax(Vec3(-1, -1, 2), Vec3(1, 1, 5)), true},  // touching
      {Vec3(0), Bounds::FromMinMax(Vec3(-1, -1, 2.1f), Vec3(1, 1, 5)), false},
      {Vec3(0, 0, 1.5f), Bounds::FromMinMax(Vec3(-5), Vec3(5)), true},  // t inside target
      {Vec3(3, 0, 0), Bounds::FromMinMax(Vec3(-5), Vec3(5)), false},    // t itself outside
  };
  for (const Case& c : cases)
    EXPECT_EQ(Vorn_BoundsExtension::ContainBounds(c.t, bounds, c.target), c.expected);
}
