/*
 * Runs the vehicle package's scene parts on the fixture's flat ground: the manager that holds the
 * player's car, the dashboard that reads the speed through it, and the driver that follows a path.
 * Cars are driven by real physics steps, so speeds and lap times are compared with bounds and with
 * each other. The manager is reached through one static slot, which the tests expect to empty when
 * its owner is destroyed.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/AiDriver.h"
#include "packages/vehicle/VehicleDashboard.h"
#include "packages/vehicle/VehicleSceneManager.h"
#include "packages/vehicle/WaypointContainer.h"

using namespace vehicle_testing;

namespace {

class VehicleSceneTest : public VehicleTest {};

TEST_F(VehicleSceneTest, TheFirstManagerKnowsTheActivePlayerVehicle) {
  auto& first = GameObject::Create("Vehicles").AddComponent<VehicleSceneManager>();
  auto& second = GameObject::Create("Vehicles").AddComponent<VehicleSceneManager>();
  EXPECT_EQ(VehicleSceneManager::Instance(), &first);  // a later one leaves the slot alone
  EXPECT_NE(VehicleSceneManager::Instance(), &second);
  EXPECT_EQ(VehicleSceneManager::ActivePlayer(), nullptr);
  CarController& car = Car();
  first.ActivePlayerVehicle(&car);
  EXPECT_EQ(VehicleSceneManager::ActivePlayer(), &car);
  // The manager must notice the car's end and answer null, not keep a pointer to a destroyed car.
  DestroyImmediate(car.GetGameObject());
  EXPECT_EQ(VehicleSceneManager::ActivePlayer(), nullptr);
  // The second manager is still alive here, yet it does not move up into the emptied slot.
  DestroyImmediate(first.GetGameObject());
  EXPECT_EQ(VehicleSceneManager::Instance(), nullptr);
}

TEST_F(VehicleSceneTest, DashboardShowsThePlayersWholeKmh) {
  auto& manager = GameObject::Create("Vehicles").AddComponent<VehicleSceneManager>();
  auto& dashboard = GameObject::Create("Dashboard").AddComponent<VehicleDashboard>();
  auto& label = GameObject::Create("SpeedText").AddComponent<Text>("");
  dashboard.SpeedText(&label);
  Steps(1);
  EXPECT_EQ(label.GetText(), "");  // no player vehicle yet
  CarController& car = Car();
  manager.ActivePlayerVehicle(&car);
  car.InputSource(CarInputSource::External);
  car.SetInput({1, 0, 0});
  Seconds(3);
  // The speed is read after the last step, so the label must be as fresh as that frame; 57.6 km/h
  // would show as 58.
  EXPECT_EQ(label.GetText(), std::to_string(static_cast<int>(std::lround(car.SpeedKmh()))));
  EXPECT_GT(std::stoi(label.GetText()), 30);
}

TEST_F(VehicleSceneTest, AiDriverFollowsALoopAndItsSpeedFactor) {
  GameObject& pathObject = GameObject::Create("Path");
  auto& path = pathObject.AddComponent<WaypointContainer>();
  for (int i = 0; i < 24; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 24;
    // Point 0 is the origin, where the circle runs along +z, the way a new car faces; point 6 is
    // (40, 0, 40).
    path.Add(Vec3(40 - 40 * std::cos(a), 0, 40 * std::sin(a)));  // a circle through the origin
  }
  float lapTime[2] = {0, 0};
  const float factors[2] = {1.0f, 0.5f};
  for (int k = 0; k < 2; ++k) {
    CarController& car = Car();
    auto& ai = car.GetGameObject().AddComponent<AiDriver>();
    ai.Path(&path);
    ai.SpeedFactor(factors[k]);
    // Starting last at -1 keeps the first reading from counting as a wrap. A lap ends when the
    // index has fallen once, as from 23 to 0, and has moved on to 1 or beyond.
    int wraps = 0, last = -1;
    lapTime[k] = SecondsUntil(120, [&] {
      const int now = ai.CurrentWaypoint();
      if (last > now) ++wraps;
      last = now;
      return wraps == 1 && now >= 1;
    });
    // SecondsUntil answers -1 when the 120 seconds run out, so an unfinished lap fails here.
    EXPECT_GT(lapTime[k], 0) << factors[k];
    EXPECT_LT(Distance(car.GetTransform().Position(), path.Point(1)), 40.0f);
    DestroyImmediate(car.GetGameObject());
  }
  // Half the speed all the way round would double the time; 1.3 leaves room for the start from
  // rest, which both laps include.
  EXPECT_GT(lapTime[1], lapTime[0] * 1.3f);
}

TEST_F(VehicleSceneTest, AiDriverWithoutAPathHoldsTheBrake) {
  CarController& car = Car();
  car.GetGameObject().AddComponent<AiDriver>();
  Seconds(1);
  EXPECT_EQ(car.InputSource(), CarInputSource::External);
  EXPECT_EQ(car.AppliedInput().throttle, 0);
  EXPECT_EQ(car.AppliedInput().brake, 1);
}

}  // namespace
