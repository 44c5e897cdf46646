/*
 * Checks the car's health in a level: damage from obstacles, being put back on the road,
 * checkpoints, the reset button and the finish line. Obstacles, checkpoints and the finish are
 * called directly instead of being driven into, and they act on the CarHealth and MVL_GamePlay
 * objects that the fixture creates. The results show up in the health text, the car's position,
 * the level's phase and its panels. Panels open two seconds after the level ends, so the tests
 * look just before and just after that moment.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/SoundControllerObject.h"
#include "game/levels/CarHealth.h"
#include "game/levels/MVL_GamePlay.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;

class CarHealthTest : public level_testing::LevelTest {
 protected:
  CarHealthTest() {
    sound = CreateSoundControllerObject();
    auto& o = engine::GameObject::Create("GamePlay");
    level = &o.AddComponent<MVL_GamePlay>();
    level->HealthText = &engine::GameObject::Create("HealthText").AddComponent<engine::Text>();
    level->LostPanel = &engine::GameObject::Create("LostPanel");
    level->LostPanel->SetActive(false);
    level->CompletePanel = &engine::GameObject::Create("CompletePanel");
    level->CompletePanel->SetActive(false);
    car = &PlayerCar(Vec3(0, 0, 50));
    health = &engine::GameObject::Create("CarHealth").AddComponent<CarHealth>();
    health->RespawnPoint = &Marker("Start", Vec3(0, 0, 10));
    obstacle = &engine::GameObject::Create("Barrel").AddComponent<DamageSender>();
    Step(1);
  }
  std::string HealthShown() const { return level->HealthText->GetText(); }
  Vec3 CarPosition() const { return car->GetTransform().Position(); }
  bool Playing(const MVL_SFXController::Clip& clip) const {
    engine::AudioSource* effects = sound->SFXAudioSource.Get();
    // False as well when the effects source is gone, so a missing source fails a check instead of
    // crashing it.
    return effects && effects->Clip() == clip && effects->IsPlaying();
  }

  engine::Ref<MVL_SFXController> sound;
  MVL_GamePlay* level;
  level_testing::TestRaceCar* car;
  CarHealth* health;
  DamageSender* obstacle;
};

TEST_F(CarHealthTest, ThreeHitsAreSurvivedAndTheFourthLosesTheLevel) {
  // Health starts at 3, so the first hit shows 02 and the third shows 00 with the car still in
  // play.
  for (const char* shown : {"02", "01", "00"}) {
    // Moved away before each hit, so that being put back can be told from never having moved.
    car->GetTransform().Position(Vec3(4, 0, 80));
    obstacle->Damage();
    EXPECT_EQ(HealthShown(), shown);
    EXPECT_EQ(CarPosition(), Vec3(0, 3, 10)) << "put back 3 units above the respawn point";
    EXPECT_TRUE(health->RecieveNewCollision);
  }
  car->GetTransform().Position(Vec3(4, 0, 80));
  obstacle->Damage();
  EXPECT_EQ(HealthShown(), "00");
  EXPECT_EQ(health->MyHealth(), 0);
  EXPECT_EQ(CarPosition(), Vec3(4, 0, 80)) << "a lost level does not put the car back";
  EXPECT_TRUE(Playing(sound->LevelFailed));
  StepSeconds(1.9f);
  EXPECT_FALSE(level->LostPanel->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(level->LostPanel->ActiveSelf());

  // Once lost, touches are ignored.
  log.Clear();
  obstacle->Damage();
  EXPECT_EQ(health->MyHealth(), 0);
  EXPECT_FALSE(log.Contains("Damage Barrel"));
}

TEST_F(CarHealthTest, EveryTouchCostsItsDamageAmountAndIsLogged) {
  obstacle->damageAmount = 2;
  obstacle->Damage();
  EXPECT_EQ(health->MyHealth(), 1);
  EXPECT_EQ(log.Count("Damage Barrel"), 1);
  health->RecieveNewCollision = false;
  obstacle->Damage();
  EXPECT_EQ(health->MyHealth(), 1) << "damage while not accepting is ignored";
  health->RecieveNewCollision = true;
  // Health is 1 and the damage 2, so the result would be -1: the level is lost and the health is
  // held at 0. A hit that lands exactly on 0 would have been survived.
  obstacle->Damage();
  EXPECT_EQ(health->MyHealth(), 0);
  EXPECT_EQ(level->CurrentPhase(), MVL_GamePlay::Phase::Failed);
}

TEST_F(CarHealthTest, PassingACheckpointMovesThePutBackPoint) {
  auto& checkpoint = engine::GameObject::Create("Checkpoint").AddComponent<RespawnCheckPoint>();
  // The marker's turn of 90 degrees is passed on to the car along with its position, which is
  // again raised by 3.
  checkpoint.respawnPoint = &Marker("Checkpoint1", Vec3(2, 0, 300), engine::Euler(0, 90, 0));
  checkpoint.SetRespawnPoint();
  obstacle->Damage();
  EXPECT_EQ(CarPosition(), Vec3(2, 3, 300));
  EXPECT_NEAR(car->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(CarHealthTest, TheResetButtonCostsOneHealthPointAndRestsForASecond) {
  auto& button = engine::GameObject::Create("ResetCar").AddComponent<engine::Button>();
  health->ResetCar(&button);
  EXPECT_EQ(HealthShown(), "02");
  EXPECT_EQ(CarPosition(), Vec3(0, 3, 10));
  EXPECT_FALSE(button.Interactable());
  // The button rests for one second; the checks fall at 0.9 and 1.1 s.
  StepSeconds(0.9f);
  EXPECT_FALSE(button.Interactable());
  StepSeconds(0.2f);
  EXPECT_TRUE(button.Interactable());

  // With no health left to pay for it, a reset loses the level, just as a hit would.
  health->MyHealth(0);
  health->ResetCar(&button);
  EXPECT_EQ(level->CurrentPhase(), MVL_GamePlay::Phase::Failed);
}

TEST_F(CarHealthTest, TheFinishStopsTheCarAndCompletesTheLevelTwoSecondsLater) {
  GameManager::Instance()->LevelReward = 150;
  GameManager::Instance()->CollectedCoin = 7;
  // Read before the finish, so the check at the end measures the payout alone.
  const int coins = Save().Coins;
  auto& finish = engine::GameObject::Create("Finish").AddComponent<FinishTrigger>();
  finish.FinishGame();
  EXPECT_TRUE(car->Stopped());
  EXPECT_FALSE(car->EngineRunning());
  EXPECT_EQ(car->Body()->Constraints(), engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(Playing(sound->LevelComplete));
  // A second collider of the car touching the line pays nothing more.
  finish.FinishGame();
  StepSeconds(1.9f);
  EXPECT_FALSE(level->CompletePanel->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(level->CompletePanel->ActiveSelf());
  StepSeconds(3.0f);
  // The reward of 150 and the 7 collected coins are paid once, although FinishGame ran twice.
  // Reading from disk shows that the sum was saved and not just held in memory.
  EXPECT_EQ(OnDisk().Coins, coins + 157);
}

}  // namespace
