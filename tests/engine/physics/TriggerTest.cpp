/*
 * Follows trigger overlaps through enter, stay and exit while boxes move, are switched off or
 * destroyed, or change between solid and trigger. Scenes bring a body and a trigger together, run
 * some steps and compare the counters of the attached recorders. The parameterised test reuses one
 * scene for different ways of ending an overlap without moving the car. The counts are exact
 * because a missed exit or a repeated enter would leave a receiver with a wrong idea of who is
 * inside.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

using namespace physics_testing;

namespace {

class TriggerTest : public PhysicsTest {
 protected:
  GameObject& Trigger(const std::string& name, const Vec3& position, const Vec3& size,
                      GameObject* parent = nullptr) {
    GameObject& o = Box(name, position, size, parent);
    ColliderOf(o).IsTrigger(true);
    return o;
  }
};

TEST_F(TriggerTest, BoxPassingThroughReportsEnterStayExitOnBothSides) {
  GameObject& gate = Trigger("Gate", Vec3(0, 0, 10), Vec3(4, 4, 2));
  GameObject& car = Box("Car", Vec3(0));
  Body(car).Velocity(Vec3(0, 0, 10));
  auto& onGate = gate.AddComponent<Recorder>();
  auto& onCar = car.AddComponent<Recorder>();

  // The gate covers z 9 to 11 and the car reaches 0.5 m ahead, so they overlap while the car goes
  // from z 8.5 to 11.5. At 0.2 m a step that is about 15 steps, and the 100 steps take the car to
  // z 20.
  Steps(100);

  for (Recorder* r : {&onGate, &onCar}) {
    EXPECT_EQ(r->enters, 1);
    EXPECT_EQ(r->exits, 1);
    // Stay on every step strictly between enter and exit.
    EXPECT_GT(r->stays, 5);
    // Neither the enter frame nor the exit frame has a stay of its own: entering on frame 43 and
    // leaving on 58 would require 14 stays.
    EXPECT_EQ(r->stays, r->exitStep - r->enterStep - 1);
  }
  EXPECT_EQ(onGate.lastOther, "Car");
  EXPECT_EQ(onCar.lastOther, "Gate");
  // A trigger does not slow the car.
  EXPECT_FLOAT_EQ(car.GetComponent<Rigidbody>()->Velocity().z, 10.0f);
}

struct SwitchOff {
  const char* name;
  // Called between steps while the car is inside the zone; it has to end the overlap.
  std::function<void(GameObject& car)> act;
  int framesAfter;  // deferred destruction lands at the end of the frame
};

class TriggerSwitchOffTest : public TriggerTest, public testing::WithParamInterface<SwitchOff> {};

TEST_P(TriggerSwitchOffTest, ExitIsReportedOnce) {
  GameObject& zone = Trigger("Zone", Vec3(0), Vec3(4));
  GameObject& car = Box("Car", Vec3(0));
  Body(car);
  auto& onZone = zone.AddComponent<Recorder>();
  Steps(3);
  ASSERT_EQ(onZone.enters, 1);
  ASSERT_EQ(onZone.exits, 0);

  GetParam().act(car);
  // With 0 no frame runs, so the exit must already have been delivered from inside the action.
  Steps(GetParam().framesAfter);
  EXPECT_EQ(onZone.exits, 1);
  // The recorder reads the name during the callback, so a car that is being destroyed must still
  // be readable when the exit arrives.
  EXPECT_EQ(onZone.lastOther, "Car");
  const int stays = onZone.stays;
  // A pair left behind would show up here as a second exit or as further stays.
  Steps(5);
  EXPECT_EQ(onZone.exits, 1);
  EXPECT_EQ(onZone.stays, stays);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSwitchOffTest,
    testing::Values(
        SwitchOff{"ColliderDisabled",
                  [](GameObject& car) { car.GetComponent<BoxCollider>()->Enabled(false); }, 0},
        SwitchOff{"ObjectDeactivated", [](GameObject& car) { car.SetActive(false); }, 0},
        SwitchOff{"ObjectDestroyedImmediately", [](GameObject& car) { DestroyImmediate(car); }, 0},
        SwitchOff{"ObjectDestroyedAtFrameEnd", [](GameObject& car) { Destroy(car); }, 1},
        SwitchOff{"ColliderDestroyed",
                  [](GameObject& car) { DestroyImmediate(*car.GetComponent<BoxCollider>()); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ReenabledColliderEntersAgain) {
  GameObject& zone = Trigger("Zone", Vec3(0), Vec3(4));
  GameObject& car = Box("Car", Vec3(0));
  Body(car);
  auto& onZone = zone.AddComponent<Recorder>();
  Steps(2);
  // No step runs between off and on. Switching off must still end the overlap, and the next step
  // must begin a new one although the car never moved.
  ColliderOf(car).Enabled(false);
  ColliderOf(car).Enabled(true);
  Steps(2);
  EXPECT_EQ(onZone.enters, 2);
  EXPECT_EQ(onZone.exits, 1);
}

TEST_F(TriggerTest, StaticTriggerOnAChildFollowsItsMovedParent) {
  // A road patch carrying a pickup, teleported ahead the way the endless road recycles patches.
  GameObject& patch = GameObject::Create("Patch");
  GameObject& pickup = Trigger("Pickup", Vec3(0, 0, 0), Vec3(2), &patch);
  auto& onPickup = pickup.AddComponent<Recorder>();
  GameObject& oldSpot = Box("OldSpot", Vec3(0));
  Body(oldSpot);
  GameObject& newSpot = Box("NewSpot", Vec3(0, 0, 100));
  Body(newSpot);
  Steps(2);
  ASSERT_EQ(onPickup.enters, 1);
  EXPECT_EQ(onPickup.lastOther, "OldSpot");

  // Only the parent is moved. One jump ends the overlap at z 0 and starts another at z 100, hence
  // one exit and a second enter.
  patch.GetTransform().Position(Vec3(0, 0, 100));
  Steps(2);
  EXPECT_EQ(onPickup.enters, 2);
  EXPECT_EQ(onPickup.exits, 1);
  // The second step brings a stay from the new spot, so the name does not depend on whether the
  // exit or the enter was delivered first.
  EXPECT_EQ(onPickup.lastOther, "NewSpot");
  const Bounds b = ColliderOf(pickup).WorldBounds();
  EXPECT_FLOAT_EQ(b.center.z, 100.0f);
}

TEST_F(TriggerTest, TriggerOnABodyMovesWithItAndIgnoresItsOwnBody) {
  // A traffic car's look-ahead volume: a trigger child of the car body.
  GameObject& car = Box("Car", Vec3(0));
  Rigidbody& body = Body(car);
  GameObject& volume = Trigger("TriggerVolume", Vec3(0, 0, 3), Vec3(1, 1, 4), &car);
  auto& onCar = car.AddComponent<Recorder>();
  auto& onVolume = volume.AddComponent<Recorder>();
  GameObject& ahead = Box("Ahead", Vec3(0, 0, 20));
  Body(ahead);
  body.Velocity(Vec3(0, 0, 10));
  Steps(20);  // 4 m travelled: the volume (z 1..5 from the car) has not reached z 19.5
  EXPECT_EQ(onVolume.enters, 0);
  // After 80 steps the car is at z 16. Its volume covers 17 to 21 and overlaps the box ahead,
  // while the car's own front at 16.5 has not touched it.
  Steps(60);
  EXPECT_EQ(onVolume.enters, 1);
  EXPECT_EQ(onVolume.lastOther, "Ahead");
  // The body's object hears its volume's trigger too, and nothing of its own shapes.
  EXPECT_EQ(onCar.enters, 1);
}

TEST_F(TriggerTest, BodyColliderTurnedTriggerPassesThroughAndComesBackSolid) {
  // A blown-away traffic car: its body box becomes a trigger, later solid again.
  Physics::Gravity(Vec3(0, -9.81f, 0));
  Box("Road", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  GameObject& car = GameObject::Create("Car");
  car.GetTransform().Position(Vec3(0, 0.75f, 0));
  Rigidbody& rb = Body(car);
  // Given in world space, this puts the shell's underside at y 0, level with the top of the road.
  GameObject& shell = Box("Shell", Vec3(0, 0.75f, 0), Vec3(2, 1.5f, 4), &car);
  auto& onCar = car.AddComponent<Recorder>();
  Steps(20);
  ASSERT_EQ(onCar.contacts.size(), 1u);

  // Nothing holds the car up any more: 1.2 s of fall cover about 7 m and end near y -6.3.
  ColliderOf(shell).IsTrigger(true);
  Steps(60);
  EXPECT_LT(car.GetTransform().Position().y, -2.0f);
  // The shell touches the road when it becomes a trigger, so it enters at once, and it exits after
  // sinking through the 1 m slab.
  EXPECT_EQ(onCar.enters, 1);
  EXPECT_EQ(onCar.exits, 1);
  EXPECT_EQ(onCar.lastOther, "Road");

  ColliderOf(shell).IsTrigger(false);
  // Moved back above the road before the next step, so the solid shell lands from above and adds
  // the second contact.
  rb.Position(Vec3(0, 2, 0));
  rb.Velocity(Vec3(0));
  Steps(60);
  EXPECT_NEAR(car.GetTransform().Position().y, 0.75f, 0.02f);
  EXPECT_EQ(onCar.contacts.size(), 2u);
}

}  // namespace
