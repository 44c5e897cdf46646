/*
 * Drives a four-wheeled car over flat ground and checks suspension, engine, steering, brakes,
 * teleporting and switching off and on. The fixture lays the ground in its constructor, Car
 * assembles a vehicle, and Drive writes the inputs, which keep acting over the following steps
 * until they are written again. Tests that drive first give the car a second to settle on its
 * springs, so that the landing does not disturb the measurement. Gravity is left as the engine
 * sets it, and the expected speeds are bounds worked out from force, mass and time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
// Also the height of a wheel's centre when it stands on the ground, whose top is at y 0.
constexpr float kRadius = 0.34f;

class WheelVehicleTest : public testing_support::EngineTest {
 protected:
  WheelVehicleTest() {
    GameObject& ground = GameObject::Create("Ground");
    // Half a metre down, so that the top of the 1 m slab lies at y 0.
    ground.GetTransform().Position(Vec3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().Size(Vec3(400, 1, 800));
  }

  // A 1200 kg car facing +z with its wheels just above the ground; front wheels 0 and 1.
  WheelVehicle& Car(const Vec3& position = Vec3(0, 0.1f, 0)) {
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().Position(position);
    GameObject& body = GameObject::Create("Chassis", &car);
    // The box covers y 0.45 to 1.05 above the car's origin, which keeps it off the ground and
    // leaves the weight to the wheels.
    body.GetTransform().LocalPosition(Vec3(0, 0.75f, 0));
    body.AddComponent<BoxCollider>().Size(Vec3(1.8f, 0.6f, 4.2f));
    car.AddComponent<Rigidbody>().Mass(1200);
    WheelVehicle& v = car.AddComponent<WheelVehicle>();
    // The front pair is added first, giving it indices 0 and 1 and the rear pair 2 and 3. Drive
    // and the index-based checks depend on this order.
    for (float z : {1.3f, -1.3f})
      for (float x : {-0.78f, 0.78f}) {
        WheelSettings w;
        w.connectionPoint = Vec3(x, 0.5f, z);
        w.radius = kRadius;
        w.restLength = 0.3f;
        w.front = z > 0;
        v.AddWheel(w);
      }
    return v;
  }

  void Steps(int n) { Step(n, kDt); }
  // Rounded, because a quotient such as 2 / 0.02f may land just below 100, and truncation would
  // then lose a step.
  void Seconds(float s) { Steps(static_cast<int>(std::lround(s / kDt))); }

  // The force goes to each of the two rear wheels, so 3000 means 6000 N in total. Steering goes to
  // the front pair and the brake to all wheels. Every input is overwritten, so a default of 0
  // releases what an earlier call had set.
  static void Drive(WheelVehicle& v, float rearForce, float steer = 0, float brake = 0) {
    for (int i = 0; i < v.WheelCount(); ++i) {
      v.EngineForce(i, i >= 2 ? rearForce : 0);
      v.Steering(i, i < 2 ? steer : 0);
      v.Brake(i, brake);
    }
  }
  static float Yaw(const WheelVehicle& v) {
    const Vec3 f = v.GetTransform().Forward();
    // With x before z, the heading is 0 along +z and grows toward +x, in radians.
    return std::atan2(f.x, f.z);
  }
};

TEST_F(WheelVehicleTest, SettlesOnItsWheelsAndStaysPutWithItsBrakeOn) {
  WheelVehicle& car = Car();
  // Braked before the first step, so that the car cannot start rolling while it settles.
  Drive(car, 0, 0, 500);
  Seconds(2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(car.WheelOnGround(i)) << i;
    EXPECT_NEAR(car.WheelPosition(i).y, kRadius, 0.02f) << i;
  }
  const Vec3 rest = car.GetTransform().Position();
  Seconds(2);
  EXPECT_NEAR(glm::length(car.GetTransform().Position() - rest), 0, 0.01f);
  EXPECT_NEAR(glm::length(car.Chassis()->Velocity()), 0, 1e-3f);  // gravity and springs cancel
}

TEST_F(WheelVehicleTest, EngineForceDrivesItStraightAhead) {
  WheelVehicle& car = Car();
  Seconds(1);
  Drive(car, 3000);
  Seconds(3);
  // 6000 N on 1200 kg for 3 s is at most 15 m/s.
  EXPECT_GT(car.ForwardSpeed(), 11);
  EXPECT_LT(car.ForwardSpeed(), 15.1f);
  EXPECT_NEAR(car.GetTransform().Position().x, 0, 0.05f);
  EXPECT_NEAR(Yaw(car), 0, 0.01f);
  EXPECT_GT(car.WheelSpin(0), 0);  // rolling forward
  // The driven rear wheel must stay close to the free front one, which shows that it grips instead
  // of spinning in place.
  EXPECT_NEAR(car.WheelSpin(2), car.WheelSpin(0), 0.5f);

  Drive(car, -3000);
  // Losing up to 15 m/s at 5 m/s² takes about 3 s, which leaves the other half of the time to gain
  // speed backwards.
  Seconds(6);
  EXPECT_LT(car.ForwardSpeed(), -3);  // negative force drives it backwards
}

TEST_F(WheelVehicleTest, SteeringTurnsTowardItsSign) {
  const struct {
    float steer;
    float side;  // expected sign of x and of the heading
  } cases[] = {{0.3f, 1}, {-0.3f, -1}};
  for (const auto& c : cases) {
    WheelVehicle& car = Car();
    Seconds(1);
    Drive(car, 2000, c.steer);
    Seconds(3);
    // Multiplying by the expected sign lets one comparison serve both directions.
    EXPECT_GT(car.GetTransform().Position().x * c.side, 1) << c.steer;
    EXPECT_GT(Yaw(car) * c.side, 0.3f) << c.steer;
    // Taking the wheel's rotation into the car's frame removes the heading and leaves the steering
    // angle. The angle is expected between 0 and 360 degrees, so -0.3 rad, or -17.19 degrees,
    // reads as 342.81.
    EXPECT_NEAR(EulerAngles(glm::inverse(car.GetTransform().Rotation()) * car.WheelRotation(0)).y,
                glm::degrees(c.steer) + (c.steer < 0 ? 360 : 0), 0.5f);
    // The next case builds its car at the same spot, so this one has to go first.
    DestroyImmediate(car.GetGameObject());
  }
}

TEST_F(WheelVehicleTest, BrakesToAStopAndHolds) {
  WheelVehicle& car = Car();
  Seconds(1);
  Drive(car, 3000);
  Seconds(3);
  ASSERT_GT(car.ForwardSpeed(), 10);
  // Also sets the engine force to 0, so the brakes do not work against it.
  Drive(car, 0, 0, 3000);
  Seconds(4);
  EXPECT_NEAR(car.ForwardSpeed(), 0, 0.05f);
  const float stoppedZ = car.GetTransform().Position().z;
  Seconds(1);
  EXPECT_NEAR(car.GetTransform().Position().z, stoppedZ, 0.02f);
}

TEST_F(WheelVehicleTest, PlaceTeleportsWithMotionCleared) {
  WheelVehicle& car = Car();
  Seconds(1);
  Drive(car, 3000, 0.2f);
  Seconds(2);
  const Vec3 spot(30, 3, -40);
  const Quat facing = Euler(0, 90, 0);
  car.Place(spot, facing);
  // These checks run before any step: pose, velocities, wheel spin and ground contact must all be
  // reset by the call itself.
  EXPECT_EQ(car.GetTransform().Position(), spot);
  EXPECT_NEAR(glm::dot(car.GetTransform().Rotation(), facing), 1, 1e-5f);
  EXPECT_EQ(car.Chassis()->Velocity(), Vec3(0));
  EXPECT_EQ(car.Chassis()->AngularVelocity(), Vec3(0));
  EXPECT_EQ(car.WheelSpin(0), 0);
  EXPECT_FALSE(car.WheelOnGround(0));

  // Replaces the earlier force and steering, so that they cannot carry the car away from the spot
  // after it lands.
  Drive(car, 0, 0, 2000);
  Seconds(3);  // drops onto its wheels where it was put
  const Vec3 p = car.GetTransform().Position();
  EXPECT_NEAR(p.x, spot.x, 0.05f);
  EXPECT_NEAR(p.z, spot.z, 0.05f);
  EXPECT_NEAR(Yaw(car), glm::radians(90.0f), 0.01f);
  EXPECT_TRUE(car.WheelOnGround(3));
}

TEST_F(WheelVehicleTest, WheelPosesFollowTheChassisAfterEachStepAndEachPlace) {
  WheelVehicle& car = Car();
  Seconds(1);
  Drive(car, 6000);
  const Vec3 connection = car.Wheel(2).connectionPoint;
  for (int round = 0; round < 4; ++round) {
    // Two wheels at 6000 N push 1200 kg at up to 10 m/s², or 5 m/s more in a round. At 10 m/s a
    // stale pose would be 0.2 m off, twenty times the tolerance.
    Seconds(0.5f);
    // At speed a pose one step old would trail the chassis by decimetres.
    const Vec3 expected = car.GetTransform().TransformPoint(connection);
    const Vec3 wheel = car.WheelPosition(2);
    // Height is left out, because the suspension moves the wheel up and down relative to its
    // mount.
    EXPECT_NEAR(wheel.x, expected.x, 0.01f) << round;
    EXPECT_NEAR(wheel.z, expected.z, 0.01f) << round;
    // Asking again without a step in between must not change the answer.
    EXPECT_EQ(car.WheelPosition(2), wheel);
  }
  ASSERT_GT(car.ForwardSpeed(), 5);
  car.Place(Vec3(30, 3, -40), Euler(0, 90, 0));
  // Placed with the suspension at rest: the wheel hangs its rest length below its mount.
  const Vec3 hanging = car.GetTransform().TransformPoint(connection + Vec3(0, -0.3f, 0));
  EXPECT_LT(glm::length(car.WheelPosition(2) - hanging), 1e-4f);
}

TEST_F(WheelVehicleTest, WheelsHangAtRestBeforeTheFirstStep) {
  WheelVehicle& car = Car(Vec3(5, 2, 0));
  // Wheel 1 is mounted at (0.78, 0.5, 1.3) and hangs 0.3 below that. With the car at (5, 2, 0)
  // this gives (5.78, 2.2, 1.3).
  EXPECT_LT(glm::length(car.WheelPosition(1) - Vec3(5.78f, 2.2f, 1.3f)), 1e-5f);
  EXPECT_FALSE(car.WheelOnGround(1));
  // Out-of-range wheels read as defaults and ignore settings.
  car.EngineForce(7, 100);
  EXPECT_EQ(car.EngineForce(7), 0);
  EXPECT_EQ(car.Wheel(-1).radius, WheelSettings{}.radius);
}

TEST_F(WheelVehicleTest, WheelsPassThroughTriggers) {
  GameObject& zone = GameObject::Create("Zone");
  // The zone fills y 0 to 1 above the ground. Wheels that stood on it would rest at y 1.34 instead
  // of 0.34.
  zone.GetTransform().Position(Vec3(0, 0.5f, 0));
  auto& box = zone.AddComponent<BoxCollider>();
  box.Size(Vec3(10, 1, 10));
  box.IsTrigger(true);
  WheelVehicle& car = Car(Vec3(0, 1.2f, 0));
  Seconds(2);
  EXPECT_NEAR(car.WheelPosition(0).y, kRadius, 0.02f);
}

TEST_F(WheelVehicleTest, KeepsDrivingAfterItsBodyIsSwitchedOffAndOn) {
  WheelVehicle& car = Car();
  Seconds(1);
  car.GetGameObject().SetActive(false);
  // A frame runs while the car is off, so the vehicle has to cope with a real absence and not just
  // a quick toggle.
  Steps(1);
  car.GetGameObject().SetActive(true);
  Drive(car, 3000);
  Seconds(2);
  // 5 m/s² for 2 s is at most 10 m/s; the bound leaves room for the car settling again and for
  // losses.
  EXPECT_GT(car.ForwardSpeed(), 7);
  EXPECT_TRUE(car.WheelOnGround(2));
}

}  // namespace
