/*
 * Runs the nitro and coin hub of a race against a test car with real physics. Drive() sets the
 * car's speed, the button or automatic boost is started, and after some frames the tests compare
 * speed, tank, flames, trail and sound. Whether nitro is on lives in a static flag shared by all
 * hubs, so several tests are about that flag being cleared at the right time. The last test covers
 * VehicleNitro, a separate component with its own speed cap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/ClipLibrary.h"
#include "game/levels/commonScript.h"
#include "game/levels/internal/VehicleNitro.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;

class commonScriptTest : public level_testing::LevelTest {
 protected:
  commonScriptTest() {
    // The flag is static and outlives the hub, so it is cleared here and in the destructor. A
    // boost left on by one test would otherwise leak into the next.
    commonScript::isNitroUsed = false;
    car = &PlayerCar();
    auto& o = engine::GameObject::Create("commonScript");
    hub = &o.AddComponent<commonScript>();
    hub->currentPlayer = &car->GetGameObject();
    hub->nitrobutton = &engine::GameObject::Create("NitroBtn").AddComponent<engine::Button>();
    hub->NoseAudioSource =
        &engine::GameObject::Create("NoseAudioSource").AddComponent<engine::AudioSource>();
    hub->NoseAudioSource->Clip(ClipLibrary::Get("engine"));
    hub->CoinCollectText =
        &engine::GameObject::Create("CoinCollectText").AddComponent<engine::Text>();
    flames = &engine::GameObject::Create("Flames").AddComponent<engine::ParticleSystem>();
    flames->PlayOnAwake(false);
    hub->nitroparticles = {flames};
    hub->trailFx = &engine::GameObject::Create("Trail");
    hub->trailFx->SetActive(false);
    // The references above must be set before the first frame runs. The first test requires the
    // hub to be Initialized by the end of this wait, and a hub created later gets the same one.
    StepSeconds(2.1f);
  }
  ~commonScriptTest() override { commonScript::isNitroUsed = false; }
  void Drive(float metresPerSecond) {
    // Speed is set along the car's own forward axis, so a negative value makes it roll backwards.
    car->Body()->Velocity(car->GetTransform().Forward() * metresPerSecond);
  }

  level_testing::TestRaceCar* car;
  commonScript* hub;
  engine::ParticleSystem* flames;
};

TEST_F(commonScriptTest, TheButtonBoostsOnlyACarRollingForward) {
  ASSERT_TRUE(hub->Initialized);
  EXPECT_FLOAT_EQ(hub->maxNoseVelocity, car->MaxNitroSpeed());
  Drive(-5);
  hub->onNitroButtonDown();
  EXPECT_FALSE(commonScript::isNitroUsed);

  Drive(10);
  hub->onNitroButtonDown();
  EXPECT_TRUE(commonScript::isNitroUsed);
  // A held button loops its sound, while an automatic boost plays it once.
  EXPECT_TRUE(hub->NoseAudioSource->Loop());
  EXPECT_TRUE(hub->NoseAudioSource->IsPlaying());
  Step(1);
  EXPECT_GT(glm::length(car->Body()->Velocity()), 10.0f);
  EXPECT_LT(hub->totalBoostAmount, 50.0f);
  EXPECT_TRUE(flames->IsPlaying());
  EXPECT_TRUE(hub->trailFx->ActiveSelf());

  hub->onNitroButtonUp();
  EXPECT_FALSE(commonScript::isNitroUsed);
  EXPECT_FALSE(hub->NoseAudioSource->IsPlaying());
  EXPECT_FALSE(hub->trailFx->ActiveSelf());
}

TEST_F(commonScriptTest, BelowTwoMetresPerSecondTheEffectsAreCutWhileNitroStaysOn) {
  Drive(10);
  hub->onNitroButtonDown();
  Step(1);
  // Nitro is still on, so without this the boost could push the car back above two metres per
  // second before the effects are checked.
  car->Body()->Constraints(engine::RigidbodyConstraints::FreezePosition);
  Drive(0);
  Step(1);
  EXPECT_TRUE(commonScript::isNitroUsed);
  EXPECT_FALSE(flames->IsPlaying());
  EXPECT_FALSE(hub->trailFx->ActiveSelf());
}

TEST_F(commonScriptTest, PickupsKeepTheAmountWithinAHundred) {
  hub->totalBoostAmount = 95;
  hub->refillNitroAmount();
  EXPECT_FLOAT_EQ(hub->totalBoostAmount, 100.0f);
  // 70 + 50 would be 120, so the amount is cut to 100. The pickup above is cut in the same way
  // from 95.
  hub->totalBoostAmount = 70;
  hub->AddBoost(50);
  EXPECT_FLOAT_EQ(hub->totalBoostAmount, 100.0f);
}

TEST_F(commonScriptTest, AnAutomaticBoostRunsUntilTheButtonIsReleased) {
  Drive(15);
  hub->AutoNitro();
  EXPECT_FALSE(hub->NoseAudioSource->Loop());
  EXPECT_TRUE(hub->NoseAudioSource->IsPlaying());
  StepSeconds(0.5f);
  EXPECT_TRUE(commonScript::isNitroUsed);
  EXPECT_GT(glm::length(car->Body()->Velocity()), 15.0f);
  // An automatic boost has no press of its own to release. A press and release of the button ends
  // it too.
  hub->onNitroButtonDown();
  hub->onNitroButtonUp();
  EXPECT_FALSE(commonScript::isNitroUsed);
}

TEST_F(commonScriptTest, NitroLeftOnEndsWithTheRace) {
  for (bool automatic : {false, true}) {
    Drive(10);
    if (automatic)
      hub->AutoNitro();
    else
      hub->onNitroButtonDown();
    ASSERT_TRUE(commonScript::isNitroUsed);
    // The hub is destroyed with nitro still on, as when a race scene goes away. Its removal must
    // clear both the instance and the flag.
    engine::DestroyImmediate(hub->GetGameObject());
    EXPECT_EQ(commonScript::instance(), nullptr);
    EXPECT_FALSE(commonScript::isNitroUsed) << (automatic ? "automatic" : "button");
    commonScript::isNitroUsed = true;  // even if something switched it on in between
    auto& next = engine::GameObject::Create("NextRace").AddComponent<commonScript>();
    next.currentPlayer = &car->GetGameObject();
    Step(1);
    EXPECT_EQ(commonScript::instance(), &next);
    EXPECT_FALSE(commonScript::isNitroUsed) << (automatic ? "automatic" : "button");
    StepSeconds(2.1f);
    // The second pass runs on the replacement hub, which was given a car but no sound, flames or
    // trail, so AutoNitro must manage without them.
    hub = &next;
  }
}

TEST_F(commonScriptTest, TheAmountLimitsTheBoost) {
  const struct {
    const char* name;
    float amount;
    bool automatic;
    // After a second of nitro: still on, and the speed reached from 10 m/s.
    bool stillOn;
    float fastest;
  } cases[] = {
      {"an empty tank pushes nothing", 0, false, true, 10.01f},
      {"a little nitro runs out in a fifth of a second", 10, false, true, 10 * 1.30f},
      {"an automatic boost ends with the nitro", 10, true, false, 10 * 1.30f},
  };
  for (const auto& c : cases) {
    // The rows share one car and one hub, so flag, tank and speed are all set afresh before each.
    commonScript::isNitroUsed = false;
    hub->totalBoostAmount = c.amount;
    Drive(10);
    if (c.automatic)
      hub->AutoNitro();
    else
      hub->onNitroButtonDown();
    float lowest = c.amount;
    for (int frame = 0; frame < 60; ++frame) {
      Step(1);
      // Tracked every frame because the final value of 0 would not reveal a tank that dipped below
      // zero and was then corrected.
      lowest = std::min(lowest, hub->totalBoostAmount);
    }
    EXPECT_FLOAT_EQ(hub->totalBoostAmount, 0) << c.name;
    EXPECT_GE(lowest, 0) << c.name;
    EXPECT_EQ(commonScript::isNitroUsed, c.stillOn) << c.name;
    EXPECT_LE(glm::length(car->Body()->Velocity()), c.fastest) << c.name;
    EXPECT_FALSE(flames->IsPlaying()) << c.name;
    EXPECT_FALSE(hub->trailFx->ActiveSelf()) << c.name;
    EXPECT_FALSE(hub->NoseAudioSource->IsPlaying()) << c.name;
    hub->onNitroButtonUp();
  }
}

TEST_F(commonScriptTest, AHeldButtonBoostsAgainOnceAPickupRefillsTheTank) {
  hub->totalBoostAmount = 0;
  Drive(10);
  hub->onNitroButtonDown();
  Step(10);
  EXPECT_NEAR(glm::length(car->Body()->Velocity()), 10.0f, 0.01f);
  // The button is not pressed again: the boost, flames and looping sound must come back from the
  // refill alone. The tank then holds less than one pickup, because part of it has already been
  // burnt.
  hub->refillNitroAmount();
  Step(10);
  EXPECT_GT(glm::length(car->Body()->Velocity()), 11.0f);
  EXPECT_LT(hub->totalBoostAmount, hub->pickupFillAmount);
  EXPECT_TRUE(flames->IsPlaying());
  EXPECT_TRUE(hub->NoseAudioSource->IsPlaying());
  EXPECT_TRUE(hub->NoseAudioSource->Loop());
}

TEST_F(commonScriptTest, NothingPushesACarWhoseEngineIsOff) {
  // The countdown holds every engine off; an automatic boost left on must not move the car.
  car->EngineRunning(false);
  hub->totalBoostAmount = 100;
  Drive(10);
  hub->AutoNitro();
  StepSeconds(1);
  EXPECT_NEAR(glm::length(car->Body()->Velocity()), 10.0f, 0.01f);
  // No push also means no use: the tank stays full while the engine is off.
  EXPECT_FLOAT_EQ(hub->totalBoostAmount, 100);
  EXPECT_FALSE(flames->IsPlaying());
  // The boost was not cancelled while it waited, so it takes hold again without another AutoNitro
  // call.
  car->EngineRunning(true);
  Step(5);
  EXPECT_GT(glm::length(car->Body()->Velocity()), 10.5f);
}

TEST_F(commonScriptTest, CoinsCountOneForTheCarsTriggerAndTheirAmountForAScriptedCoin) {
  auto& coin = engine::GameObject::Create("Coin");
  // A plain coin is worth 1 and the scripted one adds its AmountToAdd of 5 to the same count, so
  // the text goes from "1" to "6". Both coins are switched off once collected.
  commonScript::CoinTriggered(coin);
  EXPECT_EQ(GameManager::Instance()->CollectedCoin, 1);
  EXPECT_FALSE(coin.ActiveSelf());
  EXPECT_EQ(hub->CoinCollectText->GetText(), "1");
  auto& scripted = engine::GameObject::Create("BigCoin").AddComponent<collectCoin>();
  scripted.AmountToAdd = 5;
  scripted.CollectCoin();
  EXPECT_EQ(hub->CoinCollectText->GetText(), "6");
  EXPECT_FALSE(scripted.GetGameObject().ActiveSelf());
}

TEST_F(commonScriptTest, VehicleNitroPushesUntilItsSpeedCapAndThenSwitchesOff) {
  auto& nitro = car->GetGameObject().AddComponent<VehicleNitro>();
  nitro.mode = VehicleNitro::Mode::Impulse;
  Step(1);
  nitro.ActivateNitro(3, 1200, 20);
  EXPECT_TRUE(nitro.NOS);
  StepSeconds(1.0f);
  EXPECT_FALSE(nitro.NOS);
  const float speed = glm::length(car->Body()->Velocity());
  // The push stops once the speed has reached the cap of 20, so the car ends slightly above it.
  // The upper bound limits that overshoot.
  EXPECT_GE(speed, 20.0f);
  EXPECT_LT(speed, 22.0f);
  // UseNitro puts its own force of 1000 and cap of 50 in place of the values passed to
  // ActivateNitro.
  nitro.UseNitro();
  EXPECT_FLOAT_EQ(nitro.forceValue, 1000.0f);
  EXPECT_FLOAT_EQ(nitro.maxVelocity, 50.0f);
}

}  // namespace
