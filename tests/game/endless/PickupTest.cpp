/*
 * Checks what pickups do to a run when the player's car touches them: counting bolts and coins,
 * granting booster and magnet time, making a sound and coming back after a delay. Make builds a
 * pickup as a child of a road patch at z 100, so the offsets in the tests are relative to that
 * patch. Contact is made by passing a collider straight to OnTriggerEnter, except in the test
 * where the magnet pulls a coin in and the game takes it by itself. Frames are then stepped by
 * hand, and the results are read from the run's counters and the pickup's own flags.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/endless/Pickup.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace engine;
using endless_testing::EndlessTest;

namespace {

class PickupTest : public EndlessTest {
 protected:
  PickupTest() {
    StartRun();
    patch = &GameObject::Create("Patch");
    patch->GetTransform().Position(Vec3(0, 0, 100));
  }

  Pickup& Make(PickupType type, Vec3 local, float value = 0) {
    // The builder captures type and value by reference, which holds because the prefab is used and
    // dropped within this call.
    Prefab prefab{"Pickup", [&](GameObject& root) {
                    auto& box = root.AddComponent<BoxCollider>();
                    box.IsTrigger(true);
                    auto& p = root.AddComponent<Pickup>();
                    p.pickupType = type;
                    p.pickupValue = value;
                    p.clip = endless_testing::Beep("pickup");
                  }};
    GameObject& o =
        Instantiate(prefab, patch->GetTransform().Position() + local, Identity(), patch);
    return *o.GetComponent<Pickup>();
  }
  Collider& CarCollider() { return *car->GetComponent<Collider>(); }

  GameObject* patch = nullptr;
};

TEST_F(PickupTest, EveryThirdBoltGrantsTheThirdBoltsBoosterTime) {
  // The third value differs from the rest to show whose time is granted. The count goes 1, 2, then
  // back to 0 as the booster is paid out, and the fourth bolt starts a new set at 1.
  const float values[] = {5, 5, 8, 5};
  const int shown[] = {1, 2, 0, 1};
  for (int i = 0; i < 4; ++i) {
    Pickup& bolt = Make(PickupType::BOLT, {0, 0, 10.0f * i}, values[i]);
    bolt.OnTriggerEnter(CarCollider());
    Step();
    EXPECT_EQ(run->boltsCollected, shown[i]) << "bolt " << i;
    EXPECT_EQ(BoltsShown(), shown[i]) << "bolt " << i;
  }
  // Two frames of 1/60 s have run since the grant, one after the third bolt and one after the
  // fourth, leaving about 7.967 of 8 seconds. The maximum does not shrink with them.
  EXPECT_NEAR(run->boosterLifeTime, 8 - 2 / 60.0f, 1e-4);
  EXPECT_FLOAT_EQ(run->maxBoosterLifeTime, 8);
}

TEST_F(PickupTest, CoinCountsOnceHidesAndStillSounds) {
  Pickup& coin = Make(PickupType::COIN, {0, 0, 0});
  coin.OnTriggerEnter(CarCollider());
  EXPECT_EQ(run->earnedCoin, 1);
  EXPECT_TRUE(coin.consumed);
  EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
  // The clip can go on playing although the coin is inactive, because its audio source sits on an
  // object of its own.
  ASSERT_TRUE(coin.audioPlayer);
  EXPECT_TRUE(coin.audioPlayer->IsPlayingClip());
}

TEST_F(PickupTest, SoundObjectGoesWithThePickup) {
  Pickup& coin = Make(PickupType::COIN, {0, 0, 0});
  const Ref<AudioSource> sound = coin.audioPlayer;
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetGameObject().Name(), "Pickup_audioSource");
  // Having no parent, the sound object is not removed along with the patch's children, so the
  // pickup has to destroy it.
  EXPECT_EQ(sound->GetGameObject().Parent(), nullptr);
  Destroy(*patch);
  Step(2);  // it is destroyed from the pickup's own destruction, a frame later
  EXPECT_FALSE(sound);
}

TEST_F(PickupTest, OnlyThePlayersCarTakesPickups) {
  Pickup& coin = Make(PickupType::COIN, {0, 0, 0});
  GameObject& other = GameObject::Create("Traffic");
  other.Tag("Traffic");
  coin.OnTriggerEnter(other.AddComponent<BoxCollider>());
  EXPECT_EQ(run->earnedCoin, 0);
  EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
}

TEST_F(PickupTest, MagnetGrantsTimeAndPullsNearbyCoins) {
  // With the patch at z 100, the magnet lands at z -50, the near coin at 4 and the far coin at 40.
  // The far one must still be at 40 after the pull.
  Pickup& magnet = Make(PickupType::MAGNET, {0, 0, -150}, 6);
  Pickup& near = Make(PickupType::COIN, {0, 0, -96});
  Pickup& far = Make(PickupType::COIN, {0, 0, -60});
  near.attractableWithMagnet = far.attractableWithMagnet = true;
  Step();
  car->currentSpeed = 0.1f;  // a slow pull, so the coin is seen on its way
  magnet.OnTriggerEnter(CarCollider());
  EXPECT_FLOAT_EQ(run->magnetLifeTime, 6);
  const Vec3 start = near.GetTransform().Position();
  Step(3);
  EXPECT_TRUE(near.isMoving);
  EXPECT_EQ(near.GetGameObject().Parent(), nullptr);
  EXPECT_LT(Distance(near.GetTransform().Position(), car->GetTransform().Position()),
            Distance(start, car->GetTransform().Position()));
  EXPECT_FALSE(far.isMoving);
  EXPECT_EQ(far.GetTransform().Position().z, 40);
}

TEST_F(PickupTest, CoinBehindTheCarIsPulledInAndTaken) {
  // This offset puts the coin at z -4.
  Pickup& coin = Make(PickupType::COIN, {0, 0, -104});
  coin.attractableWithMagnet = true;
  Step();
  run->AddMagnetLifeTime(6);
  car->currentSpeed = 50;
  Step();
  EXPECT_TRUE(coin.isMoving);
  Step(3);
  EXPECT_TRUE(coin.consumed);
  EXPECT_EQ(run->earnedCoin, 1);
}

TEST_F(PickupTest, RespawnBringsThePickupBackToItsSpotInThePatch) {
  Pickup& coin = Make(PickupType::COIN, {1, 0, 5});
  coin.respawn = true;
  coin.respawnAfter = 4;
  coin.GetGameObject().SetParent(nullptr, true);  // as if pulled away by the magnet
  coin.GetTransform().Position(Vec3(0, 0, 0));
  coin.OnTriggerEnter(CarCollider());
  // The coin's place is kept relative to the patch: local (1, 0, 5) on a patch now at z 300 gives
  // (1, 0, 305), not the old world position of z 105.
  patch->GetTransform().Position(Vec3(0, 0, 300));  // the ring moved the patch meanwhile
  StepSeconds(3.9f);
  EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
  EXPECT_FALSE(coin.consumed);
  EXPECT_EQ(coin.GetGameObject().Parent(), patch);
  EXPECT_EQ(coin.GetTransform().Position(), Vec3(1, 0, 305));
}

}  // namespace
