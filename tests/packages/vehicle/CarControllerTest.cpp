/*
 * Drives cars through the physics steps and checks how throttle, brake, steering, reset, engine
 * state and coin triggers show in their motion. Input comes either from keys and named buttons
 * held in the shared Input state or, once a car's source is External, from SetInput on that car.
 * Tests then advance with Steps, Seconds or SecondsUntil and read the car or its Vehicle. Tests
 * that loop over cases destroy the car at the end of each one, so that the next does not meet it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "VehicleFixture.h"
#include "packages/vehicle/internal/SpeedUnits.h"

using namespace vehicle_testing;

namespace {

class CarControllerTest : public VehicleTest {};

TEST_F(CarControllerTest, AcceleratesToItsTopSpeedAndNotBeyond) {
  for (float top : {60.0f, 110.0f, 160.0f}) {
    CarSettings settings;
    settings.topSpeedKmh = top;
    CarController& car = Car(Vec3(0, 0.1f, 0), settings);
    Input::SetKeyHeld(Key::UpArrow, true);
    float fastest = 0;
    // The speed is read after every step, because a car that overshoots and then settles would
    // look right at the end.
    for (int i = 0; i < 750; ++i) {
      Steps(1);
      fastest = std::max(fastest, car.SpeedKmh());
    }
    EXPECT_LE(fastest, top + 0.2f) << top;
    EXPECT_NEAR(car.SpeedKmh(), top, 1.0f) << top;
    EXPECT_EQ(car.Direction(), 1);
    EXPECT_TRUE(car.MovesForward());
    // Key state is shared and outlives the car; a key left down would drive the next car from its
    // first step.
    Input::SetKeyHeld(Key::UpArrow, false);
    DestroyImmediate(car.GetGameObject());
  }
}

TEST_F(CarControllerTest, SpeedKmhIsMetresPerSecondTimesThreePointSix) {
  CarController& car = Car();
  Input::SetKeyHeld(Key::UpArrow, true);
  Seconds(3);
  EXPECT_FLOAT_EQ(car.SpeedKmh(), glm::length(car.Body()->Velocity()) * 3.6f);
  // 12.5 metres per second is 45 km/h, and converting back must give the same number.
  EXPECT_FLOAT_EQ(ToMetresPerSecond(ToKmh(12.5f)), 12.5f);
  // The setting is in km/h, but the car reports this speed in metres per second.
  EXPECT_FLOAT_EQ(car.MaxNitroSpeed(), car.Settings().maxNitroSpeedKmh / 3.6f);
}

TEST_F(CarControllerTest, ResetPlacesItThreeUnitsAboveWithSpeedAndSteeringCleared) {
  CarController& car = Car();
  car.InputSource(CarInputSource::External);
  car.SetInput({1, 0, 1});
  Seconds(3);
  // The car must be moving with its wheels turned, or the zeros checked after the reset would mean
  // nothing.
  ASSERT_GT(car.SpeedKmh(), 20);
  ASSERT_GT(car.Vehicle()->Steering(0), 0.1f);

  const Vec3 point(-20, 1, 35);
  const Quat facing = Euler(0, -90, 0);
  car.ResetTo(point, facing);
  // The height is added to the point given, so (-20, 1, 35) puts the car at (-20, 4, 35).
  EXPECT_EQ(car.GetTransform().Position(), point + Vec3(0, 3, 0));
  EXPECT_NEAR(glm::dot(car.GetTransform().Rotation(), facing), 1, 1e-5f);
  // Read before any further step: the reset itself clears speed and steering, without waiting for
  // the next update.
  EXPECT_EQ(car.SpeedKmh(), 0);
  EXPECT_EQ(car.Vehicle()->Steering(0), 0);
  Steps(1);
  EXPECT_EQ(car.AppliedInput().throttle, 0);  // the held input went with the reset
  EXPECT_EQ(car.AppliedInput().steer, 0);
}

// Each case stops a car whose throttle input is never released. The stop flag has to halt it
// within 3 seconds, while a car with its engine off may take up to 40 to roll out.
TEST_F(CarControllerTest, StopFlagAndKilledEngineStopIt) {
  const struct {
    const char* name;
    void (*apply)(CarController&);
    float seconds;  // to stand still, with the throttle still held
  } cases[] = {
      {"stop flag", [](CarController& c) { c.StopFlag(true); }, 3},
      {"kill engine", [](CarController& c) { c.KillEngine(); }, 40},
      {"engine off", [](CarController& c) { c.EngineRunning(false); }, 40},
  };
  for (const auto& c : cases) {
    CarController& car = Car();
    car.InputSource(CarInputSource::External);
    car.SetInput({1, 0, 0});
    Seconds(4);
    ASSERT_GT(car.SpeedKmh(), 30) << c.name;
    c.apply(car);
    // A negative result means that the car did not get below 0.05 within the time allowed.
    const float took = SecondsUntil(c.seconds, [&] { return car.Speed() < 0.05f; });
    EXPECT_GE(took, 0) << c.name;
    EXPECT_EQ(car.AppliedInput().throttle, 0) << c.name;
    const Vec3 stopped = car.GetTransform().Position();
    // Two more seconds with the throttle still held would reveal a car that creeps or starts
    // again.
    Seconds(2);
    EXPECT_LT(glm::length(car.GetTransform().Position() - stopped), 0.05f) << c.name;
    DestroyImmediate(car.GetGameObject());
  }
}

TEST_F(CarControllerTest, EngineBackOnDrivesAgain) {
  CarController& car = Car();
  car.InputSource(CarInputSource::External);
  car.SetInput({1, 0, 0});
  // The engine goes off before the first step, so the car must stay put although the throttle is
  // held. SetInput is not called again, so the held input has to outlast the time with the engine
  // off.
  car.EngineRunning(false);
  Seconds(2);
  EXPECT_LT(car.SpeedKmh(), 0.5f);
  car.EngineRunning(true);
  Seconds(2);
  EXPECT_GT(car.SpeedKmh(), 15);
}

TEST_F(CarControllerTest, BrakePedalFromRestReversesUpToItsReverseSpeed) {
  CarController& car = Car();
  Input::SetKeyHeld(Key::DownArrow, true);
  Seconds(12);
  EXPECT_EQ(car.Direction(), -1);
  EXPECT_FALSE(car.MovesForward());
  // Forward speed is negative in reverse, hence the minus sign before the setting.
  EXPECT_NEAR(ToKmh(car.ForwardSpeed()), -car.Settings().reverseTopSpeedKmh, 1.0f);
  Input::SetKeyHeld(Key::DownArrow, false);
  Input::SetKeyHeld(Key::UpArrow, true);
  Steps(1);
  EXPECT_EQ(car.Direction(), 1);  // the throttle brakes the backward roll first
  Seconds(6);
  EXPECT_TRUE(car.MovesForward());
}

TEST_F(CarControllerTest, BrakePedalWhileRollingForwardBrakes) {
  CarController& car = Car();
  Input::SetKeyHeld(Key::UpArrow, true);
  Seconds(4);
  Input::SetKeyHeld(Key::UpArrow, false);
  Input::SetKeyHeld(Key::DownArrow, true);
  // One step after the pedal change the car still rolls forward, so the pedal must act as a brake.
  // Direction stays 1, and reverse is not engaged.
  Steps(1);
  EXPECT_EQ(car.Direction(), 1);
  EXPECT_GT(car.Vehicle()->Brake(0), 0);
  EXPECT_EQ(car.Vehicle()->EngineForce(2), 0);
}

TEST_F(CarControllerTest, InputSourcesSteerTowardTheirSide) {
  // press both holds and releases a case's controls, including the accelerator, since a car has to
  // move before steering shows. The lambdas capture nothing, which lets them convert to plain
  // function pointers.
  const struct {
    CarInputSource source;
    void (*press)(bool right, bool held);
  } cases[] = {
      {CarInputSource::Keyboard,
       [](bool right, bool held) {
         Input::SetKeyHeld(Key::UpArrow, held);
         Input::SetKeyHeld(right ? Key::RightArrow : Key::LeftArrow, held);
       }},
      {CarInputSource::TouchButtons,
       [](bool right, bool held) {
         Input::SetButtonHeld("ACCELERATE", held);
         Input::SetButtonHeld(right ? "RIGHT" : "LEFT", held);
       }},
  };
  for (const auto& c : cases)
    for (bool right : {false, true}) {
      CarController& car = Car();
      car.InputSource(c.source);
      c.press(right, true);
      Seconds(3);
      const float x = car.GetTransform().Position().x;
      // Right is positive x. For left the sign is flipped, so a car at x = -3 counts as 3 and
      // passes the same limit.
      EXPECT_GT(right ? x : -x, 2) << static_cast<int>(c.source) << right;
      EXPECT_GT(car.SpeedKmh(), 10);
      // Lets go of the controls before the next car is made, as held keys and buttons are shared
      // between cars.
      c.press(right, false);
      DestroyImmediate(car.GetGameObject());
    }
}

TEST_F(CarControllerTest, CoinTriggersAreTakenOnlyWithAHook) {
  auto coinAt = [](const char* tag, float z) -> GameObject& {
    GameObject& coin = GameObject::Create("Coin");
    coin.Tag(tag);
    coin.GetTransform().Position(Vec3(0, 1, z));
    auto& box = coin.AddComponent<BoxCollider>();
    // As a trigger the box reports the overlap without blocking the car, which has to drive on to
    // the second coin.
    box.IsTrigger(true);
    return coin;
  };
  GameObject& coin = coinAt("Coin", 12);
  GameObject& other = coinAt("pickupCoin", 24);
  CarController& car = Car();
  int picked = 0;
  // The hook runs after the coin has been switched off, so it finds ActiveSelf false. It is called
  // for the object tagged Coin and not for the one tagged pickupCoin.
  car.OnCoinPicked([&](GameObject& c) {
    EXPECT_EQ(&c, &coin);
    EXPECT_FALSE(c.ActiveSelf());
    ++picked;
  });
  car.InputSource(CarInputSource::External);
  car.SetInput({1, 0, 0});
  Seconds(5);
  // Past z = 30 the car has gone through both coins, at 12 and 24, so the second was met and left
  // alone rather than never reached.
  ASSERT_GT(car.GetTransform().Position().z, 30);
  EXPECT_EQ(picked, 1);
  EXPECT_TRUE(other.ActiveSelf());

  GameObject& untouched = coinAt("Coin", 12);
  // Moves the coin to a lane at x = 10, clear of the first car, so that only the car without a
  // hook drives through it.
  untouched.GetTransform().Position(Vec3(10, 1, 12));
  CarController& plain = Car(Vec3(10, 0.1f, 0));
  plain.InputSource(CarInputSource::External);
  plain.SetInput({1, 0, 0});
  Seconds(5);
  EXPECT_TRUE(untouched.ActiveSelf());
  EXPECT_EQ(picked, 1);
}

TEST_F(CarControllerTest, WheelModelsFollowTheWheels) {
  CarController& car = Car();
  std::vector<GameObject*> models;
  for (int i = 0; i < 4; ++i) models.push_back(&GameObject::Create("Wheel", &car.GetGameObject()));
  car.WheelModels(models);
  car.InputSource(CarInputSource::External);
  // Throttle and steering together make the wheels both roll and turn, so the models have a
  // changing position and rotation to follow.
  car.SetInput({1, 0, -1});
  Seconds(2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(glm::length(models[i]->GetTransform().Position() - car.Vehicle()->WheelPosition(i)),
              1e-4f);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1,
    // and its absolute value is compared.
    EXPECT_NEAR(
        std::abs(glm::dot(models[i]->GetTransform().Rotation(), car.Vehicle()->WheelRotation(i))),
        1, 1e-4f);
  }
}

}  // namespace
