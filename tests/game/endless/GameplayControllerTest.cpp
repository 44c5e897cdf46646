/*
 * Plays whole runs through GameplayController and checks the clock, hits, coins, power-up timers,
 * texts, sounds and scene changes. StartRun and BuildRun come from the shared fixture; the tests
 * then call the controller or write its public fields and step frames of 1/60 second. Coins are
 * checked in SaveData and also in the save file, because the end of a run has to update both.
 * Tests that loop over several endings clear the scene by hand between passes, since the fixture
 * is shared by the whole loop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "game/core/MVDataBase.h"
#include "game/endless/PlayerFollowCamera.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace engine;
using endless_testing::EndlessTest;

namespace {

// Reads the balance from disk and not from memory, so a match shows that progress was really
// written. It gives -1 when the file can't be read, which no expected balance here equals.
int SavedCoins() {
  const auto text = ReadFile(MVDataBase::GetSavePath());
  return text ? nlohmann::json::parse(*text).at("Coins").get<int>() : -1;
}

class GameplayControllerTest : public EndlessTest {};

TEST_F(GameplayControllerTest, NewRunStartsFullWithTheBalanceShown) {
  SaveData::Instance()->Coins = 120;
  StartRun();
  EXPECT_EQ(GameplayController::Instance(), run);
  EXPECT_EQ(run->currentGameState, GameState::PLAYING);
  // One frame has already run: the clock has lost 1/60 s while the total stays at 15, so the bar
  // stands at about 0.999.
  EXPECT_NEAR(run->gameplayTimeInSeconds, 15 - 1 / 60.0f, 1e-4);
  EXPECT_EQ(run->totalGameplayTime, 15);
  EXPECT_EQ(run->allowedHits, 3);
  EXPECT_EQ(run->earnedCoin, 0);
  EXPECT_EQ(run->totalCoinsText->GetText(), "120");
  EXPECT_GT(run->gameplayTimerFillbar->FillAmount(), 0.99f);
  ASSERT_TRUE(run->player);
  EXPECT_TRUE(run->player->CompareTag("Player"));
  EXPECT_EQ(run->lastCheckpontPositionZ, 1000);
  ASSERT_NE(GameObject::Find("CheckPoint"), nullptr);
  EXPECT_EQ(GameObject::Find("CheckPoint")->GetTransform().Position().z, 1000);
  EXPECT_EQ(SaveData::Instance()->GameTime, 2);  // first-play marker raised
}

TEST_F(GameplayControllerTest, RefillsAndPowerUpsExtendAndFillTheirBars) {
  StartRun();
  run->gameplayTimeInSeconds = 4.2f;
  run->AddGameplayTime(10);
  EXPECT_FLOAT_EQ(run->gameplayTimeInSeconds, 14.2f);
  // The refilled time, 4.2 + 10, also becomes the bar's new maximum, so the bar is full again
  // after a refill. The magnet does the same with 2 + 5.
  EXPECT_FLOAT_EQ(run->totalGameplayTime, 14.2f);
  run->magnetLifeTime = 2;
  run->AddMagnetLifeTime(5);
  EXPECT_FLOAT_EQ(run->magnetLifeTime, 7);
  EXPECT_FLOAT_EQ(run->maxMagnetLifeTime, 7);
  EXPECT_TRUE(run->IsMagnetActive());
  EXPECT_FALSE(run->IsBoosterActive());
}

TEST_F(GameplayControllerTest, FourthHitEndsTheRunAndCreditsTheRunsCoins) {
  SaveData::Instance()->Coins = 120;
  StartRun();
  for (int i = 0; i < 7; ++i) run->UpdateCoins();
  // Three hits bring the allowance from 3 to 0 and the run goes on; it ends only when the count
  // drops below zero, at -1.
  for (int i = 0; i < 3; ++i) run->ConsumeHit();
  EXPECT_EQ(run->currentGameState, GameState::PLAYING);
  EXPECT_EQ(run->allowedHitsText->GetText(), "0");
  EXPECT_FALSE(run->gameEndScreen->ActiveSelf());
  run->ConsumeHit();
  EXPECT_EQ(run->currentGameState, GameState::END);
  EXPECT_EQ(run->allowedHitsText->GetText(), "-1");
  EXPECT_TRUE(run->gameEndScreen->ActiveSelf());
  EXPECT_EQ(SaveData::Instance()->Coins, 127);
  EXPECT_EQ(run->TotalEarnedCoin->GetText(), "127");
  EXPECT_EQ(SavedCoins(), 127);
}

TEST_F(GameplayControllerTest, RunWithoutCoinsLeavesTheBalance) {
  SaveData::Instance()->Coins = 120;
  StartRun();
  for (int i = 0; i < 4; ++i) run->ConsumeHit();
  // The test set 120 in memory only, so finding it in the file shows that it was saved even though
  // the run earned nothing.
  EXPECT_EQ(SavedCoins(), 120);
}

TEST_F(GameplayControllerTest, TimeOutRunsTheEndProcedureOnce) {
  struct Case {
    const char* name;
    bool hitsFirst;
  };
  for (const Case c : {Case{"time out", false}, Case{"hits, then time out", true}}) {
    SCOPED_TRACE(c.name);
    SaveData::Instance()->Coins = 50;
    // Puts 50 in the file too. Otherwise the second case would find the first one's 53 there and
    // pass even if its own end saved nothing.
    MVDataBase::SaveProgress();
    log.Clear();
    StartRun();
    for (int i = 0; i < 3; ++i) run->UpdateCoins();
    if (c.hitsFirst)
      for (int i = 0; i < 4; ++i) run->ConsumeHit();
    // Less than one frame of 1/60 s, so the first step uses it up; the further steps would expose
    // an end procedure that ran again.
    run->gameplayTimeInSeconds = 0.01f;
    Step(3);
    if (!c.hitsFirst) {
      EXPECT_EQ(log.Count("EndFromMe"), 1);
      EXPECT_EQ(run->gameplayTimeInSeconds, 0) << "the clock stops at zero";
    }
    // Whatever else happens, the coins are credited once.
    for (int i = 0; i < 5; ++i) run->ConsumeHit();
    Step(2);
    EXPECT_EQ(run->currentGameState, GameState::END);
    EXPECT_TRUE(run->RunEnded());
    EXPECT_TRUE(run->gameEndScreen->ActiveSelf());
    // 50 plus the 3 coins of this run; a second credit would give 56.
    EXPECT_EQ(SaveData::Instance()->Coins, 53);
    EXPECT_EQ(SavedCoins(), 53);
    DestroyImmediate(run->GetGameObject());
    for (const char* name : {"GameplayManagers", "SpawnPoint", "MVL_Initializer", "CheckPoint"})
      while (GameObject* o = GameObject::Find(name)) DestroyImmediate(*o);
    Step();
  }
}

TEST_F(GameplayControllerTest, EitherEndingSoundsFailedStopsTheCameraAndAsksForOneAd) {
  struct Case {
    const char* name;
    bool byTime;
  };
  for (const Case c : {Case{"hits", false}, Case{"time out", true}}) {
    SCOPED_TRACE(c.name);
    GameObject& cameraObject = GameObject::Create("Main Camera");
    auto& follow = cameraObject.AddComponent<PlayerFollowCamera>();
    BuildRun();
    // One second of sound, 44100 samples at 44100 Hz, so it is still playing when the heard sounds
    // are read a frame later.
    run->levelFailedSfx = AudioClip::Create("failed", std::vector<float>(44100, 0.5f), 44100);
    // A gameplay sound that the end must hold.
    auto& hum = GameObject::Create("Hum").AddComponent<AudioSource>();
    hum.Clip(endless_testing::Beep("hum"));
    hum.Loop(true);
    hum.Play();
    Step();
    car = run->player->GetComponent<PlayerControl>();
    // Taken after the run's first frame, so that only sounds started from here on are counted.
    const auto soundsBefore = car->sfxPlayer->OneShotsStarted();
    log.Clear();
    for (int i = 0; i < 2; ++i) run->UpdateCoins();
    if (c.byTime) {
      run->gameplayTimeInSeconds = 0.01f;
      Step(2);
    } else {
      for (int i = 0; i < 4; ++i) run->ConsumeHit();
    }
    EXPECT_EQ(run->currentGameState, GameState::END);
    EXPECT_EQ(car->sfxPlayer->OneShotsStarted(), soundsBefore + 1);
    EXPECT_FALSE(follow.Enabled());
    EXPECT_TRUE(AudioListener::Pause());
    // The failed sound is heard through the listener's pause; the hum is held.
    Step();
    const auto heard = AudioSystem::Get().Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].clip, "failed");
    EXPECT_GT(heard[0].gain, 0);
    EXPECT_TRUE(hum.IsPlaying());
    // IsPlaying stays true for a held source, so the proof that the hum is held is that its time
    // stands still over three frames.
    const float humAt = hum.Time();
    Step(3);
    EXPECT_EQ(hum.Time(), humAt);
    // With no ad manager in the scene, each ad request shows up as this log line, so counting it
    // counts the requests.
    EXPECT_EQ(log.Count("No ad manager in the scene; interstitial skipped"), 1);
    // The coasting car's pickups and further contacts change nothing.
    const int balance = SaveData::Instance()->Coins;
    run->UpdateCoins();
    run->ConsumeHit();
    Step(2);
    EXPECT_EQ(run->earnedCoin, 2);
    EXPECT_EQ(SaveData::Instance()->Coins, balance);
    EXPECT_EQ(car->sfxPlayer->OneShotsStarted(), soundsBefore + 1);
    EXPECT_EQ(log.Count("No ad manager in the scene; interstitial skipped"), 1);
    for (const char* name : {"GameplayController", "GameplayManagers", "SpawnPoint",
                             "MVL_Initializer", "CheckPoint", "Main Camera", "TestCar", "Hum"})
      while (GameObject* o = GameObject::Find(name)) DestroyImmediate(*o);
    Step();
  }
}

TEST_F(GameplayControllerTest, PauseHoldsTheClocksAndResumeContinues) {
  StartRun();
  run->AddBoosterLifeTime(3);
  run->AddMagnetLifeTime(4);
  const float time = run->gameplayTimeInSeconds;
  SaveData::Instance()->GameVolume = 0.4f;
  // Pause and volume are set to the opposite of what is expected, so the checks pass only if
  // PauseGame clears the listener's pause and ResumeGame applies the saved 0.4.
  AudioListener::Pause(true);
  AudioListener::Volume(1);
  run->PauseGame();
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_FALSE(AudioListener::Pause());  // the sound keeps playing under the pause screen
  EXPECT_TRUE(run->gamePauseScreen->ActiveSelf());
  // Half a second of frames at time scale 0; the clock and both power-ups must not lose any of it.
  Step(30);
  EXPECT_EQ(run->currentGameState, GameState::PAUSED);
  EXPECT_FLOAT_EQ(run->gameplayTimeInSeconds, time);
  EXPECT_FLOAT_EQ(run->boosterLifeTime, 3);
  EXPECT_FLOAT_EQ(run->magnetLifeTime, 4);
  run->ResumeGame();
  EXPECT_FALSE(run->gamePauseScreen->ActiveSelf());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);
  Step(6);
  EXPECT_EQ(run->currentGameState, GameState::PLAYING);
  // Six frames of 1/60 s take 0.1 s off the clock, and bring the booster from 3 to 2.9.
  EXPECT_NEAR(run->gameplayTimeInSeconds, time - 0.1f, 1e-4);
  EXPECT_NEAR(run->boosterLifeTime, 2.9f, 1e-4);
}

TEST_F(GameplayControllerTest, PauseAfterTheEndKeepsTheRunOver) {
  StartRun();
  for (int i = 0; i < 4; ++i) run->ConsumeHit();
  // If pausing and resuming brought PLAYING back, a run whose coins are already credited could go
  // on and end again.
  run->PauseGame();
  run->ResumeGame();
  EXPECT_EQ(run->currentGameState, GameState::END);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(GameplayControllerTest, ReportCountsTheRunsPlayedSecondsAndBoostersUntilItsEnd) {
  StartRun();
  Step(59);  // one second in all
  run->AddBoosterLifeTime(5);
  run->PauseGame();
  Step(30);
  run->ResumeGame();
  run->AddBoosterLifeTime(5);
  Step(60);
  for (int i = 0; i < 4; ++i) run->ConsumeHit();
  // After the end neither the clock nor a bolt taken by the coasting car counts.
  run->AddBoosterLifeTime(5);
  Step(60);
  const nlohmann::ordered_json report = run->ReportSection();
  // StartRun's frame plus 59 make one second and the 60 after the pause make another. The 30
  // paused frames and the 60 after the end are left out.
  EXPECT_NEAR(report["runSeconds"].get<float>(), 2, 1e-3);
  EXPECT_EQ(report["boostersTaken"], 2);
  EXPECT_NEAR(run->RunSeconds(), 2, 1e-3);
  EXPECT_EQ(run->BoostersTaken(), 2);
}

TEST_F(GameplayControllerTest, DisplayRoundsToOneDecimalInShortestForm) {
  StartRun();
  // Stops the clock, so each value written below is shown as written and the negative one does not
  // end the run.
  run->PauseGame();
  // Long distances stay in plain digits.
  spawn->GetTransform().Position(run->player->GetTransform().Position() - Vec3(0, 0, 100000));
  // 25 * 3.6 gives 90. The sideways 1 must not count: the full speed of about 25.02 would show as
  // 90.1.
  run->playerRb->Velocity(Vec3(1, 0, 25));  // 25 m/s forward
  Step();
  EXPECT_EQ(run->totalDistanceCoveredText->GetText(), "100000 m");
  EXPECT_EQ(run->playerSpeedText->GetText(), "90 KMPH");
  struct Case {
    float seconds;
    const char* text;
  };
  // 12.25 is an exact tie and goes to the even digit, 12.2. 9.96 becomes 10 with no ".0", and
  // -0.01 shows as 0 without a minus sign.
  for (const Case c : {Case{12.34f, "12.3"}, Case{12.0f, "12"}, Case{12.25f, "12.2"},
                       Case{9.96f, "10"}, Case{0.04f, "0"}, Case{-0.01f, "0"}}) {
    run->gameplayTimeInSeconds = c.seconds;
    Step();
    EXPECT_EQ(run->gameplayTimerText->GetText(), c.text) << c.seconds;
  }
}

TEST_F(GameplayControllerTest, RestartReloadsTheSceneAndExitLoadsThePreviousOne) {
  int built = 0;
  SceneManager::Register("EndlessTestRun", [&](Scene&) {
    ++built;
    BuildRun();
  });
  SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("Menu"); });
  SceneManager::LoadScene("EndlessTestRun");
  Step(2);
  ASSERT_EQ(built, 1);
  SaveData::Instance()->GameVolume = 0.6f;
  // The controller is fetched through Instance() each time, because reloading the scene replaces
  // the old one.
  GameplayController::Instance()->RestartGame();
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.6f);
  // The old run is still there at this point, showing its loading screen; the new scene is built
  // during the second stepped below.
  EXPECT_TRUE(GameplayController::Instance()->loadingScreen->ActiveSelf());
  StepSeconds(1);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "EndlessTestRun");
  ASSERT_NE(GameplayController::Instance(), nullptr);
  EXPECT_EQ(GameplayController::Instance()->currentGameState, GameState::PLAYING);
  GameplayController::Instance()->ExitGame();
  EXPECT_EQ(AudioListener::Volume(), 0);
  StepSeconds(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
  EXPECT_EQ(GameplayController::Instance(), nullptr);
}

TEST_F(GameplayControllerTest, ExitToAMissingSceneSaysSoAndKeepsTheRun) {
  StartRun();
  run->PrevScene = Moravel::DevelopmentKit::Scenes::LevelSelection;  // no such scene here
  log.Clear();
  run->ExitGame();
  Step();
  EXPECT_EQ(log.Count("Scene 'LevelSelection' is not available; staying in the run"), 1);
  EXPECT_EQ(run->currentGameState, GameState::PLAYING);
  // A refused exit must leave a playable run, so the loading screen may not stay up over it.
  EXPECT_FALSE(run->loadingScreen->ActiveSelf());
  EXPECT_EQ(GameplayController::Instance(), run);
}

}  // namespace
