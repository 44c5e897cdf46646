/*
 * Checks the camera that trails the player's car, its booster and hit shakes, and the effects
 * component on the car that switches particles, sound and shake with the power-ups. The first
 * fixture builds a camera and a controller that is disabled, so the tests turn power-ups on and
 * off by writing its lifetimes directly. The second adds a car with PlayerFx, which then starts
 * and stops the booster shake on the camera by itself; without it the tests call the shake methods
 * by hand. Expected blends are worked out in frames of 1/60 s against a fade of 0.5 s, or 30
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/endless/GameplayController.h"
#include "game/endless/PlayerFollowCamera.h"
#include "game/endless/PlayerFx.h"
#include "packages/pool/ObjectPool.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using packages::shake::ShakeState;

namespace {

class PlayerFollowCameraTest : public testing_support::EngineTest {
 protected:
  PlayerFollowCameraTest() {
    GameObject& runObject = GameObject::Create("GameplayController");
    // The object stays inactive until the controller is disabled, so the controller is never both
    // active and enabled.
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

// The player car with its effects, the booster's carrying its sound.
class PlayerFxTest : public PlayerFollowCameraTest {
 protected:
  PlayerFxTest() {
    GameObject& car = SpawnCar(Vec3(0));
    fx = &car.AddComponent<PlayerFx>();
    fx->magnetActiveFx = &Effect(car, "MagnetFx");
    ParticleSystem& boost = Effect(car, "BoostFx");
    sound = &boost.GetGameObject().AddComponent<AudioSource>();
    sound->PlayOnAwake(false);
    sound->Loop(true);
    sound->Clip(AudioClip::Create("boost", std::vector<float>(100, 0.1f), 100));
    fx->boostActiveFx = &boost;
  }
  static ParticleSystem& Effect(GameObject& car, const char* name) {
    auto& particles = GameObject::Create(name, &car).AddComponent<ParticleSystem>();
    // Nothing plays on its own here, so a playing effect in a test must have been started by
    // PlayerFx. The same goes for the booster sound above.
    particles.PlayOnAwake(false);
    particles.Loop(true);
    return particles;
  }
  PlayerFx* fx = nullptr;
  AudioSource* sound = nullptr;
};

}  // namespace

TEST_F(PlayerFollowCameraTest, WaitsForACarThenFollowsItAtItsOwnStartingX) {
  Step(3);
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 10, -50));
  GameObject& car = SpawnCar(Vec3(-3.5f, 0.5f, 20));
  Step();  // the frame that finds the car does nothing else
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 10, -50));
  Step();
  // The height is the car's 0.5 plus 4 and the depth is its 20 minus 9, while x stays at the
  // camera's own 1.5. When the car moves to x 3.5 and z 40, only z changes, to 31.
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 4.5f, 11));
  car.GetTransform().Position(Vec3(3.5f, 0.5f, 40));  // a lane change and some road
  Step();
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 4.5f, 31));
  const Vec3 forward = follow->GetTransform().Forward();
  // Although yawAngle is 12, the view has no sideways turn and just tilts down.
  EXPECT_NEAR(forward.x, 0, 1e-5);
  EXPECT_LT(forward.y, 0);  // looking down
  DestroyImmediate(car);
  Step(3);
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 4.5f, 31)) << "no car: no move";
  SpawnCar(Vec3(0, 0.5f, 100));
  // One frame finds the new car and the next one follows it, to 100 - 9 = 91.
  Step(2);
  EXPECT_EQ(follow->GetTransform().Position(), Vec3(1.5f, 4.5f, 91));
}

TEST_F(PlayerFollowCameraTest, BoosterWidensTheViewAndShakesOnceUntilItEnds) {
  SpawnCar(Vec3(0));
  Step(2);
  run->boosterLifeTime = 10;
  Step();
  // One frame closes 0.5/60 of the 20 degree gap between minFov and maxFov, giving about 60.167.
  EXPECT_NEAR(camera->FieldOfView(), 60 + 20 * (0.5f / 60), 1e-4);
  follow->StartCameraShakeSustained();
  auto* shake = follow->_shakerInstance;
  ASSERT_NE(shake, nullptr);
  EXPECT_EQ(shake->Parameters().type, packages::shake::ShakeType::Sustained);
  EXPECT_FLOAT_EQ(shake->Parameters().strength, 0.1f);
  follow->StartCameraShakeSustained();
  EXPECT_EQ(follow->_shakerInstance, shake) << "started only once per booster period";
  StepSeconds(0.25f);
  // A quarter second is half of the fade. The tolerance of 0.05 allows for one frame more or less,
  // which is worth about 0.033.
  EXPECT_NEAR(shake->Blend(), 0.5f, 0.05f);  // fading in over 0.5 s
  run->boosterLifeTime = 0;
  const float widest = camera->FieldOfView();
  // This car has no PlayerFx, so ending the booster does not stop the shake; the test has to.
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
  // A sustained shake would be at about 0.03 after one frame, so this shows that a hit does not
  // fade in.
  EXPECT_GT(follow->_shakerInstance->Blend(), 0.8f);
}

TEST_F(PlayerFollowCameraTest, HitsOneAfterAnotherKeepASingleShake) {
  for (int hit = 0; hit < 5; ++hit) {
    follow->ShakeOneTime();
    Step();
    EXPECT_GT(follow->_shakerInstance->Blend(), 0.8f) << "hit " << hit;
    // Each hit comes after the last shake has stopped, and stopped shakes stay registered. The
    // count must hold at 1 rather than grow with the hits.
    EXPECT_EQ(follow->_shaker->Shakes().size(), 1u) << "hit " << hit;
    StepSeconds(0.5f);
    EXPECT_TRUE(follow->_shakerInstance->IsStopped()) << "hit " << hit;
  }
}

TEST_F(PlayerFollowCameraTest, BoostersOneAfterAnotherKeepASingleShake) {
  for (int booster = 0; booster < 5; ++booster) {
    follow->StartCameraShakeSustained();
    // Slightly longer than the 0.5 s fade, so the shake is fully in here and fully out after the
    // same wait below.
    StepSeconds(0.6f);
    EXPECT_GT(follow->_shakerInstance->Blend(), 0.9f) << "booster " << booster;
    EXPECT_EQ(follow->_shaker->Shakes().size(), 1u) << "booster " << booster;
    follow->StopCameraShake();
    StepSeconds(0.6f);
    EXPECT_TRUE(follow->_shakerInstance->IsStopped()) << "booster " << booster;
  }
}

TEST_F(PlayerFxTest, EffectsSoundAndBoosterShakeFollowThePowerUps) {
  Step(2);
  run->magnetLifeTime = 5;
  run->boosterLifeTime = 5;
  Step();
  EXPECT_TRUE(fx->magnetActiveFx->IsPlaying());
  EXPECT_TRUE(fx->boostActiveFx->IsPlaying());
  EXPECT_TRUE(sound->IsPlayingClip());
  auto* shake = follow->_shakerInstance;
  ASSERT_NE(shake, nullptr);
  EXPECT_EQ(shake->Parameters().type, packages::shake::ShakeType::Sustained);
  Step(30);  // 0.5 s fade-in done
  // Thirty frames of 1/60 s complete the fade, so the blend is exactly 1.
  EXPECT_EQ(shake->Blend(), 1);
  EXPECT_EQ(follow->_shaker->Shakes().size(), 1u) << "one booster shake per booster period";
  run->magnetLifeTime = 0;
  run->boosterLifeTime = 0;
  Step();
  EXPECT_FALSE(fx->magnetActiveFx->IsPlaying());
  EXPECT_FALSE(fx->boostActiveFx->IsPlaying());
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FALSE(follow->shakeInProcess);
  StepSeconds(0.25f);
  // The frame that ended the booster already counts as the first of the fade, and 0.25 s adds 15
  // more: 16 of 30 frames are gone, leaving about 0.467.
  EXPECT_NEAR(shake->Blend(), 1 - 16.0f / 30, 1e-3);  // fading out over 0.5 s
  StepSeconds(0.3f);
  EXPECT_TRUE(shake->IsStopped());
  EXPECT_EQ(follow->RunningShake(), shake) << "kept registered";
}

TEST_F(PlayerFxTest, AHitShakeWithoutBoosterIsTurnedIntoAHalfSecondFadeOut) {
  Step(2);
  // The car here carries PlayerFx, which stops the shake on the next frame because no booster is
  // running. One of 30 fade frames is then gone, leaving about 0.967.
  follow->ShakeOneTime();
  auto* shake = follow->_shakerInstance;
  Step();
  // Left alone it would hold full strength this frame and be gone 0.1 s later.
  EXPECT_NEAR(shake->Blend(), 1 - 1.0f / 30, 1e-3);
  StepSeconds(0.2f);
  EXPECT_FALSE(shake->IsStopped());
  // The frames add up to 1 + 12 + 21 = 34, past the 30 of the fade, whereas the check before this
  // stood at 13.
  StepSeconds(0.35f);
  EXPECT_TRUE(shake->IsStopped());
}

TEST_F(PlayerFxTest, ExplosionComesFromTheEffectsPoolUnrotated) {
  auto boom = std::make_shared<Prefab>();
  boom->name = "Boom";
  // A turn that must not show up on the spawned object, which is expected to have the identity
  // rotation.
  boom->rotation = Euler(0, 90, 0);
  fx->trafficHitExplosionEffect = boom;
  fx->SpawnExplosionEffect(Vec3(1, 2, 3));
  const packages::pool::SpawnPool* pool = packages::pool::PoolManager::Find("Effects");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->SpawnedCount(), 1);
  const GameObject* spawned = GameObject::Find("Boom");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->GetTransform().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(spawned->GetTransform().Rotation(), Identity());
}
