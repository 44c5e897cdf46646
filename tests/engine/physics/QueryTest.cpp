/*
 * Checks raycasts, the world bounds of colliders and the mapping between layer names and masks.
 * The rays are sent along +z at boxes in known places, so the expected distances can be worked out
 * by hand. Several tests query without running a step first, because a query has to see transforms
 * as they are now. Whether queries hit triggers is a global setting, which the test that changes
 * it puts back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

using namespace physics_testing;

namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastHitsOnlyMaskedLayers) {
  GameObject& near = Box("Near", Vec3(0, 0, 5));
  near.Layer(8);
  GameObject& mid = Box("Mid", Vec3(0, 0, 10));
  mid.Layer(9);
  Body(mid);
  GameObject& far = Box("Far", Vec3(0, 0, 15));

  struct Case {
    int mask;
    const char* expected;  // null: nothing hit
    float distance;
  } cases[] = {{Physics::kAllLayers, "Near", 4.5f},
               {1 << 9, "Mid", 9.5f},
               {1 << 0, "Far", 14.5f},
               {(1 << 9) | (1 << 0), "Mid", 9.5f},
               {1 << 3, nullptr, 0}};
  for (const Case& c : cases) {
    RaycastHit hit;
    // The direction has length 2, yet distances must come back in metres: the near box's face is
    // at 5 - 0.5 = 4.5, not 2.25.
    const bool found = Physics::Raycast(Vec3(0), Vec3(0, 0, 2), 100, &hit, c.mask);
    ASSERT_EQ(found, c.expected != nullptr) << c.mask;
    if (!found) continue;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    // Of the three boxes only the middle one was given a body.
    EXPECT_EQ(hit.rigidbody != nullptr, std::string(c.expected) == "Mid");
  }
  // A reach of 4 m stops short of the face at 4.5.
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 4, nullptr));
  // A direction of zero length describes no ray, so nothing is hit.
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), 100, nullptr));
  (void)far;
}

TEST_F(QueryTest, RaycastSeesObjectsMovedSinceTheLastStep) {
  GameObject& wall = Box("Wall", Vec3(0, 0, 5));
  Steps(1);
  wall.GetTransform().Position(Vec3(0, 0, 50));
  RaycastHit hit;
  // A query against the pose of the last step would report 4.5 here.
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 100, &hit));
  EXPECT_NEAR(hit.distance, 49.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastSeesATriggerCarriedByAMovingBodyWhereTheStepLeftIt) {
  // A traffic car with its look-ahead volume on a layer of its own, driving along x.
  GameObject& car = Box("Car", Vec3(0, 0, 10));
  car.Layer(9);
  Rigidbody& body = Body(car);
  // Covers z 12 to 16, behind the car's box at 9.5 to 10.5 as seen from the ray's start, so the
  // car wins when the mask allows both.
  GameObject& volume = Box("Volume", Vec3(0, 0, 14), Vec3(1, 1, 4), &car);
  volume.Layer(12);
  ColliderOf(volume).IsTrigger(true);
  // 2 m a step, more than the volume's width: a box left where the step found it would miss.
  body.Velocity(Vec3(100, 0, 0));
  struct Case {
    int mask;
    bool hitTriggers;
    const char* expected;  // null: nothing hit
  } cases[] = {{1 << 12, true, "Volume"},
               {(1 << 12) | (1 << 9), true, "Car"},
               {1 << 12, false, nullptr},
               {1 << 9, true, "Car"}};
  // The rounds run 1, 2 and 3 steps, which puts the car at x 2, 6 and 12. The ray follows it
  // there.
  for (int round = 0; round < 3; ++round) {
    Steps(round + 1);
    const float x = volume.GetTransform().Position().x;
    ASSERT_GT(x, 1.5f);
    for (const Case& c : cases) {
      // A global switch, so it is set anew for the case at hand.
      Physics::QueriesHitTriggers(c.hitTriggers);
      RaycastHit hit;
      const bool found = Physics::Raycast(Vec3(x, 0, 0), Vec3(0, 0, 1), 100, &hit, c.mask);
      ASSERT_EQ(found, c.expected != nullptr) << round << " " << c.mask;
      if (found) EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected) << round;
    }
  }
  Physics::QueriesHitTriggers(true);
}

TEST_F(QueryTest, RaycastMeetsTurnedBoxesExactlyAndPassesOutOfTheBoxItStartsIn) {
  GameObject& start = Box("Start", Vec3(0), Vec3(2));
  // 2 m deep, turned 45 degrees about y: the ray along z meets its edge at 10 - sqrt(2).
  GameObject& turned = Box("Turned", Vec3(0, 0, 10), Vec3(2));
  turned.GetTransform().Rotation(Euler(0, 45, 0));
  GameObject& body = Box("Body", Vec3(0, 0, 20), Vec3(2));
  Body(body);
  body.GetTransform().Rotation(Euler(0, 30, 0));
  // The first ray starts inside a box that covers z -1 to 1. It must ignore that box and meet the
  // turned one at 10 - 1.414, which is 8.086 m away. The second starts outside and meets the same
  // box at z -1. In the third, the face lies 1 m from the centre but 1 / cos 30° = 1.155 m along
  // the ray, leaving 3.845 m.
  struct Case {
    Vec3 origin;
    int mask;
    const char* expected;
    float distance;
  } cases[] = {
      {Vec3(0, 0, 0.5f), Physics::kAllLayers, "Turned", 9.5f - std::sqrt(2.0f)},
      {Vec3(0, 0, -5), Physics::kAllLayers, "Start", 4},
      // A body's box facing the ray with a face turned 30 degrees away.
      {Vec3(0, 0, 15), Physics::kAllLayers, "Body", 5 - 1 / std::cos(glm::radians(30.0f))}};
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, Vec3(0, 0, 1), 100, &hit, c.mask)) << c.expected;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.expected;
  }
  (void)start;
}

TEST_F(QueryTest, CompoundChildrenAreHitByTheirOwnLayer) {
  GameObject& car = GameObject::Create("Car");
  Body(car);
  GameObject& cabin = Box("Cabin", Vec3(0, 0, 5), Vec3(1), &car);
  cabin.Layer(10);
  GameObject& bumper = Box("Bumper", Vec3(0, 0, 8), Vec3(1), &car);
  bumper.Layer(11);
  RaycastHit hit;
  // The cabin stands nearer but on layer 10, so the ray has to pass it although both boxes belong
  // to one body.
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 100, &hit, 1 << 11));
  EXPECT_EQ(hit.collider, &ColliderOf(bumper));
  EXPECT_EQ(hit.rigidbody, car.GetComponent<Rigidbody>());
}

TEST_F(QueryTest, WorldBoundsOfAScaledTurnedBox) {
  GameObject& o = Box("Box", Vec3(1, 2, 3), Vec3(2, 1, 4));
  ColliderOf(o).Center(Vec3(0, 0, 1));
  o.GetTransform().LocalScale(Vec3(2));
  o.GetTransform().Rotation(Euler(0, 90, 0));
  const Bounds b = ColliderOf(o).WorldBounds();
  // Local +z turns to +x: the 4 m length (8 scaled) lies along x, the centre moves 2 m in x.
  EXPECT_NEAR(b.center.x, 3, 1e-4f);
  EXPECT_NEAR(b.center.z, 3, 1e-4f);
  // Half of the size (2, 1, 4), doubled by the scale, is (2, 1, 4) again; the quarter turn then
  // swaps x and z.
  EXPECT_NEAR(b.extents.x, 4, 1e-4f);
  EXPECT_NEAR(b.extents.y, 1, 1e-4f);
  EXPECT_NEAR(b.extents.z, 2, 1e-4f);
  // A point exactly on the corner counts as inside.
  EXPECT_TRUE(b.Contains(b.Max()));
  // Only x lies outside and is clamped to 3 + 4 = 7.
  EXPECT_EQ(b.ClosestPoint(Vec3(100, 2, 3)), Vec3(7, 2, 3));
}

TEST_F(QueryTest, LayerNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  LayerMask::SetLayerName(12, "TrafficCarVolume");
  EXPECT_EQ(LayerMask::NameToLayer("TrafficCarVolume"), 12);
  // The unknown name must add no bit; its -1 would be no valid shift count. The expected mask is 1
  // + 4096 = 4097.
  EXPECT_EQ(LayerMask::GetMask({"Default", "TrafficCarVolume", "NoSuchLayer"}), 1 | (1 << 12));
  // Layer 40 has no bit in a 32-bit mask, so the call is expected to log one warning.
  LayerMask::SetLayerName(40, "Out");
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

}  // namespace
