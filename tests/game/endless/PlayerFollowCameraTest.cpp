#include <gtest/gtest.h>

#include "game/endless/GameplayController.h"
#include "game/endless/PlayerFollowCamera.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using packages::shake::ShakeState;

namespace {

class PlayerFollowCameraTest : public testing_support::EngineTest {
 protected:
  PlayerFollowCameraTest() {
    GameObject& runObject = GameObject::Create("GameplayController");
    runObject.SetActive(false);
    run = &runObject.AddComponent<GameplayController>();
    run->Enabled(false);  // answers the booster question only
    runObject.SetActive(true);
    GameObject& o = GameObject::Create("Main Camera");
    o.GetTransform().Position(Vec3(1.5f, 10, -50));
    camera = &o.AddComponent<Camera>();
    camera->FieldOfView(60);
    o.AddComponent<packages::shake::CameraShaker>();
    follow = &o.AddComponent<PlayerFollowCamera>();
    follow->height = 4;
    follow->distance = 9;
    follow->yawAngle = 12;
    follow->minFov = 60;
    follow->maxFov = 80;
  }
  GameObject& SpawnCar(const Vec3& at) {
    GameObject& car = GameObject::Create("Car");
    car.Tag("Player");
    car.GetTransform().Position(at);
    return car;
  }
  GameplayController* run = nullptr;
  Camera* camera = nullptr;
  PlayerFollowCamera* follow = nullptr;
};

}  // namespace

TEST_F(PlayerFollowCameraTest, WaitsForACarThenFollowsItAtItsOwnStartingX) {
  Step(3);
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 10, -50));
  GameObject& car = SpawnCar(Vec3(-3.5f, 0.5f, 20));
  Step();  // the frame that finds the car does nothing else
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 10, -50));
  Step();
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 4.5f, 11));
  car.GetTransform().Position(Vec3(3.5f, 0.5f, 40));  // a lane change and some road
  Step();
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 4.5f, 31));
  const Vec3 forward = follow->GetTransform().Forward();
  EXPECT_NEAR(forward.x, 0, 1e-5);
  EXPECT_LT(forward.y, 0);  // looking down
}

TEST_F(PlayerFollowCameraTest, BoosterWidensTheViewAndShakesOnceUntilItEnds) {
  SpawnCar(Vec3(0));
  Step(2);
  run->boosterLifeTime = 10;
  Step();
  EXPECT_NEAR(camera->FieldOfView(), 60 + 20 * (0.5f / 60), 1e-4);
  follow->StartCameraShakeSustained();
  auto* shake = follow->_shakerInstance;
  ASSERT_NE(shake, nullptr);
  EXPECT_EQ(shake->Parameters().type, packages::shake::ShakeType::Sustained);
  EXPECT_FLOAT_EQ(shake->Parameters().strength, 0.1f);
  follow->StartCameraShakeSustained();
  EXPECT_EQ(follow->_shakerInstance, shake) << "started only once per booster period";
  StepSeconds(0.25f);
  EXPECT_NEAR(shake->Blend(), 0.5f, 0.05f);  // fading in over 0.5 s
  run->boosterLifeTime = 0;
  const float widest = camera->FieldOfView();
  follow->StopCameraShake();
  EXPECT_FALSE(follow->shakeInProcess);
  EXPECT_EQ(shake->State(), ShakeState::FadingOut);
  StepSeconds(0.6f);
  EXPECT_EQ(follow->RunningShake(), shake) << "a stopped shake stays registered";
  EXPECT_LT(camera->FieldOfView(), widest);  // easing back toward minFov
}

TEST_F(PlayerFollowCameraTest, HitShakeStartsAtFullStrength) {
  follow->ShakeOneTime();
  ASSERT_NE(follow->_shakerInstance, nullptr);
  EXPECT_EQ(follow->_shakerInstance->Parameters().type, packages::shake::ShakeType::OneShot);
  EXPECT_FLOAT_EQ(follow->_shakerInstance->Parameters().roughness, 50);
  EXPECT_FALSE(follow->shakeInProcess);
  Step();
  EXPECT_GT(follow->_shakerInstance->Blend(), 0.8f);
}
