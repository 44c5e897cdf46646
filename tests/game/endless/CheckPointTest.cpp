/*
 * Checks what happens when the player's car passes a time gate in an endless run: time is added,
 * the pass is counted and the next gate is placed 1000 further on. A passed gate is switched off
 * about three seconds later and can then serve again. Some tests call OnTriggerEnter directly to
 * isolate the bookkeeping, while others place the car just before a gate and let the physics make
 * the contact. The results are read from the run controller.
 */
#include <gtest/gtest.h>

#include "tests/game/endless/EndlessFixture.h"

using namespace engine;
using endless_testing::EndlessTest;

namespace {

class CheckPointTest : public EndlessTest {
 protected:
  // Searches by name on each call and gives null if nothing is found. Gates are switched off and
  // reused, so call it again after a pass instead of keeping the old pointer.
  CheckPoint* Gate() {
    GameObject* o = GameObject::Find("CheckPoint");
    return o ? o->GetComponent<CheckPoint>() : nullptr;
  }
};

TEST_F(CheckPointTest, PassingAddsTimePlacesTheNextGateAndTakesThisOneOut) {
  StartRun();
  CheckPoint* first = Gate();
  ASSERT_NE(first, nullptr);
  // Held as a Ref so the test can tell a gate that was switched off from one that was destroyed.
  Ref<GameObject> firstObject(&first->GetGameObject());
  run->gameplayTimeInSeconds = 4.2f;
  first->OnTriggerEnter(*car->GetComponent<Collider>());
  // A gate is worth 10 seconds: 4.2 + 10 = 14.2.
  EXPECT_FLOAT_EQ(run->gameplayTimeInSeconds, 14.2f);
  EXPECT_FLOAT_EQ(run->totalGameplayTime, 14.2f);
  EXPECT_EQ(log.Count("Trigger"), 1);
  EXPECT_EQ(run->lastCheckpontPositionZ, 2000);
  EXPECT_EQ(run->CheckpointsPassed(), 1);
  // The two waits, 2.9 and then 3.1 seconds in all, bracket the moment the gate is switched off.
  StepSeconds(2.9f);
  EXPECT_TRUE(firstObject && firstObject->ActiveInHierarchy());
  StepSeconds(0.2f);
  // Kept switched off for the gate after next.
  ASSERT_TRUE(firstObject);
  EXPECT_FALSE(firstObject->ActiveInHierarchy());
  ASSERT_NE(Gate(), nullptr);
  EXPECT_EQ(Gate()->GetTransform().Position().z, 2000);
}

TEST_F(CheckPointTest, AReusedGateCountsLikeANewOne) {
  StartRun();
  run->gameplayTimeInSeconds = 5;
  Ref<GameObject> first(&Gate()->GetGameObject());
  Gate()->OnTriggerEnter(*car->GetComponent<Collider>());
  // The first gate must be switched off before the second is passed, or it would not be free to
  // become the third.
  StepSeconds(3.1f);
  CheckPoint* second = Gate();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(&second->GetGameObject(), first.Get());
  second->OnTriggerEnter(*car->GetComponent<Collider>());
  CheckPoint* third = Gate();
  ASSERT_NE(third, nullptr);
  ASSERT_EQ(&third->GetGameObject(), first.Get()) << "the first gate comes back";
  // Reuse has to clear the passed state, otherwise the gate would ignore the car on its second
  // turn.
  EXPECT_FALSE(third->Passed());
  EXPECT_EQ(third->GetTransform().Position(), Vec3(0, 0, 3000));
  const auto* box = third->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_TRUE(box->Enabled());
  // Driven through by the physics like the first time.
  StepSeconds(3.1f);
  // Ten metres short of the gate at 3000, so the contact comes from movement and not from a direct
  // call.
  run->player->GetComponent<Rigidbody>()->Position(Vec3(0, 0, 2990));
  car->currentSpeed = 100;
  const float before = run->gameplayTimeInSeconds;
  StepSeconds(1.5f);
  EXPECT_EQ(run->CheckpointsPassed(), 3);
  // Time keeps running down during the drive, so the bound lies below the full 10 seconds.
  EXPECT_GT(run->gameplayTimeInSeconds, before + 8.5f);
  EXPECT_EQ(run->lastCheckpontPositionZ, 4000);
}

TEST_F(CheckPointTest, SeveralCollidersOfTheCarCountOnce) {
  StartRun();
  // As a child of the player, the bumper counts as part of the same car. Three entries must add 10
  // once, giving 15 and not 35.
  GameObject& bumper = GameObject::Create("Bumper", run->player.Get());
  auto& extra = bumper.AddComponent<BoxCollider>();
  CheckPoint* gate = Gate();
  run->gameplayTimeInSeconds = 5;
  gate->OnTriggerEnter(*car->GetComponent<Collider>());
  gate->OnTriggerEnter(extra);
  gate->OnTriggerEnter(*car->GetComponent<Collider>());
  EXPECT_FLOAT_EQ(run->gameplayTimeInSeconds, 15);
  EXPECT_EQ(run->lastCheckpontPositionZ, 2000);
  EXPECT_EQ(run->CheckpointsPassed(), 1);
}

TEST_F(CheckPointTest, DrivingThroughTheGateCounts) {
  StartRun();
  run->player->GetComponent<Rigidbody>()->Position(Vec3(0, 0, 990));
  car->currentSpeed = 100;
  run->gameplayTimeInSeconds = 5;
  StepSeconds(1.5f);
  EXPECT_EQ(run->CheckpointsPassed(), 1);
  // 5 + 10 less the 1.5 seconds driven is about 13.5, which leaves some room above 13.
  EXPECT_GT(run->gameplayTimeInSeconds, 13);
}

TEST_F(CheckPointTest, OthersDoNotOpenTheGate) {
  StartRun();
  GameObject& traffic = GameObject::Create("TrafficCar");
  traffic.Tag("Traffic");
  Gate()->OnTriggerEnter(traffic.AddComponent<BoxCollider>());
  EXPECT_EQ(run->CheckpointsPassed(), 0);
  // The value is still that of the first gate, so no next one was placed.
  EXPECT_EQ(run->lastCheckpontPositionZ, 1000);
}

TEST_F(CheckPointTest, AGatePassedAfterTheEndAddsNothing) {
  struct Case {
    const char* name;
    bool byTime;
  };
  for (const Case c : {Case{"time out", true}, Case{"hits", false}}) {
    SCOPED_TRACE(c.name);
    StartRun();
    if (c.byTime) {
      // So little time is left that two frames use it up and end the run.
      run->gameplayTimeInSeconds = 0.01f;
      Step(2);
    } else {
      for (int i = 0; i < 4; ++i) run->ConsumeHit();
    }
    ASSERT_EQ(run->currentGameState, GameState::END);
    const float left = run->gameplayTimeInSeconds;
    // The coasting car drives through the gate ahead.
    run->player->GetComponent<Rigidbody>()->Position(Vec3(0, 0, 990));
    car->currentSpeed = 100;
    StepSeconds(1.5f);
    // The gate reaches from 999 to 1001. Without proof that the car got beyond it, the checks
    // below could pass because nothing was touched.
    ASSERT_GT(run->player->GetTransform().Position().z, 1001);
    EXPECT_EQ(run->gameplayTimeInSeconds, left);
    EXPECT_EQ(run->CheckpointsPassed(), 0);
    EXPECT_EQ(run->lastCheckpontPositionZ, 1000) << "no next gate";
    if (c.byTime) {
      EXPECT_EQ(run->gameplayTimeInSeconds, 0);
      EXPECT_EQ(run->ReportSection()["timeLeft"], 0.0f);
    }
    // The next case builds a second run in the same scene, so this one's objects must go first.
    // Several gates can share a name, hence the loop, and the removal has to be immediate or Find
    // could return the same object again.
    for (const char* name : {"GameplayController", "GameplayManagers", "SpawnPoint",
                             "MVL_Initializer", "CheckPoint", "TestCar"})
      while (GameObject* o = GameObject::Find(name)) DestroyImmediate(*o);
    Step();
  }
}

}  // namespace
