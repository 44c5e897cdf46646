/*
 * Checks how the player's car steers between lanes, gains speed and reacts to contact with
 * traffic. Input is faked by holding keys, and most contacts are built with ContactWith and
 * delivered with Touch, so their normal is known exactly; one test lets the car drive into traffic
 * through physics instead. A HitRecorder on the traffic object notes the directions the car sends
 * it, while the run's allowedHits shows the cost to the player. StartRun comes first in the tests,
 * and allowedHits then stands at 3.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/endless/PlayerFx.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace engine;
using endless_testing::EndlessTest;
using endless_testing::HitRecorder;

namespace {

class PlayerControlTest : public EndlessTest {
 protected:
  // A traffic stand-in: root tagged "Traffic", the receiver on the root, the collider on a child.
  GameObject& Traffic(Vec3 position) {
    GameObject& root = GameObject::Create("TrafficCar");
    root.Tag("Traffic");
    root.GetTransform().Position(position);
    // Recorders are kept in creation order, so receivers[0] belongs to the first traffic object a
    // test makes.
    receivers.push_back(&root.AddComponent<HitRecorder>());
    GameObject& body = GameObject::Create("Body", &root);
    auto& box = body.AddComponent<BoxCollider>();
    box.Size(Vec3(1.8f, 1.5f, 4.5f));
    box.Center(Vec3(0, 0.75f, 0));
    // The child is returned, so a contact made with it reaches the receiver only if the car looks
    // further up the hierarchy than the collider's own object.
    return body;
  }
  Rigidbody& Body() { return *car->GetComponent<Rigidbody>(); }
  std::vector<HitRecorder*> receivers;
};

TEST_F(PlayerControlTest, LateralPushHasTwoBandsAndDamping) {
  struct Case {
    float offset;  // lane x minus car x
    float vx;
    float expected;  // vx after one 0.02 s step
  };
  // In one 0.02 s step an offset of 3 adds 3.6 to the speed, offsets of 0.3 and 0.5 add 0.8, and
  // 0.05 adds nothing. Damping takes off 0.32 per unit of sideways speed, so offset 3 with vx 1
  // gives 1 + 3.6 - 0.32 = 4.28.
  const Case cases[] = {
      {3, 0, 3.6f},      {3, 1, 1 + 3.6f - 0.32f}, {-3, 0, -3.6f},  {0.3f, 0, 0.8f},
      {-0.3f, 0, -0.8f}, {0.05f, 1, 1 - 0.32f},    {0.5f, 0, 0.8f}, {0, -2, -2 + 0.64f},
  };
  StartRun();
  // The physics step is made as long as the frame stepped below, so that one frame stands for one
  // physics step.
  Time::FixedDeltaTime(0.02f);
  for (const Case& c : cases) {
    // The offset is lane x minus car x, so with the lane at 0 the car goes to minus the offset.
    Body().Position(Vec3(-c.offset, 0, 0));  // the target is the middle lane at x = 0
    Body().Velocity(Vec3(c.vx, 0, 0));
    Step(1, 0.02f);
    EXPECT_NEAR(Body().Velocity().x, c.expected, 1e-3) << "offset " << c.offset << " vx " << c.vx;
  }
}

TEST_F(PlayerControlTest, DrivesForwardTowardTopSpeed) {
  StartRun();
  car->currentSpeed = 100;
  StepSeconds(1);
  EXPECT_GT(Body().Velocity().z, 0);
  EXPECT_LE(car->currentSpeed, 100.5f);
  run->AddBoosterLifeTime(5);
  // The higher top speed is set during a frame, not by the grant itself, so a step is needed
  // before reading it.
  Step();
  EXPECT_EQ(car->topSpeed, 150);
  StepSeconds(1);
  EXPECT_GT(car->currentSpeed, 100);
}

TEST_F(PlayerControlTest, BothSignalsInOneFrameSwitchLeftOnly) {
  StartRun();
  Input::SetKeyHeld(Key::LeftArrow, true);
  Input::SetKeyHeld(Key::RightArrow, true);
  Step();
  // The car starts in lane 2. Obeying both keys would end in lane 2 again, and obeying the right
  // one alone would end in lane 3.
  EXPECT_EQ(lanes->CurrentLaneIndex(), 1);
  EXPECT_EQ(car->laneSwitching, LaneSwitching::LEFT);
  EXPECT_EQ(car->laneToGoIn, lanes->totalLanes[1]);
}

TEST_F(PlayerControlTest, SwitchAtTheEdgePlaysNoSkid) {
  StartRun();
  car->skidSound = endless_testing::Beep("skid");
  lanes->currentLane = 0;
  Input::SetKeyHeld(Key::LeftArrow, true);
  Step();
  EXPECT_EQ(lanes->CurrentLaneIndex(), 0);
  EXPECT_EQ(car->sfxPlayer->OneShotsStarted(), 0);
  // Left is released first, so that the next frame carries the right key alone.
  Input::SetKeyHeld(Key::LeftArrow, false);
  Input::SetKeyHeld(Key::RightArrow, true);
  Step();
  EXPECT_EQ(lanes->CurrentLaneIndex(), 1);
  EXPECT_EQ(car->sfxPlayer->OneShotsStarted(), 1);
}

TEST_F(PlayerControlTest, SideOfTheContactDecidesThePush) {
  struct Case {
    Vec3 normal;
    int lane;
    CollisionDirection colDir, push;
    int laneAfter;
  };
  // Sideways normals leave the lane and the speed alone. The two BACK contacts cut the speed from
  // 90 to 30 and move the car one lane inward, from 4 to 3 and from 0 to 1, with the push going
  // the same way as the car.
  const Case cases[] = {
      {{-1, 0, 0}, 2, CollisionDirection::LEFT, CollisionDirection::LEFT, 2},
      {{1, 0, 0}, 2, CollisionDirection::RIGHT, CollisionDirection::RIGHT, 2},
      {{0.3f, 0, -1}, 4, CollisionDirection::BACK, CollisionDirection::LEFT, 3},
      {{0, 0, -1}, 0, CollisionDirection::BACK, CollisionDirection::RIGHT, 1},
  };
  StartRun();
  GameObject& traffic = Traffic({0, 0, 50});
  for (const Case& c : cases) {
    receivers[0]->hits.clear();
    lanes->currentLane = c.lane;
    car->currentSpeed = 90;
    // Clears the wait between reactions. The four contacts come with no time between them, so
    // without this the later ones would send nothing to the receiver.
    car->avoidFrequentCollisionTime = -1;
    auto contact = ContactWith(traffic, c.normal);
    Touch(*car, contact);
    ASSERT_EQ(receivers[0]->hits.size(), 1u);
    EXPECT_EQ(receivers[0]->hits[0].colDir, c.colDir);
    EXPECT_EQ(receivers[0]->hits[0].backForceDir, c.push);
    EXPECT_EQ(lanes->CurrentLaneIndex(), c.laneAfter);
    EXPECT_FLOAT_EQ(car->currentSpeed, c.colDir == CollisionDirection::BACK ? 30 : 90);
  }
  // Four contacts from a start of 3 leave -1.
  EXPECT_EQ(run->allowedHits, -1);
}

TEST_F(PlayerControlTest, FrontContactCostsAHitButPushesNothing) {
  StartRun();
  GameObject& traffic = Traffic({0, 0, -20});
  // The normal is mostly sideways, 0.9 against 0.1, yet the receiver must get nothing. The hit and
  // the vibration still count.
  auto contact = ContactWith(traffic, {0.9f, 0, 0.1f});
  const int vibrations = Application::VibrationCount();
  Touch(*car, contact);
  EXPECT_EQ(run->allowedHits, 2);
  EXPECT_TRUE(receivers[0]->hits.empty());
  EXPECT_EQ(Application::VibrationCount(), vibrations + 1);
}

TEST_F(PlayerControlTest, QuickSecondContactCostsAHitWithoutReaction) {
  StartRun();
  GameObject& traffic = Traffic({3.5f, 0, 0});
  auto contact = ContactWith(traffic, {-1, 0, 0});
  Touch(*car, contact);
  // The touches come at about 0, 0.1 and 0.3 seconds. The second costs a hit but is too soon for a
  // reaction, while the third is late enough for one.
  StepSeconds(0.1f);
  Touch(*car, contact);
  EXPECT_EQ(run->allowedHits, 1);
  EXPECT_EQ(receivers[0]->hits.size(), 1u);
  StepSeconds(0.2f);
  Touch(*car, contact);
  EXPECT_EQ(receivers[0]->hits.size(), 2u);
}

TEST_F(PlayerControlTest, BoostingContactCostsNothingAndAlwaysPushesBackRight) {
  StartRun();
  run->AddBoosterLifeTime(5);
  auto& fx = car->GetGameObject().AddComponent<PlayerFx>();
  fx.trafficHitExplosionEffect = std::make_shared<Prefab>(Prefab{"Explosion", [](GameObject&) {}});
  car->playerFx = &fx;
  GameObject& traffic = Traffic({-3.5f, 0, 0});
  auto contact = ContactWith(traffic, {1, 0, 0});
  Touch(*car, contact);
  // The second touch follows at once and still reaches the receiver, so the wait between reactions
  // does not hold back a boosting car. This same normal gives RIGHT as the contact side without a
  // booster; here it gives BACK.
  Touch(*car, contact);
  EXPECT_EQ(run->allowedHits, 3);
  const GameObject* explosion = GameObject::Find("Explosion");
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->GetTransform().Position(), contact.point.point);
  ASSERT_EQ(receivers[0]->hits.size(), 2u);
  EXPECT_EQ(receivers[0]->hits[1].colDir, CollisionDirection::BACK);
  EXPECT_EQ(receivers[0]->hits[1].backForceDir, CollisionDirection::RIGHT);
}

TEST_F(PlayerControlTest, ContactsWithNonTrafficOrAfterTheEndAreIgnored) {
  StartRun();
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>();
  auto contact = ContactWith(wall, {0, 0, -1});
  Touch(*car, contact);
  EXPECT_EQ(run->allowedHits, 3);
  // The fourth hit takes allowedHits from 3 to -1, which ends the run; 0 would still be playing.
  for (int i = 0; i < 4; ++i) run->ConsumeHit();
  GameObject& traffic = Traffic({0, 0, 30});
  auto hit = ContactWith(traffic, {0, 0, -1});
  Touch(*car, hit);
  EXPECT_TRUE(receivers[0]->hits.empty());
}

TEST_F(PlayerControlTest, RunningIntoTrafficThroughPhysicsCostsAHit) {
  StartRun();
  car->currentSpeed = 100;
  Traffic({0, 0, 25});
  StepSeconds(2);
  EXPECT_EQ(run->allowedHits, 2);
  ASSERT_FALSE(receivers[0]->hits.empty());
  EXPECT_EQ(receivers[0]->hits[0].colDir, CollisionDirection::BACK);
}

TEST_F(PlayerControlTest, AfterTheEndTheCarIgnoresInputAndSlowsDown) {
  StartRun();
  car->currentSpeed = 60;
  for (int i = 0; i < 4; ++i) run->ConsumeHit();
  Input::SetKeyHeld(Key::LeftArrow, true);
  Step(30);
  // A live run would have moved the car to lane 1 on this key.
  EXPECT_EQ(lanes->CurrentLaneIndex(), 2);
  EXPECT_LT(car->currentSpeed, 60);
}

}  // namespace
