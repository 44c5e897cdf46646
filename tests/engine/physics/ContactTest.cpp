/*
 * Checks what collision callbacks report: the direction of the normals, who the other side is, a
 * single entry for a lasting touch, and silence between ignored layers. Recorders attached to the
 * boxes collect the callbacks while the scene is stepped, and the assertions read them afterwards.
 * The determinism test does without the fixture, because it needs two engines, one after the
 * other, whose final poses it compares.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_testing;

namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, NormalPointsFromTheOtherBodyTowardTheReceiver) {
  // The rear car's box sits on a child of its body, as on a car template.
  GameObject& rear = GameObject::Create("Rear");
  Rigidbody& rearBody = Body(rear);
  // The collider and the body sit on different objects, so one contact has two receivers on this
  // side, and both must hear it once.
  GameObject& rearShell = Box("RearShell", Vec3(0), Vec3(1), &rear);
  GameObject& front = Box("Front", Vec3(0, 0, 3));
  Body(front);
  auto& onRear = rear.AddComponent<Recorder>();
  auto& onRearShell = rearShell.AddComponent<Recorder>();
  auto& onFront = front.AddComponent<Recorder>();
  // The facing sides are at z 0.5 and 2.5. The 2 m gap closes in 0.2 s, or 10 steps, well within
  // the 30 run below.
  rearBody.Velocity(Vec3(0, 0, 10));

  Steps(30);

  ASSERT_EQ(onRear.contacts.size(), 1u);
  ASSERT_EQ(onRearShell.contacts.size(), 1u);
  ASSERT_EQ(onFront.contacts.size(), 1u);
  const auto& seenByRear = onRear.contacts[0];
  EXPECT_EQ(seenByRear.other, "Front");
  EXPECT_TRUE(seenByRear.otherHasBody);
  ASSERT_FALSE(seenByRear.points.empty());
  // The front box lies toward +z, so a normal pointing at the rear receiver has z near -1, and the
  // front box sees the opposite sign.
  for (const ContactPoint& p : seenByRear.points) EXPECT_LT(p.normal.z, -0.99f);
  const auto& seenByFront = onFront.contacts[0];
  // The other side is named after the object that holds the collider, while the root is the parent
  // that carries the body.
  EXPECT_EQ(seenByFront.other, "RearShell");
  EXPECT_EQ(seenByFront.root, "Rear");
  for (const ContactPoint& p : seenByFront.points) EXPECT_GT(p.normal.z, 0.99f);
  // The push went forward.
  EXPECT_GT(front.GetComponent<Rigidbody>()->Velocity().z, 1.0f);
}

TEST_F(ContactTest, RestingContactEntersOnceAndStaticGroundHasNoBody) {
  Physics::Gravity(Vec3(0, -9.81f, 0));
  GameObject& road = Box("Road", Vec3(0, -0.5f, 0), Vec3(20, 1, 200));
  GameObject& car = Box("Car", Vec3(0, 2, 0));
  Body(car, 1200);
  auto& onCar = car.AddComponent<Recorder>();
  auto& onRoad = road.AddComponent<Recorder>();
  // The box drops 1.5 m in about 0.55 s and then rests for over two seconds, so a single entry
  // shows that resting does not enter again.
  Steps(150);
  ASSERT_EQ(onCar.contacts.size(), 1u);
  EXPECT_FALSE(onCar.contacts[0].otherHasBody);
  EXPECT_GT(onCar.contacts[0].points[0].normal.y, 0.99f);
  ASSERT_EQ(onRoad.contacts.size(), 1u);
  EXPECT_LT(onRoad.contacts[0].points[0].normal.y, -0.99f);
  EXPECT_NEAR(car.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOther) {
  Physics::Gravity(Vec3(0, -9.81f, 0));
  Physics::IgnoreLayerCollision(8, 9);
  // Set as (8, 9) but asked as (9, 8): the order of the pair must not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  GameObject& road = Box("Road", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  road.Layer(9);
  GameObject& ghost = Box("Ghost", Vec3(-3, 2, 0));
  ghost.Layer(8);
  Body(ghost);
  GameObject& solid = Box("Solid", Vec3(3, 2, 0));
  Body(solid);
  auto& onGhost = ghost.AddComponent<Recorder>();
  Steps(100);
  // Two seconds of free fall cover about 19.6 m, so the ghost ends near y -17.6, far past this
  // bound.
  EXPECT_LT(ghost.GetTransform().Position().y, -5.0f);
  EXPECT_TRUE(onGhost.contacts.empty());
  EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.02f);

  // Collisions come back once the pair is allowed again.
  Physics::IgnoreLayerCollision(8, 9, false);
  // By now the ghost is far below the road and falling fast. Without being lifted and stopped it
  // would not meet the road again.
  ghost.GetComponent<Rigidbody>()->Position(Vec3(-3, 2, 0));
  ghost.GetComponent<Rigidbody>()->Velocity(Vec3(0));
  Steps(100);
  EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_EQ(onGhost.contacts.size(), 1u);
}

// A fresh engine per run: the same scene and inputs must land every box in the same place.
std::vector<float> RunPileUp() {
  engine::Engine engine;
  Physics::Gravity(Vec3(0, -9.81f, 0));
  GameObject& road = GameObject::Create("Road");
  road.GetTransform().Position(Vec3(0, -0.5f, 0));
  road.AddComponent<BoxCollider>().Size(Vec3(20, 1, 200));
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 8; ++i) {
    GameObject& b = GameObject::Create("B" + std::to_string(i));
    // The staggered places and speeds make the boxes strike each other unevenly, so a change in
    // contact order would show in the result. Box 7 starts at (2.1, 8.7, 2.8) moving at 3.5 m/s in
    // x.
    b.GetTransform().Position(Vec3(i * 0.3f, 1 + i * 1.1f, i * 0.4f));
    b.AddComponent<BoxCollider>();
    b.AddComponent<Rigidbody>().Velocity(Vec3(0.5f * i, 0, 3));
    boxes.push_back(&b);
  }
  engine.RunFrames(120, 0.02f);
  std::vector<float> out;
  for (GameObject* b : boxes) {
    const Vec3 p = b->GetTransform().Position();
    const Quat q = b->GetTransform().Rotation();
    // Seven floats for a box, in creation order: 56 values that line up between the two runs.
    out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return out;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameRun) {
  engine::LogCapture log;
  const std::vector<float> first = RunPileUp();
  const std::vector<float> second = RunPileUp();
  // Compared without tolerance, because even a rounding difference means that the runs diverged.
  EXPECT_EQ(first, second);
}

}  // namespace
