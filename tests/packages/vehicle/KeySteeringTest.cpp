// Keys and buttons steer through a smoothed, speed-sensitive lock, a stick steers directly, the
// steering assist keeps a key-steered car on the road at low speed, and the brakes are firm.
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleFixture.h"
#include "packages/vehicle/KeySteering.h"
#include "packages/vehicle/WaypointContainer.h"
#include "packages/vehicle/internal/SpeedUnits.h"

using namespace vehicle_testing;

namespace {

constexpr float kHalfRoad = 6;
constexpr float kBendStart = 300;

float Heading(const CarController& car) {
  const Vec3 f = car.GetTransform().Forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

class KeySteeringTest : public VehicleTest {
 protected:
  ~KeySteeringTest() override { Input::SetAxis("Horizontal", 0); }

  // A touch-button car rolling straight along +z at the speed, throttle held.
  CarController& RollingCar(float kmh, CarSettings settings = {}) {
    CarController& car = Car(Vec3(0, 0.1f, 0), settings);
    car.InputSource(CarInputSource::TouchButtons);
    Input::SetButtonHeld("ACCELERATE", true);
    SecondsUntil(20, [&] { return car.SpeedKmh() >= kmh; });
    return car;
  }

  // A road along +z, then a left or right bend of the radius turning by the angle, then a
  // straight again; the line's waypoints are a metre apart.
  WaypointContainer& Road(float radius, float turnDegrees, float side) {
    auto& line = GameObject::Create("Line").AddComponent<WaypointContainer>();
    for (float z = -20; z < kBendStart; z += 1) line.Add(Vec3(0, 0, z));
    const float turn = glm::radians(turnDegrees);
    const Vec3 centre(side * radius, 0, kBendStart);
    for (float a = 0; a < turn; a += 1 / radius)
      line.Add(centre + Vec3(-side * radius * std::cos(a), 0, radius * std::sin(a)));
    const Vec3 end = centre + Vec3(-side * radius * std::cos(turn), 0, radius * std::sin(turn));
    const Vec3 out(side * std::sin(turn), 0, std::cos(turn));
    for (float s = 0; s < 300; s += 1) line.Add(end + out * s);
    return line;
  }
};

TEST_F(KeySteeringTest, AHeldKeysLockShrinksWithSpeedWithinItsTurnRateAndGrip) {
  const CarSettings settings;
  const float wheelbase = 2 * settings.halfWheelbase;
  float previous = glm::radians(settings.maxSteerAngle);
  for (float kmh : {0.0f, 20.0f, 40.0f, 80.0f, 120.0f, 180.0f}) {
    const float v = ToMetresPerSecond(kmh);
    const float own = glm::radians(settings.maxSteerAngle);
    const float lock = KeySteerLock(settings, v, own);
    EXPECT_LE(lock, own) << kmh;
    EXPECT_LE(lock, previous) << kmh;
    EXPECT_GT(lock, 0) << kmh;
    // On the arc this lock draws: heading rate and sideways acceleration.
    const float yawRate = v * std::tan(lock) / wheelbase;
    EXPECT_LE(glm::degrees(yawRate), settings.keyYawRate + 1e-3f) << kmh;
    EXPECT_LE(v * yawRate, settings.keyLateralGrip + 1e-3f) << kmh;
    previous = lock;
  }
  EXPECT_FLOAT_EQ(KeySteerLock(settings, 0, 0.5f), 0.5f);  // at rest the wheels turn fully
}

TEST_F(KeySteeringTest, KeySteeringBuildsUpAndLetsGoOverItsTimes) {
  CarSettings settings;
  settings.keySteerRise = 0.4f;
  settings.keySteerRelease = 0.2f;
  const struct {
    const char* name;
    float from, target, seconds;
  } cases[] = {
      {"build up", 0, 1, 0.4f},
      {"let go", 1, 0, 0.2f},
      {"build up left", 0, -1, 0.4f},
      // Across to the other side: letting go, then building up.
      {"cross over", 1, -1, 0.6f},
  };
  for (const auto& c : cases) {
    float steer = c.from;
    int steps = 0;
    for (; steps < 1000 && steer != c.target; ++steps) {
      const float next = SmoothKeySteer(steer, c.target, settings, kDt);
      EXPECT_LE(std::abs(next - steer), kDt / 0.2f + 1e-5f) << c.name;
      steer = next;
    }
    EXPECT_NEAR(static_cast<float>(steps) * kDt, c.seconds, kDt + 1e-4f) << c.name;
  }
  settings.keySteerRise = 0;
  EXPECT_EQ(SmoothKeySteer(0, 1, settings, kDt), 1);  // a zero time steers at once
}

// At 40 km/h a held key used to turn the car about 90 degrees in 1.5 s.
TEST_F(KeySteeringTest, HoldingAKeyAtFortyKmhTurnsTheCarGently) {
  CarController& car = RollingCar(40);
  Input::SetButtonHeld("ACCELERATE", false);
  const float before = Heading(car);
  Input::SetButtonHeld("RIGHT", true);
  EXPECT_LT(std::abs(car.AppliedInput().steer), 0.05f);
  Seconds(1.5f);
  const float turned = Heading(car) - before;
  EXPECT_GT(turned, 20);
  EXPECT_LT(turned, 60);
  Input::SetButtonHeld("RIGHT", false);
  Seconds(0.3f);
  EXPECT_EQ(car.AppliedInput().steer, 0);
}

TEST_F(KeySteeringTest, AStickTurnsTheWheelsDirectlyToItsShareOfTheLock) {
  CarController& car = RollingCar(40);
  for (float stick : {0.5f, -1.0f}) {
    Input::SetAxis("Horizontal", stick);
    // Its arrow key is pressed too, as the window presses it for a stick pushed far enough.
    Input::SetButtonHeld(stick > 0 ? "RIGHT" : "LEFT", true);
    Steps(1);
    EXPECT_FLOAT_EQ(car.AppliedInput().steer, stick);
    Seconds(0.3f);
    EXPECT_NEAR(car.Vehicle()->Steering(0), stick * car.CurrentMaxSteerAngle(), 0.02f) << stick;
    Input::SetButtonHeld(stick > 0 ? "RIGHT" : "LEFT", false);
  }
}

// A driver who brakes to about 80 km/h (slower for a tight bend) before a bend and holds the
// key through it stays on the road, whether the key's arc is a little wide or a little tight.
TEST_F(KeySteeringTest, AKeyHeldThroughABendStaysOnTheRoad) {
  const struct {
    float radius, turn, side, kmh;
    const char* key;
  } cases[] = {
      {45, 90, -1, 80, "LEFT"},
      {35, 120, 1, 70, "RIGHT"},
      {60, 90, 1, 85, "RIGHT"},
      {25, 90, -1, 50, "LEFT"},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(static_cast<int>(c.radius)) + " m " + c.key;
    WaypointContainer& line = Road(c.radius, c.turn, c.side);
    CarController& car = RollingCar(120);
    car.SteeringAssist(&line, kHalfRoad);
    float farthest = 0;
    auto drive = [&](float seconds, auto&& until) {
      for (int i = 0; i < static_cast<int>(seconds / kDt) && !until(); ++i) {
        Steps(1);
        farthest = std::max(farthest, line.DistanceFromLine(car.GetTransform().Position()));
      }
    };
    // Full throttle until the bend is near, brake down to the bend's speed, and roll into it.
    drive(20, [&] { return car.GetTransform().Position().z > kBendStart - 90; });
    Input::SetButtonHeld("ACCELERATE", false);
    Input::SetButtonHeld("BRAKE", true);
    drive(10, [&] { return car.SpeedKmh() <= c.kmh; });
    Input::SetButtonHeld("BRAKE", false);
    drive(10, [&] { return car.GetTransform().Position().z > kBendStart; });
    // Hold the key until the car points along the straight after the bend.
    const float exitHeading = c.side * c.turn;
    Input::SetButtonHeld(c.key, true);
    drive(20, [&] { return std::abs(Heading(car) - exitHeading) < 5; });
    Input::SetButtonHeld(c.key, false);
    Input::SetButtonHeld("ACCELERATE", true);
    drive(3, [] { return false; });
    EXPECT_GT(std::abs(Heading(car)), c.turn - 10) << name;
    EXPECT_LT(farthest, kHalfRoad) << name;
    Input::SetButtonHeld("ACCELERATE", false);
    DestroyImmediate(car.GetGameObject());
    DestroyImmediate(line.GetGameObject());
  }
}

// Rolling into a 45 m bend without steering at all: at low speed the assist keeps the car on
// the road; without the assist, or too fast for it, the car leaves.
TEST_F(KeySteeringTest, TheAssistKeepsASlowCarOnTheRoad) {
  const struct {
    float kmh;
    bool assisted, staysOn;
  } cases[] = {{50, true, true}, {50, false, false}, {170, true, false}};
  for (const auto& c : cases) {
    WaypointContainer& line = Road(45, 90, -1);
    CarSettings settings;
    settings.topSpeedKmh = 180;
    CarController& car = RollingCar(c.kmh, settings);
    Input::SetButtonHeld("ACCELERATE", false);
    if (c.assisted) car.SteeringAssist(&line, kHalfRoad);
    float farthest = 0;
    for (int i = 0; i < static_cast<int>(30 / kDt) && car.GetTransform().Position().z < 500; ++i) {
      // A steady throttle would pass the bend's speed, so the pedal follows it by hand.
      Input::SetButtonHeld("ACCELERATE", car.SpeedKmh() < c.kmh);
      Steps(1);
      farthest = std::max(farthest, line.DistanceFromLine(car.GetTransform().Position()));
      if (farthest > 2 * kHalfRoad) break;
    }
    EXPECT_EQ(farthest < kHalfRoad, c.staysOn) << c.kmh << " km/h, farthest " << farthest;
    Input::SetButtonHeld("ACCELERATE", false);
    DestroyImmediate(car.GetGameObject());
    DestroyImmediate(line.GetGameObject());
  }
}

TEST_F(KeySteeringTest, BrakingIsFirm) {
  CarController& car = RollingCar(150);
  Input::SetButtonHeld("ACCELERATE", false);
  Input::SetButtonHeld("BRAKE", true);
  const float start = car.GetTransform().Position().z;
  const float took = SecondsUntil(10, [&] { return car.SpeedKmh() <= 80; });
  const float distance = car.GetTransform().Position().z - start;
  // 150 to 80 km/h at 9 m/s² or more.
  const float dv = ToMetresPerSecond(150) - ToMetresPerSecond(80);
  EXPECT_GT(took, 0);
  EXPECT_LT(took, dv / 9);
  EXPECT_LT(distance, 60);
  EXPECT_LT(std::abs(car.GetTransform().Position().x), 0.3f);  // straight, no swerve
}

}  // namespace
