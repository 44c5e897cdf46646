/*
 * Checks how the ball loses lives, is put back at its spawn point and ends the run, and how ground
 * balancing redirects a rolling body. The fixture links the ball and the level to each other and
 * steps one frame before a test calls GetDamage.
 */
#include <gtest/gtest.h>

#include "game/levels/MVL_GamePlay.h"
#include "game/levels/internal/BallHealth.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;

class BallHealthTest : public level_testing::LevelTest {
 protected:
  BallHealthTest() {
    level = &engine::GameObject::Create("GamePlay").AddComponent<MVL_GamePlay>();
    level->LostPanel = &engine::GameObject::Create("LostPanel");
    level->LostPanel->SetActive(false);
    ball = &engine::GameObject::Create("Ball").AddComponent<BallHealth>();
    ball->LifeCount = 2;
    level->ballHealth = ball;
    level->PlayerCar = &ball->GetGameObject();
    level->PlayerSpawnPoint = &Marker("Spawn", Vec3(0, 1, 0));
    Step(1);
  }
  MVL_GamePlay* level;
  BallHealth* ball;
};

TEST_F(BallHealthTest, AHitPutsTheBallBackAfterASecondAndHitsWithinThreeSecondsAreIgnored) {
  ball->GetTransform().Position(Vec3(5, 1, 40));
  ball->GetDamage();
  EXPECT_EQ(ball->LifeCount, 1);
  EXPECT_TRUE(level->IsGameFinish);
  // The waits of 0.9 and 0.2 s lie on either side of the one-second delay. The hit at 1.1 s is
  // still ignored, and the one at 3.1 s counts.
  StepSeconds(0.9f);
  EXPECT_EQ(ball->GetTransform().Position(), Vec3(5, 1, 40));
  StepSeconds(0.2f);
  EXPECT_EQ(ball->GetTransform().Position(), Vec3(0, 1, 0));
  EXPECT_FALSE(level->IsGameFinish);
  ball->GetDamage();
  EXPECT_EQ(ball->LifeCount, 1) << "still handling the last hit";
  StepSeconds(2.0f);
  ball->GetDamage();
  EXPECT_EQ(ball->LifeCount, 0);
}

TEST_F(BallHealthTest, TheLastLifeEndsTheRunForGood) {
  // Zero still means one life in play; the run is lost when the count drops to -1.
  ball->LifeCount = 0;
  ball->GetDamage();
  EXPECT_EQ(ball->LifeCount, -1);
  EXPECT_TRUE(level->LostPanel->ActiveSelf()) << "no revive offer: the run ends as lost";
  // Longer than the three seconds in which hits are ignored, so it is the lost run that blocks
  // this one.
  StepSeconds(5.0f);
  ball->GetDamage();
  EXPECT_EQ(ball->LifeCount, -1);
}

TEST_F(BallHealthTest, GroundBalancingStopsTheBodyLeavingTheGroundAndKeepsItsSpeed) {
  engine::Physics::Gravity(Vec3(0));
  auto& ground = engine::GameObject::Create("Ground");
  ground.AddComponent<engine::BoxCollider>().Size(Vec3(100, 1, 100));
  ground.GetTransform().Position(Vec3(0, -0.5f, 0));
  auto& o = engine::GameObject::Create("Rolling");
  o.GetTransform().Position(Vec3(0, 2, 0));
  auto& body = o.AddComponent<engine::Rigidbody>();
  body.UseGravity(false);
  body.Velocity(Vec3(3, 4, 0));
  // The ground's top is at y 0 and the body starts at 2, well beyond this distance. Its velocity
  // (3, 4, 0) is turned level with its length of 5 kept, rather than just losing the upward part.
  o.AddComponent<BallGroundBalancing>().distanceToDetect = 0.5f;
  Step(2);
  EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(body.Velocity()), 5.0f, 1e-3f);
  // Gravity is a global setting, so it is put back for the tests that follow.
  engine::Physics::Gravity(Vec3(0, -9.81f, 0));
}

}  // namespace
