/*
 * Exercises one traffic car, or a pair, through driving, braking, lane changes, hits, lamps and
 * timed resets. Cars come from a real pool: the first step creates them, Place puts them on a
 * lane, and the test then calls a handler directly or lets physics and timers run. Many tests set
 * maximumSpeed to 0 so that the car's own drive does not blur what is measured. Timed effects are
 * checked shortly before and after they fall due, so changing a delay in the car means changing
 * the step lengths here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collision.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "tests/game/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::CarShape;
using traffic_test::CarTemplate;
using traffic_test::kLaneX;
using CL = Vorn_TrafficCar::ChangingLines;
using CD = CollisionDirection;

namespace {

class TrafficCarTest : public traffic_test::TrafficTest {
 protected:
  // One pooled car, shown on `lane` at z = 100 ahead of a camera at 0.
  Vorn_TrafficCar& DrivingCar(int lane, CarShape shape = {}) {
    pool = &MakePool({{CarTemplate(shape), 1}});
    Step();
    Vorn_TrafficCar& car = *pool->Cars()[0];
    Place(car, lane, 100);
    return car;
  }
  // The lane must be 0 to 4, as it indexes kLaneX unchecked. OnReAligned comes last, when lane and
  // position already agree.
  void Place(Vorn_TrafficCar& car, int lane, float z) {
    car.GetGameObject().SetActive(true);
    car.currentLine = lane;
    car.GetTransform().Position(Vec3(kLaneX[static_cast<std::size_t>(lane)], 0.75f, z));
    car.OnReAligned();
  }
  // Points at the pool made last; a test that needs two cars fills it itself and does not call
  // DrivingCar.
  Vorn_TrafficPooling* pool = nullptr;
  Collision none;
};

}  // namespace

TEST_F(TrafficCarTest, WakeBuildsTheForwardVolumeAndSetsUpBodyLampsAndLayers) {
  Vorn_TrafficCar& car = DrivingCar(2);
  ASSERT_TRUE(car.triggerCollider);
  const BoxCollider& trigger = *car.triggerCollider;
  EXPECT_EQ(trigger.GetGameObject().Name(), "TriggerVolume");
  EXPECT_TRUE(trigger.IsTrigger());
  // The length is the body's 4 plus three more lengths, 4 + 12 = 16. It runs from z = -2 to 14
  // around the car, which puts the centre at 6.
  EXPECT_EQ(trigger.Size(), Vec3(3, 1.5f, 16));
  EXPECT_EQ(trigger.Center(), Vec3(0, 0, 6));
  // From the body's rear to three body lengths beyond its front.
  const Bounds world = trigger.WorldBounds();
  EXPECT_NEAR(world.Min().z, car.GetTransform().Position().z - 2, 1e-3);
  EXPECT_NEAR(world.Max().z, car.GetTransform().Position().z + 14, 1e-3);
  EXPECT_EQ(trigger.GetGameObject().Layer(), traffic_test::kVolumeLayer);
  EXPECT_EQ(car.GetGameObject().Layer(), traffic_test::kTrafficLayer);
  EXPECT_EQ(car.wheelModels[0]->Layer(), traffic_test::kTrafficLayer);
  const Rigidbody& body = *car.Body();
  EXPECT_EQ(body.Drag(), 1);
  EXPECT_EQ(body.AngularDrag(), 4);
  EXPECT_EQ(body.MaxAngularVelocity(), 2.5f);
  EXPECT_TRUE(HasFlags(body.Constraints(), RigidbodyConstraints::FreezePositionY |
                                               RigidbodyConstraints::FreezeRotationX |
                                               RigidbodyConstraints::FreezeRotationZ));
  for (const auto& lamp : car.headLights) {
    // An empty mask means the lamp lights no layer.
    EXPECT_EQ(lamp->CullingMask(), 0u);
    EXPECT_EQ(lamp->RenderMode(), LightRenderMode::ForceVertex);
  }
}

TEST_F(TrafficCarTest, WithNoCarAheadAcceleratesAtFourFifthsOfTopSpeedUntilTheCap) {
  Vorn_TrafficCar& car = DrivingCar(2);
  car.maximumSpeed = 36;  // 10 m/s cap, 28.8 m/s² drive
  Step();
  const float before = car.Body()->Velocity().z;
  StepSeconds(0.2f);
  const float gained = car.Body()->Velocity().z - before;
  // 28.8 m/s² over 0.2 s would give 5.76 m/s; the factor 0.7 asks for at least about 4.
  EXPECT_GT(gained, 0.8f * 36 * 0.2f * 0.7f);  // drag takes its share
  StepSeconds(3);
  EXPECT_NEAR(car.Body()->Velocity().z, 10, 0.8f);
  EXPECT_FALSE(car.brakingOn);
}

TEST_F(TrafficCarTest, HoldsItsLaneCentre) {
  Vorn_TrafficCar& car = DrivingCar(1);
  // Only the lane index changes, so the car has to steer itself from x = -3 to x = 3.
  car.currentLine = 3;
  StepSeconds(2);
  EXPECT_NEAR(car.GetTransform().Position().x, kLaneX[3], 0.15f);
  EXPECT_NEAR(car.GetTransform().Position().y, 0.75f, 1e-3);
}

// The leader's body covers z 108 to 112 and the follower's volume reaches 114, so it is seen at a
// centre distance of 10. The leader's own volume starts at 108 and does not take in the follower.
TEST_F(TrafficCarTest, SlowsBehindACarInItsVolumeUntilTheNextSpeedUpTick) {
  pool = &MakePool({{CarTemplate(), 2}});
  Step();
  Vorn_TrafficCar& follower = *pool->Cars()[0];
  Vorn_TrafficCar& leader = *pool->Cars()[1];
  Place(follower, 2, 100);
  Place(leader, 2, 110);
  leader.maximumSpeed = follower.maximumSpeed = 0;  // both stand still
  Step(3);
  EXPECT_NEAR(follower.distance, 10, 0.2f);
  EXPECT_TRUE(follower.brakingOn);
  EXPECT_EQ(leader.distance, Vorn_TrafficCar::kNoCarAhead);
  leader.GetGameObject().SetActive(false);
  Step(3);
  EXPECT_NEAR(follower.distance, 10, 0.2f) << "leaving the volume changes nothing";
  // A measured distance is kept until SpeedUp clears it, four seconds after the car is shown; this
  // wait carries the test past that tick.
  StepSeconds(4);
  EXPECT_EQ(follower.distance, Vorn_TrafficCar::kNoCarAhead);
}

TEST_F(TrafficCarTest, PlayerHitsMoveOrBlowAwayTheCarBySideAndLane) {
  // A hit on the left sends the car one lane to the right and a hit on the right one to the left.
  // On the outermost lane of that side there is nowhere to go, so the car is blown away and keeps
  // its lane. Other directions change neither.
  struct Case {
    CD colDir;
    int lane;
    int expectedLane;
    CL expectedMark;
    bool blown;
    const char* line;
  };
  const Case cases[] = {
      {CD::LEFT, 2, 3, CL::Right, false, "Traffic: Collided on left"},
      {CD::LEFT, 4, 4, CL::Straight, true, "Traffic: Collided on left"},
      {CD::RIGHT, 2, 1, CL::Left, false, "Traffic: Collided on right"},
      {CD::RIGHT, 0, 0, CL::Straight, true, "Traffic: Collided on right"},
      {CD::FRONT, 2, 2, CL::Straight, false, nullptr},
      {CD::TOP, 0, 0, CL::Straight, false, nullptr},
      {CD::NONE, 4, 4, CL::Straight, false, nullptr},
  };
  Vorn_TrafficCar& car = DrivingCar(2);
  StepSeconds(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.colDir)) + " on lane " + std::to_string(c.lane));
    Place(car, c.lane, 100);
    log.Clear();
    car.OnCollisionWithPlayer(none, 1, c.colDir, CD::NONE);
    EXPECT_EQ(car.currentLine, c.expectedLane);
    EXPECT_EQ(car.changingLines, c.expectedMark);
    EXPECT_EQ(car.destroyed, c.blown);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line), 1);
    }
    // The reset is scheduled for every row, even where the hit had no other effect.
    EXPECT_TRUE(car.IsInvoking("ResetHit"));
    // Longer than the three seconds a blown car needs, so no row starts with a timer or state left
    // from the one before.
    StepSeconds(3.2f);  // every reset has run
    EXPECT_FALSE(car.destroyed);
  }
}

// A hit on the right in lane 0 has no lane to move to, which triggers the blow. The checks fall at
// 0.5, 1.1 and 3.1 seconds: in the air as a trigger, solid but still marked destroyed, then back
// at driving height.
TEST_F(TrafficCarTest, EdgeBlowAwayIsSolidAfterOneSecondAndDrivesAfterThree) {
  Vorn_TrafficCar& car = DrivingCar(0);
  StepSeconds(1);
  car.OnCollisionWithPlayer(none, 1, CD::RIGHT, CD::RIGHT);
  EXPECT_TRUE(car.destroyed);
  EXPECT_TRUE(car.bodyCollider->IsTrigger());
  StepSeconds(0.5f);
  EXPECT_GT(car.Body()->Velocity().y, 10);
  EXPECT_GT(car.GetTransform().Position().y, 5);
  StepSeconds(0.6f);
  EXPECT_FALSE(car.bodyCollider->IsTrigger());
  EXPECT_TRUE(car.destroyed);
  StepSeconds(2);
  EXPECT_FALSE(car.destroyed);
  EXPECT_NEAR(car.GetTransform().Position().y, 0.75f, 1e-3);
  EXPECT_LT(std::abs(car.Body()->Velocity().y), 1e-3);
}

TEST_F(TrafficCarTest, AfterTheRunIsOverTheCarStandsStillAndCannotBeShoved) {
  GameplayController& run = MakeRun(0);
  Vorn_TrafficCar& car = DrivingCar(2);
  StepSeconds(1);
  // Makes sure the car was really moving, or standing still afterwards would prove nothing.
  ASSERT_GT(car.Body()->Velocity().z, 1);
  run.currentGameState = GameState::END;
  // One frame for the car to notice the end of the run, before its resting position is recorded.
  Step();
  const Vec3 at = car.GetTransform().Position();
  const Quat wheel = car.wheelModels[0]->GetTransform().LocalRotation();
  // A speed-up tick that comes after the end must not set the car going again.
  car.SpeedUp();
  StepSeconds(2);
  EXPECT_EQ(car.GetTransform().Position(), at);
  EXPECT_EQ(car.Body()->Velocity(), Vec3(0));
  EXPECT_EQ(car.wheelModels[0]->GetTransform().LocalRotation(), wheel);
  EXPECT_TRUE(car.Body()->IsKinematic());
  // On a movable body of 1000 kg this impulse would add 5 m/s; a kinematic body ignores it.
  car.Body()->AddForce(Vec3(0, 0, 5000), ForceMode::Impulse);
  StepSeconds(0.5f);
  EXPECT_EQ(car.GetTransform().Position(), at);
}

// In the middle lane and without the booster, a front hit does nothing and a left hit just shifts
// the lane. With booster time left, each side tried here blows the car away, and ResetDestroyed is
// the timer that restores it.
TEST_F(TrafficCarTest, AnyPlayerHitDuringBoosterBlowsTheCarAwayWithoutAHitReset) {
  MakeRun(5);
  Vorn_TrafficCar& car = DrivingCar(2);
  for (CD side : {CD::BACK, CD::FRONT, CD::LEFT}) {
    Place(car, 2, 100);
    car.OnCollisionWithPlayer(none, 1, side, CD::RIGHT);
    EXPECT_TRUE(car.destroyed);
    EXPECT_FALSE(car.IsInvoking("ResetHit"));
    EXPECT_TRUE(car.IsInvoking("ResetDestroyed"));
    car.DestroyThisVehicle();  // a second blow does not schedule a second reset
    StepSeconds(3.1f);
    EXPECT_FALSE(car.destroyed);
  }
}

TEST_F(TrafficCarTest, RearHitByThePlayerPushesForwardAndSidewaysWithWeakLaneKeeping) {
  for (CD push : {CD::LEFT, CD::RIGHT}) {
    Vorn_TrafficCar& car = DrivingCar(2);
    car.maximumSpeed = 0;
    StepSeconds(1);
    const Vec3 before = car.Body()->Velocity();
    // The velocity is read straight after the call with no step between, so drag and lane keeping
    // have no share in the change. The sideways 2.5 m/s corresponds to an impulse of 2500.
    car.OnCollisionWithPlayer(none, 1, CD::BACK, push);
    const Vec3 change = car.Body()->Velocity() - before;
    EXPECT_NEAR(change.z, 5, 1e-3);  // 5000 on 1000 kg
    EXPECT_NEAR(change.x, push == CD::LEFT ? -2.5f : 2.5f, 1e-3);
    EXPECT_EQ(car.sideAcc, 20);
    // The weak lane keeping lasts 1.5 seconds: still 20 at 1.4, back to 180 at 1.6.
    StepSeconds(1.4f);
    EXPECT_EQ(car.sideAcc, 20);
    StepSeconds(0.2f);
    EXPECT_EQ(car.sideAcc, 180);
    // Clears the road for the second round, which places a new car at the same spot. Until
    // DrivingCar runs again, pool points at a destroyed object.
    DestroyImmediate(pool->GetGameObject());
    DestroyImmediate(car.GetGameObject());
  }
}

TEST_F(TrafficCarTest, TrafficRearHitPushesForward2500) {
  Vorn_TrafficCar& car = DrivingCar(2);
  car.maximumSpeed = 0;
  StepSeconds(1);
  const Vec3 before = car.Body()->Velocity();
  car.OnCollisionWithTraffic(CD::BACK);
  const Vec3 change = car.Body()->Velocity() - before;
  EXPECT_NEAR(change.z, 2.5f, 1e-3);
  // The side is not fixed by the call, so only the size of the sideways push is checked.
  EXPECT_NEAR(std::abs(change.x), 2.5f, 1e-3);
  EXPECT_EQ(log.Count("Traffic: Collided on back"), 1);
}

TEST_F(TrafficCarTest, ContactsRightAfterPlacementAreIgnored) {
  pool = &MakePool({{CarTemplate(), 2}});
  Step();
  Vorn_TrafficCar& a = *pool->Cars()[0];
  Vorn_TrafficCar& b = *pool->Cars()[1];
  Place(a, 2, 100);
  Place(b, 2, 104.5f);  // already touching
  Step(5);
  EXPECT_EQ(a.signalsOn, Vorn_TrafficCar::SignalsOn::Off);
  EXPECT_EQ(log.Count("Traffic: Collided on back"), 0);
}

TEST_F(TrafficCarTest, ACrashBetweenTrafficCarsIsPassedOnAndTurnsOnHazards) {
  pool = &MakePool({{CarTemplate(), 2}});
  Step();
  Vorn_TrafficCar& a = *pool->Cars()[0];
  Vorn_TrafficCar& b = *pool->Cars()[1];
  Place(a, 2, 100);
  Place(b, 3, 100);
  a.maximumSpeed = b.maximumSpeed = 0;
  // The bodies start 1 m apart, side by side. This second lets the time after placement pass in
  // which contacts are ignored.
  StepSeconds(1);
  b.currentLine = 2;  // b steers into a from its right
  StepSeconds(1);
  EXPECT_EQ(a.signalsOn, Vorn_TrafficCar::SignalsOn::All);
  EXPECT_EQ(b.signalsOn, Vorn_TrafficCar::SignalsOn::All);
  // At least one, because the cars may touch more than once while b keeps steering into a.
  EXPECT_GE(log.Count("Traffic: Collided on right"), 1);
  EXPECT_GE(log.Count("Traffic: Collided on left"), 1);
}

TEST_F(TrafficCarTest, LaneChangeWaitsForAClearLaneHiddenCarsIncluded) {
  pool = &MakePool({{CarTemplate(), 2}});
  Step();
  Vorn_TrafficCar& car = *pool->Cars()[0];
  Vorn_TrafficCar& hidden = *pool->Cars()[1];
  // Lane 0 has one neighbour, so ChangeLines can only try lane 1 and no random choice enters into
  // it.
  Place(car, 0, 100);
  hidden.currentLine = 1;
  hidden.GetTransform().Position(Vec3(kLaneX[1], 0.75f, 149));
  EXPECT_FALSE(car.IsSafeToChangeLanes(1));
  car.ChangeLines();
  EXPECT_EQ(car.currentLine, 0);
  // The limit is 50 along the road and counts as clear: 149 - 100 = 49 blocks the change, 150 -
  // 100 = 50 allows it. No frame runs in between, so the positions stay exact.
  hidden.GetTransform().Position(Vec3(kLaneX[1], 0.75f, 150));
  car.ChangeLines();
  EXPECT_EQ(car.currentLine, 1);
  EXPECT_EQ(car.changingLines, CL::Right);
  car.ChangeLines();  // marked: no further change until re-aligned
  EXPECT_EQ(car.currentLine, 1);
}

// A change from the middle lane leaves the mark at Straight, unlike one from an outer lane, so the
// next tick is not held back. Forty tries with the fixed seed are enough to see both directions.
TEST_F(TrafficCarTest, MiddleLaneCarsChangeEitherWayAtEveryTick) {
  Vorn_TrafficCar& car = DrivingCar(2);
  int left = 0, right = 0;
  for (int i = 0; i < 40; ++i) {
    car.currentLine = 2;
    car.ChangeLines();
    EXPECT_EQ(car.changingLines, CL::Straight);
    (car.currentLine == 1 ? left : right) += 1;
    EXPECT_TRUE(car.currentLine == 1 || car.currentLine == 3);
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(TrafficCarTest, HazardsBlinkAndBrakeLightsEase) {
  Vorn_TrafficCar& car = DrivingCar(2);
  car.signalsOn = Vorn_TrafficCar::SignalsOn::All;
  // Restarts the blink, so the lamps are lit on the next frame and dark half a second later.
  car.signalTimer = 0;
  Step();
  EXPECT_EQ(car.signalLights[0]->Intensity(), 1);
  EXPECT_EQ(car.signalLights[1]->Intensity(), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(car.signalLights[0]->Intensity(), 0);
  car.signalsOn = Vorn_TrafficCar::SignalsOn::Left;
  car.signalTimer = 0;
  // A value the blinking would not set itself, so finding it unchanged shows that the right lamp
  // was left alone.
  car.signalLights[1]->Intensity(0.4f);
  Step();
  EXPECT_EQ(car.signalLights[0]->Intensity(), 1);  // local x < 0
  EXPECT_EQ(car.signalLights[1]->Intensity(), 0.4f);
  car.brakeLights[0]->Intensity(0);
  car.brakingOn = true;
  car.distance = 20;  // keeps braking through the physics steps
  Step();
  // One frame of 1/60 s at a rate of 10 takes the lamp from 0 to about 0.167, so it fades in and
  // does not jump.
  EXPECT_NEAR(car.brakeLights[0]->Intensity(), 10.0f / 60, 1e-4);
}

TEST_F(TrafficCarTest, TicksCountFromTheFirstTimeTheCarIsShown) {
  pool = &MakePool({{CarTemplate(), 1}});
  Step();
  Vorn_TrafficCar& car = *pool->Cars()[0];
  StepSeconds(10);  // created hidden: no ticks yet
  EXPECT_FALSE(car.IsInvoking("SpeedUp"));
  EXPECT_FALSE(car.IsInvoking("ChangeLines"));
  Place(car, 2, 100);
  Step();
  EXPECT_TRUE(car.IsInvoking("ChangeLines"));
  // Used as a marker: with no other car on the road, only the SpeedUp tick changes it. After 3.9 s
  // and one frame it must still stand, and 0.2 s later it must be cleared.
  car.distance = 20;
  StepSeconds(3.9f);
  EXPECT_EQ(car.distance, 20);
  StepSeconds(0.2f);
  EXPECT_EQ(car.distance, Vorn_TrafficCar::kNoCarAhead) << "first speed-up 4 s after showing";
}
