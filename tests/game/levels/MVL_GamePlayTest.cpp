#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/levels/Level.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/menus/NumberCounterSystem.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;

class MVL_GamePlayTest : public level_testing::LevelTest {
 protected:
  // Level i has number i + 1, reward 100 × (i + 1), and starts at z = 10 × i.
  static engine::PrefabRef LevelTemplate(int i) {
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->name = "Level" + std::to_string(i);
    // i is captured by value because the build runs later, when the controller spawns the level
    // and the loop that made the template is over.
    prefab->build = [i](engine::GameObject& root) {
      auto& level = root.AddComponent<Level>();
      level.LevelNumber = i + 1;
      level.RewardAmount = 100 * (i + 1);
      auto& spawn = engine::GameObject::Create("SpawnPoint", &root);
      spawn.GetTransform().LocalPosition(Vec3(0, 0, 10.0f * i));
      level.SpawnPoint = &spawn;
    };
    return prefab;
  }
  engine::PrefabRef CarTemplate() {
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->name = "Car";
    prefab->build = [](engine::GameObject& root) {
      root.Tag("Player");
      // Without gravity the car stays exactly at its spawn point, so positions can be compared for
      // equality.
      root.AddComponent<engine::Rigidbody>().UseGravity(false);
      root.AddComponent<level_testing::TestRaceCar>();
    };
    return prefab;
  }
  // The controller over `levels` level templates and two cars, with every panel.
  MVL_GamePlay& Controller(int levels, bool start = true) {
    auto& o = engine::GameObject::Create("MVL_GamePlay");
    // Kept inactive while the fields are filled, so the controller does not start with empty
    // level, car and panel slots.
    o.SetActive(false);
    auto& c = o.AddComponent<MVL_GamePlay>();
    for (int i = 0; i < levels; ++i) c.Levels.push_back(LevelTemplate(i));
    c.Players = {CarTemplate(), CarTemplate()};
    // Each pair holds the address of a field, which lets one loop assign all four panels. They are
    // children of the controller's object and are destroyed along with it.
    for (auto [slot, name] :
         {std::pair{&c.PauseScreen, "PauseScreen"}, std::pair{&c.LoadingScreen, "LoadingScreen"},
          std::pair{&c.CompletePanel, "CompletePanel"}, std::pair{&c.LostPanel, "LostPanel"}}) {
      *slot = &engine::GameObject::Create(name, &o);
      (*slot)->SetActive(false);
    }
    c.HealthText = &engine::GameObject::Create("HealthText", &o).AddComponent<engine::Text>();
    c.RewardText = &engine::GameObject::Create("RewardText", &o).AddComponent<engine::Text>();
    c.LoadingText = &engine::GameObject::Create("LoadingText", &o).AddComponent<engine::Text>();
    o.SetActive(true);
    if (start) Step(1);
    return c;
  }
};

TEST_F(MVL_GamePlayTest, TheFirstStartMarksTheFirstPlayAndSpawnsTheSavedLevel) {
  // Index 2 picks the third template: number 3, reward 300 and a start at z = 20. The 9 coins set
  // below stand for an earlier run and must be gone after the start.
  Save().LastSelectedLevel = 2;
  Save().LastSelectedPlayer = 1;
  GameManager::Instance()->CollectedCoin = 9;
  MVL_GamePlay& c = Controller(3);
  EXPECT_EQ(OnDisk().GameTime, 2);
  EXPECT_EQ(c.LevelNumberToSpawn, 2);
  EXPECT_EQ(c.PlayerNumberToSpawn, 1);
  EXPECT_EQ(GameManager::Instance()->CollectedCoin, 0);
  ASSERT_TRUE(c.lvlData.Alive());
  EXPECT_EQ(c.lvlData->GetTransform().Position(), Vec3(0));
  EXPECT_EQ(c.Levelnumber, 3);
  EXPECT_EQ(c.SpawnPoint->GetTransform().Position(), Vec3(0, 0, 20));
  // The reward reaches the game manager separately from the spawn and is checked one step later.
  Step(1);
  EXPECT_EQ(GameManager::Instance()->LevelReward, 300);
  // Later starts leave the marker alone.
  Save().GameTime = 2;
  Controller(3);
  EXPECT_EQ(Save().GameTime, 2);
}

// This controller has no templates at all, so 5 and 4 are both out of range. The indices are still
// written to the save record, and SpawnPlayer must return without creating a car.
TEST_F(MVL_GamePlayTest, DebugRunsWriteTheirSelectionAndOutOfRangeIndicesSpawnNothing) {
  auto& o = engine::GameObject::Create("Debug");
  o.SetActive(false);
  auto& c = o.AddComponent<MVL_GamePlay>();
  c.IsDebug = true;
  c.LevelNumberToSpawn = 5;
  c.PlayerNumberToSpawn = 4;
  o.SetActive(true);
  Step(1);
  EXPECT_EQ(Save().LastSelectedLevel, 5);
  EXPECT_EQ(Save().LastSelectedPlayer, 4);
  EXPECT_FALSE(c.lvlData.Alive());
  EXPECT_EQ(c.PlayerToSpawn(), nullptr);
  EXPECT_EQ(engine::Prefs::GetInt("PlayerVehicle"), 1);
  c.SpawnPlayer();
  EXPECT_FALSE(c.carControllerV3.Alive());
}

TEST_F(MVL_GamePlayTest, TheChosenCarSpawnsAtTheLevelStartWithItsEngineOff) {
  Save().LastSelectedLevel = 1;
  MVL_GamePlay& c = Controller(2);
  EXPECT_EQ(c.PlayerToSpawn(), c.Players[0]);
  c.SpawnPlayer();
  ASSERT_TRUE(c.carControllerV3.Alive());
  EXPECT_EQ(c.carControllerV3->GetTransform().Position(), Vec3(0, 0, 10));
  // The test car is created with its engine on, so a false here shows that spawning switched it
  // off.
  EXPECT_FALSE(c.carControllerV3->EngineRunning());
  c.OnEngine();
  EXPECT_TRUE(c.carControllerV3->EngineRunning());
}

TEST_F(MVL_GamePlayTest, CompletingALevelPaysItsRewardAndCoinsAndUnlocksTheNextOnlyIfItExists) {
  // The three cases are a locked next level that gets unlocked, one that was already unlocked and
  // stays so, and the last level, which has no next.
  struct Case {
    int level, records;
    bool nextUnlockedBefore;
    bool nextUnlockedAfter;
  } cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, false, false}};
  for (const Case& k : cases) {
    Save().LevelDatas.assign(static_cast<std::size_t>(k.records), LevelData{});
    Save().LevelDatas[0].isUnlocked = true;
    if (k.level + 1 < k.records)
      Save().LevelDatas[static_cast<std::size_t>(k.level + 1)].isUnlocked = k.nextUnlockedBefore;
    Save().LastSelectedLevel = k.level;
    Save().Coins = 40;
    MVL_GamePlay& c = Controller(3);
    Step(1);
    GameManager::Instance()->CollectedCoin = 12;
    c.LevelComplete();
    const SaveData disk = OnDisk();
    // For level 0 this is 40 + 100 + 12 = 152, for level 2 it is 352. The reward follows the level
    // and the collected coins are added on top.
    EXPECT_EQ(disk.Coins, 40 + 100 * (k.level + 1) + 12) << "level " << k.level;
    if (k.level + 1 < k.records)
      EXPECT_EQ(disk.LevelDatas[static_cast<std::size_t>(k.level + 1)].isUnlocked,
                k.nextUnlockedAfter);
    // Completing the last level must not append a record for a level that does not exist.
    EXPECT_EQ(disk.LevelDatas.size(), static_cast<std::size_t>(k.records));
    EXPECT_TRUE(c.CompletePanel->ActiveSelf());
    // Removes this case's controller and its panels before the next case builds its own.
    engine::DestroyImmediate(c.GetGameObject());
  }
}

TEST_F(MVL_GamePlayTest, TheCompletePanelCountsTheBalanceUpFromBeforeThePay) {
  Save().Coins = 40;
  MVL_GamePlay& c = Controller(2);
  auto& text =
      engine::GameObject::Create("CoinBalance", c.CompletePanel.Get()).AddComponent<engine::Text>();
  auto& balance = text.GetGameObject().AddComponent<NumberCounterSystem>();
  balance.Text = &text;
  balance.NumberFormat = "D";
  c.CoinBalance = &balance;
  Step(1);
  GameManager::Instance()->CollectedCoin = 60;
  c.LevelComplete();
  // Read with no step in between: the count has already left 40 but must not have reached the
  // final 200. It gets there within the next 1.1 s.
  const int first = std::stoi(text.GetText());
  EXPECT_GT(first, 40);
  EXPECT_LT(first, 200);
  StepSeconds(1.1f);
  EXPECT_EQ(text.GetText(), "200");  // 40 + reward 100 + 60 collected
  EXPECT_EQ(OnDisk().Coins, 200);
}

TEST_F(MVL_GamePlayTest, ARestartedLevelCountsItsCoinsFromZero) {
  MVL_GamePlay& first = Controller(2);
  // Left behind on purpose. The second start must clear these 30, so the payment below is 100 + 2
  // and not 100 + 32.
  GameManager::Instance()->CollectedCoin = 30;
  engine::DestroyImmediate(first.GetGameObject());
  const int coins = Save().Coins;
  MVL_GamePlay& again = Controller(2);
  GameManager::Instance()->CollectedCoin += 2;
  again.LevelComplete();
  EXPECT_EQ(Save().Coins, coins + 100 + 2);
}

TEST_F(MVL_GamePlayTest, NextReturnsToTheFirstLevelOnceTheLastIsUnlockedAndElseAdvances) {
  Save().LevelDatas = {{true, 0}, {false, 0}, {false, 0}};
  Save().LastSelectedLevel = 1;
  // Puts index 1 on disk as a known value, so the later check can tell an advance in memory from
  // one that was saved.
  MVDataBase::SaveProgress();
  MVL_GamePlay& c = Controller(3);
  c.OnClickNextButton();
  EXPECT_EQ(Save().LastSelectedLevel, 2);
  EXPECT_EQ(OnDisk().LastSelectedLevel, 1) << "advancing does not save";
  EXPECT_TRUE(c.LoadingScreen->ActiveSelf());

  // With the last level unlocked, Next goes back to index 0 instead of advancing, and this time
  // the change is written to disk.
  Save().LevelDatas[2].isUnlocked = true;
  c.OnClickNextButton();
  EXPECT_EQ(OnDisk().LastSelectedLevel, 0);
}

TEST_F(MVL_GamePlayTest, HealthShowsAtLeastTwoDigits) {
  MVL_GamePlay& c = Controller(1);
  // Single digits are padded with a zero, zero itself included, and 12 passes through unchanged.
  for (auto [value, shown] : {std::pair{3, "03"}, std::pair{12, "12"}, std::pair{0, "00"}}) {
    c.UpdateHealthText(value);
    EXPECT_EQ(c.HealthText->GetText(), shown);
  }
}

TEST_F(MVL_GamePlayTest, PauseAndResumeUseTheKitTimeScalesAndTheListenerPause) {
  // Written before the controller exists. 0.8 differs from the engine's usual 1, so the test can
  // tell whether resume applies the kit's value or merely resets the scale.
  KitSettings(R"({"DefaultTimeScale": 0.8, "PauseTimeScale": 0.05})");
  MVL_GamePlay& c = Controller(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  c.OnClickPauseButton();
  EXPECT_TRUE(c.PauseScreen->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.05f);
  EXPECT_TRUE(engine::AudioListener::Pause());
  c.OnClickResume();
  EXPECT_FALSE(c.PauseScreen->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.8f);
  EXPECT_FALSE(engine::AudioListener::Pause());
}

TEST_F(MVL_GamePlayTest, RestartLoadsTheNextSceneBehindTheLoadingPanel) {
  // A scene name nothing else in this binary registers.
  engine::SceneManager::Register("LoadingScreen",
                                 [](engine::Scene&) { engine::GameObject::Create("FreshLevel"); });
  MVL_GamePlay& c = Controller(1);
  c.NextScene = Moravel::DevelopmentKit::Scenes::LoadingScreen;
  // Restarting from a paused game shows that restart also lifts the listener pause, which would
  // otherwise carry over into the next scene.
  c.OnClickPauseButton();
  c.OnClickRestartButton();
  EXPECT_FALSE(engine::AudioListener::Pause());
  EXPECT_TRUE(c.LoadingScreen->ActiveSelf());
  EXPECT_EQ(c.LoadingText->GetText(), "00%");
  // The scene change takes a number of steps that is not fixed here, so the test waits for it, up
  // to 30. FreshLevel then proves that the registered build function ran.
  for (int i = 0; i < 30 && engine::SceneManager::ActiveSceneName() != "LoadingScreen"; ++i)
    Step(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingScreen");
  EXPECT_NE(engine::GameObject::Find("FreshLevel"), nullptr);
}

TEST_F(MVL_GamePlayTest, TheWinnersRewardPaysTheLevelRewardOnceMore) {
  Save().LastSelectedLevel = 1;
  MVL_GamePlay& c = Controller(2);
  const int coins = Save().Coins;
  // Called without LevelComplete, so the balance grows by the reward of level index 1 alone: 200,
  // with no collected coins.
  c.RewardUserForWinning();
  EXPECT_EQ(OnDisk().Coins, coins + 200);
  EXPECT_EQ(c.RewardText->GetText(), "200");
}

}  // namespace
