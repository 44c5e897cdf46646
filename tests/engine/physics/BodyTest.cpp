/*
 * Pins down how a rigid body's velocity and pose respond to forces, drag, frozen axes, kinematic
 * moves and direct placement. A test builds boxes in the fixture's zero-gravity scene, attaches
 * bodies, applies an input and reads the result back either at once or after whole steps of 0.02
 * s. Which of the two it does matters, because some inputs act immediately and others wait for the
 * next step. The tests that loop over cases destroy their objects immediately at the end of a
 * pass, so that the next case does not collide with leftovers.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_testing;

namespace {

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, VelocityChangeAddsExactlyThatVelocity) {
  const Vec3 changes[] = {{3.6f, 0, 0}, {-0.8f, 0, 0.25f}, {0, 0, 0}, {-1e-3f, 0, 120}};
  for (const Vec3& dv : changes) {
    GameObject& o = Box("Car", Vec3(0));
    Rigidbody& rb = Body(o, 1200);
    rb.Velocity(Vec3(1, 0, 20));
    Steps(1);
    // Read back after a step instead of being assumed, so that the exact comparisons below measure
    // the added change and nothing else.
    const Vec3 before = rb.Velocity();
    rb.AddForce(dv, ForceMode::VelocityChange);
    EXPECT_EQ(rb.Velocity(), before + dv);
    Steps(1);  // no drag, no gravity: the step keeps it
    EXPECT_EQ(rb.Velocity(), before + dv);
    DestroyImmediate(o);
  }
}

TEST_F(BodyTest, ImpulseChangesSpeedByImpulseOverMass) {
  struct Case {
    float mass;
    Vec3 impulse;
  } cases[] = {{1, {0, 0, 10}}, {2, {0, 0, 10}}, {1500, {2500, 0, 5000}}, {0.5f, {-1, 2, 0}}};
  for (const Case& c : cases) {
    GameObject& o = Box("Car", Vec3(0));
    Rigidbody& rb = Body(o, c.mass);
    rb.AddForce(c.impulse, ForceMode::Impulse);
    const Vec3 v = rb.Velocity();
    // Visible without a step: 1500 kg struck by (2500, 0, 5000) moves at about (1.667, 0, 3.333)
    // m/s.
    EXPECT_NEAR(v.x, c.impulse.x / c.mass, 1e-5f);
    EXPECT_NEAR(v.y, c.impulse.y / c.mass, 1e-5f);
    EXPECT_NEAR(v.z, c.impulse.z / c.mass, 1e-5f);
    DestroyImmediate(o);
  }
}

TEST_F(BodyTest, ForceActsOverTheNextStep) {
  GameObject& o = Box("Car", Vec3(0));
  Rigidbody& rb = Body(o, 2);
  rb.AddForce(Vec3(0, 0, 10));  // 5 m/s² for one step
  // The call only stores the force. The step turns it into velocity: 10 N / 2 kg * 0.02 s = 0.1
  // m/s.
  EXPECT_EQ(rb.Velocity(), Vec3(0));
  Steps(1);
  EXPECT_NEAR(rb.Velocity().z, 5 * kDt, 1e-6f);
  Steps(1);  // forces do not carry over
  EXPECT_NEAR(rb.Velocity().z, 5 * kDt, 1e-6f);
}

TEST_F(BodyTest, DragScalesVelocityOncePerStep) {
  struct Case {
    float drag;
    int steps;
  } cases[] = {{0, 10}, {1, 1}, {1, 25}, {4, 3}, {100, 1}};
  for (const Case& c : cases) {
    GameObject& o = Box("Car", Vec3(0));
    Rigidbody& rb = Body(o);
    rb.Drag(c.drag);
    rb.Velocity(Vec3(0, 0, 10));
    Steps(c.steps);
    // A step multiplies the velocity by 1 - drag * dt, so drag 4 over 3 steps leaves 10 * 0.92^3 =
    // 7.787. Drag 100 would give a factor of -1; the clamp at zero makes it stop the body instead
    // of reversing it.
    const float expected = 10 * std::pow(std::max(0.0f, 1 - c.drag * kDt), float(c.steps));
    EXPECT_NEAR(rb.Velocity().z, expected, 1e-4f) << "drag " << c.drag;
    DestroyImmediate(o);
  }
}

TEST_F(BodyTest, FrozenAxesStayFrozenUnderImpacts) {
  struct Case {
    RigidbodyConstraints constraints;
  } cases[] = {{RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                RigidbodyConstraints::FreezeRotationZ},
               {RigidbodyConstraints::FreezeAll}};
  for (const Case& c : cases) {
    // Gravity loads the target too, so its frozen y axis has to hold against a steady pull as well
    // as the blows.
    Physics::Gravity(Vec3(0, -9.81f, 0));
    GameObject& target = Box("Target", Vec3(0, 1, 0), Vec3(2, 1, 4));
    Rigidbody& rb = Body(target, 1000);
    rb.Constraints(c.constraints);
    // Struck off-centre from behind and from above-left: forces that would lift and tilt it.
    GameObject& a = Box("A", Vec3(0.8f, 1.4f, -6));
    Body(a, 3000).Velocity(Vec3(0, 0, 25));
    GameObject& b = Box("B", Vec3(-4, 2.2f, 1.5f));
    Body(b, 3000).Velocity(Vec3(20, -5, 0));
    auto& hits = target.AddComponent<Recorder>();
    Steps(60);
    // Shows that the blows landed; if the boxes missed, the pose checks below would pass without
    // testing anything.
    EXPECT_GE(hits.contacts.size(), 2u);
    const Vec3 p = target.GetTransform().Position();
    const Vec3 up = target.GetTransform().Up();
    // Compared exactly, because a frozen axis may not drift at all.
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    EXPECT_EQ(rb.Velocity().y, 0.0f);
    if (c.constraints == RigidbodyConstraints::FreezeAll) {
      EXPECT_EQ(p, Vec3(0, 1, 0));
      EXPECT_EQ(target.GetTransform().Rotation(), Identity());
    } else {
      EXPECT_GT(std::abs(p.z) + std::abs(p.x), 0.1f);  // free axes did move
    }
    for (GameObject* o : {&target, &a, &b}) DestroyImmediate(*o);
  }
}

TEST_F(BodyTest, GravitySwitchAndKinematicBodies) {
  Physics::Gravity(Vec3(0, -10, 0));
  GameObject& falling = Box("Falling", Vec3(0, 10, 0));
  Body(falling);
  GameObject& floating = Box("Floating", Vec3(5, 10, 0));
  Body(floating).UseGravity(false);
  GameObject& pusher = Box("Pusher", Vec3(-5, 10, 0));
  Rigidbody& kin = Body(pusher);
  kin.IsKinematic(true);
  Steps(10);
  // Ten steps of 0.02 s at 10 m/s² give -2 m/s.
  EXPECT_NEAR(falling.GetComponent<Rigidbody>()->Velocity().y, -10 * 10 * kDt, 1e-4f);
  EXPECT_EQ(floating.GetTransform().Position().y, 10.0f);
  EXPECT_EQ(pusher.GetTransform().Position().y, 10.0f);

  // One step has to cover the whole metre, which amounts to 50 m/s.
  kin.MovePosition(Vec3(-5, 10, 1));
  Steps(1);
  EXPECT_NEAR(pusher.GetTransform().Position().z, 1.0f, 1e-5f);
}

TEST_F(BodyTest, BodyFollowsItsObjectAndTheObjectFollowsTheBody) {
  GameObject& o = Box("Car", Vec3(0));
  Rigidbody& rb = Body(o);
  rb.Velocity(Vec3(0, 0, 10));
  Steps(10);
  EXPECT_NEAR(o.GetTransform().Position().z, 2.0f, 1e-4f);
  // Re-placed by the game: the body jumps with it and keeps its velocity.
  o.GetTransform().Position(Vec3(3, 0, 150));
  // No step has run since the transform was written, so the body must report the new place at
  // once.
  EXPECT_EQ(rb.Position(), Vec3(3, 0, 150));
  Steps(1);
  // One more step at 10 m/s adds 0.2 m to z 150.
  EXPECT_NEAR(o.GetTransform().Position().z, 150.2f, 1e-3f);
  EXPECT_FLOAT_EQ(rb.Velocity().z, 10.0f);

  // The turn must show without a step, since the relative force relies on it: the body's +z now
  // points along (sin 30°, 0, cos 30°), so 1 m/s forward adds 0.5 m/s to x.
  rb.MoveRotation(Euler(0, 30, 0));
  EXPECT_NEAR(o.GetTransform().EulerAngles().y, 30.0f, 1e-3f);
  rb.AddRelativeForce(Vec3(0, 0, 1), ForceMode::VelocityChange);
  EXPECT_NEAR(rb.Velocity().x, std::sin(glm::radians(30.0f)), 1e-5f);
}

TEST_F(BodyTest, ForceAtPositionAndTorqueTurnTheBody) {
  GameObject& o = Box("Car", Vec3(0));
  Rigidbody& rb = Body(o);
  // At mass 1 the impulse adds 1 m/s wherever it is applied. The lever arm adds the spin: (0.5, 0,
  // 0) x (0, 0, 1) = (0, -0.5, 0), hence the negative y below.
  rb.AddForceAtPosition(Vec3(0, 0, 1), Vec3(0.5f, 0, 0), ForceMode::Impulse);
  EXPECT_NEAR(rb.Velocity().z, 1.0f, 1e-5f);
  EXPECT_LT(rb.AngularVelocity().y, 0.0f);  // pushing +z at +x turns toward -x
  rb.AngularVelocity(Vec3(0));
  rb.MaxAngularVelocity(2.5f);
  // Asks for far more than the limit of 2.5 set above, so the length after the step must equal the
  // limit.
  rb.AddTorque(Vec3(0, 100, 0), ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(glm::length(rb.AngularVelocity()), 2.5f, 1e-4f);
}

}  // namespace
