// The reference driver: what it sees of the road, which lane it heads for, and that it steers
// through the same controls a player presses.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/endless/Autopilot.h"
#include "game/endless/AutopilotView.h"
#include "game/endless/Pickup.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace engine;
using endless_testing::EndlessTest;

namespace {

constexpr int kTrafficLayer = 8;
// Lane centres of the fixture's road, leftmost first; the car starts in lane 2.
const float kLaneX[] = {-7, -3.5f, 0, 3.5f, 7};
// The car's speed in these tests, m/s.
constexpr float kSpeed = 30;

class AutopilotTest : public EndlessTest {
 protected:
  AutopilotTest() {
    StartRun();
    run->player->GetComponent<Rigidbody>()->Velocity(Vec3(0, 0, kSpeed));
  }

  // A traffic car standing in the road with its centre at x, `ahead` metres before the car.
  GameObject& Traffic(float x, float ahead, float y = 0) {
    GameObject& o = GameObject::Create("Traffic");
    o.Layer(kTrafficLayer);
    o.GetTransform().Position(Vec3(x, y, Car().z + ahead));
    o.AddComponent<Rigidbody>().IsKinematic(true);
    o.AddComponent<BoxCollider>().Size(Vec3(2, 1.5f, 4));
    return o;
  }
  Pickup& Bolt(int lane, float ahead) {
    GameObject& o = GameObject::Create("Bolt");
    o.GetTransform().Position(Vec3(kLaneX[lane], 0, Car().z + ahead));
    auto& bolt = o.AddComponent<Pickup>();
    bolt.pickupType = PickupType::BOLT;
    return bolt;
  }
  Vec3 Car() const { return run->player->GetTransform().Position(); }

  AutopilotDriver& Driver() {
    auto& driver = GameObject::Create("Autopilot").AddComponent<AutopilotDriver>();
    driver.trafficLayerMask = 1 << kTrafficLayer;
    return driver;
  }
  const AutopilotView& Look() {
    view.trafficLayerMask = 1 << kTrafficLayer;
    AutopilotView::Car car;
    car.position = Car();
    car.speed = kSpeed;
    view.Look(car, kLaneX, 5);
    return view;
  }

  AutopilotView view;
};

TEST_F(AutopilotTest, SeesTheTrafficOnScreenLaneByLane) {
  Traffic(kLaneX[2], 50);
  Traffic(kLaneX[1], 0);                       // alongside
  Traffic((kLaneX[3] + kLaneX[4]) / 2, 80);    // changing lanes: in both
  Traffic(kLaneX[0], view.viewDistance + 20);  // past the view
  Traffic(kLaneX[0], 30, 6);                   // blown into the air
  Traffic(kLaneX[0], 20).SetActive(false);     // hidden by the pool
  const AutopilotView& seen = Look();
  EXPECT_NEAR(seen.Lane(2).gap, 50 - 2 - 2.1f, 1e-3);  // nose to tail
  EXPECT_FLOAT_EQ(seen.Lane(2).closing, kSpeed);
  EXPECT_TRUE(seen.Lane(1).occupiedAlongside);
  EXPECT_NEAR(seen.Lane(3).gap, 80 - 4.1f, 1e-3);
  EXPECT_NEAR(seen.Lane(4).gap, 80 - 4.1f, 1e-3);
  EXPECT_FLOAT_EQ(seen.Lane(0).gap, view.viewDistance);
  EXPECT_FALSE(seen.Lane(0).occupiedAlongside);
  EXPECT_EQ(seen.CarCount(), 3);
}

TEST_F(AutopilotTest, SeesThePickupsAheadBeforeTheTraffic) {
  Bolt(3, 60);
  Bolt(3, -10);  // behind the car
  Traffic(kLaneX[1], 40);
  Bolt(1, 70);  // behind that car: out of reach down the lane
  const AutopilotView& seen = Look();
  EXPECT_FLOAT_EQ(seen.Lane(3).boltAt, 60);
  EXPECT_FLOAT_EQ(seen.Lane(1).boltAt, 70);
  EXPECT_LT(seen.Lane(1).gap, seen.Lane(1).boltAt);
  EXPECT_FLOAT_EQ(seen.Lane(2).boltAt, view.viewDistance);
}

struct LaneCase {
  const char* name;
  // Traffic as (lane, metres ahead); a bolt in boltLane (-1: none) 60 m ahead.
  std::vector<std::pair<int, float>> traffic;
  int boltLane;
  int chosen;
};

class AutopilotChoiceTest : public AutopilotTest, public testing::WithParamInterface<LaneCase> {};

TEST_P(AutopilotChoiceTest, HeadsForTheLaneThatLastsThenForPickups) {
  for (const auto& [lane, ahead] : GetParam().traffic) Traffic(kLaneX[lane], ahead);
  if (GetParam().boltLane >= 0) Bolt(GetParam().boltLane, 60);
  EXPECT_EQ(Driver().ChooseLane(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, AutopilotChoiceTest,
    testing::Values(
        LaneCase{"ClearRoadStays", {}, -1, 2}, LaneCase{"FarCarStays", {{2, 150}}, -1, 2},
        LaneCase{"CarAheadMovesAside", {{2, 40}, {1, 60}}, -1, 3},
        LaneCase{"TakesTheLaneThatLastsLonger", {{2, 40}, {3, 60}, {1, 150}}, -1, 1},
        // Boxed in: a move now would hit a car beside it, so it stays for as long as it lasts.
        LaneCase{"AlongsideBlocksTheMove", {{2, 30}, {1, 0}, {3, 0}}, -1, 2},
        LaneCase{"FetchesABoltOnAClearRoad", {}, 3, 3},
        LaneCase{"LeavesABoltBehindTraffic", {{3, 40}}, 3, 2}),
    [](const testing::TestParamInfo<LaneCase>& info) { return info.param.name; });

TEST_F(AutopilotTest, SteersThroughThePlayersControls) {
  Traffic(kLaneX[2], 40);
  Traffic(kLaneX[1], 60);
  Driver();
  Step(3);
  EXPECT_EQ(lanes->CurrentLaneIndex(), 3);
}

}  // namespace
