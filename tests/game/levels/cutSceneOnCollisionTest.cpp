/*
 * Checks the script on the player's car that turns a hard hit on an opponent into a short camera
 * shot. Most tests hand the script a contact through Hit and then run physics steps, watching the
 * camera pivot move to a side marker while the opponent is lifted and rolled. The remaining ones
 * cover a touch of the road side and the nitro pickups, which reach the script through its trigger
 * handler. Shots end by a delayed reset, so a test that starts a second one has to let the earlier
 * resets run out first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/commonScript.h"
#include "game/levels/cutSceneOnCollision.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;

class cutSceneOnCollisionTest : public level_testing::LevelTest {
 protected:
  cutSceneOnCollisionTest() {
    car = &PlayerCar(Vec3(0, 0, 100));
    auto& cameraRig = engine::GameObject::Create("CameraRig");
    pivot = &engine::GameObject::Create("Pivot", &cameraRig);
    // The shot is given the two markers below but no reference to this pivot; here the tag is what
    // marks it out.
    pivot->Tag("CameraPivot");
    shot = &car->GetGameObject().AddComponent<cutSceneOnCollision>();
    // The markers mirror each other, so the pivot's position alone tells which side a shot took.
    shot->rightpos = &Marker("Right", Vec3(3, 1, 0), engine::Euler(0, -60, 0));
    shot->leftpos = &Marker("Left", Vec3(-3, 1, 0), engine::Euler(0, 60, 0));
    auto sparks = std::make_shared<engine::Prefab>();
    sparks->name = "Sparks";
    sparks->build = [](engine::GameObject& root) {
      // The spawned root gets this name so that a test can look the sparks up in the scene after a
      // hit.
      root.Name("Sparks");
      root.AddComponent<engine::ParticleSystem>().PlayOnAwake(false);
    };
    shot->hitParticles = sparks;
    opponent = &engine::GameObject::Create("Opponent");
    opponent->Tag("Opponent");
    opponent->GetTransform().Position(Vec3(0.5f, 0, 104));
    opponentBox = &opponent->AddComponent<engine::BoxCollider>();
    opponentBox->Size(Vec3(1.8f, 1.2f, 4.2f));
    Step(1);
  }
  // A contact with the opponent at point, the car reporting speedKmh.
  void Hit(float speedKmh, const Vec3& point, engine::GameObject* other = nullptr) {
    car->speedKmh = speedKmh;
    // Runs a frame with the new speed in place before the contact arrives.
    Step(1);
    other = other ? other : opponent;
    contacts[0] = {point, Vec3(0, 0, -1), 0};
    // The collision is built by hand and passed straight to the handler, so the test picks the
    // exact contact point and the two bodies need not meet in the physics world.
    engine::Collision collision;
    collision.collider = other->GetComponent<engine::Collider>();
    collision.gameObject = other;
    collision.root = other;
    // The span only points at the fixture's array, which outlives the call.
    collision.contacts = std::span<const engine::ContactPoint>(contacts.data(), 1);
    shot->OnCollisionEnter(collision);
  }

  level_testing::TestRaceCar* car;
  engine::GameObject* pivot;
  cutSceneOnCollision* shot;
  engine::GameObject* opponent;
  engine::BoxCollider* opponentBox;
  std::array<engine::ContactPoint, 1> contacts{};
};

TEST_F(cutSceneOnCollisionTest, OnlyAFastNearlySquareHitStartsTheShot) {
  struct Case {
    float speed;
    float offsetFromCentre;
    bool starts;
  } cases[] = {
      {100, 0, false}, {101, 0, true}, {150, 1.1f, true}, {150, 1.2f, false}, {150, -1.1f, true}};
  for (const Case& c : cases) {
    // A shot left running by one row would make the next row, which may expect none, read as
    // started.
    shot->istartani = shot->moveright = shot->moveleft = false;
    Hit(c.speed, Vec3(1, 0, 104 - c.offsetFromCentre));
    EXPECT_EQ(shot->istartani, c.starts) << c.speed << " km/h, " << c.offsetFromCentre;
  }
}

TEST_F(cutSceneOnCollisionTest, ARightHitSwingsThePivotRollsTheOpponentAndResetsAfterTheDuration) {
  Hit(150, Vec3(1, 0, 104));
  ASSERT_TRUE(shot->moveright);
  EXPECT_FALSE(shot->moveleft);
  const float heightBefore = opponent->GetTransform().Position().y;
  engine::Engine::Get().RunFrames(1, 0.02f);  // one physics step: t = 50 × 0.02 = 1
  EXPECT_EQ(pivot->GetTransform().LocalPosition(), Vec3(3, 1, 0));
  // Angles read back between 0 and 360, so the right marker's -60 appears as 300.
  EXPECT_NEAR(pivot->GetTransform().LocalEulerAngles().y, 300.0f, 1e-3f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_NEAR(opponent->GetTransform().Position().y, heightBefore + 0.3f, 1e-4f);
  EXPECT_NEAR(opponent->GetTransform().EulerAngles().z, 5.0f, 1e-3f);
  EXPECT_NE(engine::GameObject::Find("Sparks"), nullptr);

  // Just past the 1.5 s after which the shot resets itself; the pivot must then be back at its
  // parent's origin.
  StepSeconds(1.6f);
  EXPECT_FALSE(shot->istartani);
  EXPECT_EQ(pivot->GetTransform().LocalPosition(), Vec3(0));
  EXPECT_EQ(pivot->GetTransform().LocalRotation(), engine::Identity());
}

TEST_F(cutSceneOnCollisionTest, ALeftHitRollsTheOtherWay) {
  Hit(150, Vec3(-1, 0, 104));
  ASSERT_TRUE(shot->moveleft);
  engine::Engine::Get().RunFrames(1, 0.02f);
  // A roll of -5 degrees, read back as 355.
  EXPECT_NEAR(opponent->GetTransform().EulerAngles().z, 355.0f, 1e-3f);
  EXPECT_EQ(pivot->GetTransform().LocalPosition(), Vec3(-3, 1, 0));
}

TEST_F(cutSceneOnCollisionTest, EachShotLiftsAndRollsTheOpponentOnce) {
  const struct {
    const char* side;
    float contactX;
    float rollPerShot;
  } cases[] = {{"right", 1, 5}, {"left", -1, -5}};
  for (const auto& c : cases) {
    // Lift and roll add up over the rounds of one side, so the other side has to start from a
    // level opponent.
    opponent->GetTransform().SetPositionAndRotation(Vec3(0.5f, 0, 104), engine::Identity());
    for (int round = 1; round <= 2; ++round) {
      Hit(150, Vec3(c.contactX, 0, 104));
      ASSERT_TRUE(shot->istartani) << c.side;
      // Every physics step of the shot eases the camera; the opponent moves on the first.
      engine::Engine::Get().RunFrames(40, 0.02f);
      EXPECT_TRUE(shot->istartani) << c.side;
      EXPECT_NEAR(opponent->GetTransform().Position().y, 0.3f * float(round), 1e-4f) << c.side;
      // Brings the angle into -180 to 180, so that two left rolls, read as 350, compare as -10.
      const float roll = std::remainder(opponent->GetTransform().EulerAngles().z, 360.0f);
      EXPECT_NEAR(roll, c.rollPerShot * float(round), 1e-3f) << c.side;
      // Every step of the shot scheduled a reset, 1.5 s on; once the last has gone, the next
      // hit is a new shot.
      StepSeconds(2.5f);
      EXPECT_FALSE(shot->istartani) << c.side;
    }
  }
}

TEST_F(cutSceneOnCollisionTest, TouchingTheRoadSideOnlyRecordsTheContactPoint) {
  auto& wall = engine::GameObject::Create("Wall");
  wall.Tag("RoadSide");
  wall.AddComponent<engine::BoxCollider>();
  Hit(150, Vec3(5, 0.2f, 90), &wall);
  EXPECT_EQ(shot->point1, Vec3(5, 0.2f, 90));
  EXPECT_FALSE(shot->istartani);
}

TEST_F(cutSceneOnCollisionTest, NitroPickupsFillTheHubAndAnAutomaticOneSwitchesNitroOn) {
  // The flag is static and outlives the hub, so it is cleared before the test and again at its
  // end.
  commonScript::isNitroUsed = false;
  auto& hub = engine::GameObject::Create("commonScript").AddComponent<commonScript>();
  Step(1);
  auto pickup = [](const char* tag) -> engine::Collider& {
    auto& o = engine::GameObject::Create(tag);
    o.Tag(tag);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.IsTrigger(true);
    return box;
  };
  // Close enough to full that the pickup would overshoot; the amount has to stop at 100.
  hub.totalBoostAmount = 95;
  engine::Collider& nitro = pickup("NitroTrigger");
  shot->OnTriggerEnter(nitro);
  EXPECT_FLOAT_EQ(hub.totalBoostAmount, 100.0f);
  EXPECT_FALSE(nitro.GetGameObject().ActiveSelf());

  hub.totalBoostAmount = 70;
  engine::Collider& automatic = pickup("AutoNitroTrigger");
  shot->OnTriggerEnter(automatic);
  EXPECT_FLOAT_EQ(hub.totalBoostAmount, 100.0f);
  EXPECT_TRUE(commonScript::isNitroUsed);
  commonScript::isNitroUsed = false;
}

}  // namespace
