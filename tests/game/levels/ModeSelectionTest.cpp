/*
 * Drives the race setup screen through its public button handlers and checks what it leaves
 * behind: race settings in Prefs, track records and the last selected level in the save, and the
 * panels and buttons shown. Screen() builds a wired-up screen with a chosen number of tracks and
 * runs its start, which resets the settings, so a test that needs other values sets them after
 * that call. Later tests go on to scene loading, interstitials, the panel switcher and the store.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/levels/ModeSelection.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using Difficulty = ModeSelection::AIDifficulty;

class ModeSelectionTest : public menu_testing::MenuTest {
 protected:
  // The race setup screen with `count` tracks, shown once (which runs its start).
  ModeSelection& Screen(int count, engine::GameObject* parent = nullptr) {
    // The object is switched off before the component is added, so the screen's start cannot run
    // until the tracks, panels and texts below are in place. Switching it on and stepping one
    // frame then runs it.
    auto& o = engine::GameObject::Create("ModeSelection", parent);
    o.SetActive(false);
    auto& s = o.AddComponent<ModeSelection>();
    for (int i = 0; i < count; ++i) {
      // Laps and opponents are left at the record's defaults of 3 and 4, which the play button
      // test relies on. The price of 100 is what the buying test pays.
      ModeSelection::MenuTrack track;
      track.Levelname = "Track" + std::to_string(i);
      track.VitualPrice = 100;
      track.ProductId = "track.two";
      s.menuTracks.push_back(track);
    }
    // Each panel and button begins hidden, so one found active later was switched on by the screen
    // itself.
    for (auto [slot, name] :
         {std::pair{&s.CareerModePanel, "CareerModePanel"},
          std::pair{&s.FreeModePanel, "FreeModePanel"}, std::pair{&s.NextButton, "NextButton"},
          std::pair{&s.PrevButton, "PrevButton"}, std::pair{&s.PlayButton, "PlayButton"},
          std::pair{&s.BuyButton, "BuyButton"}, std::pair{&s.LoadIngScreen, "LoadIngScreen"}}) {
      *slot = &engine::GameObject::Create(name, &o);
      (*slot)->SetActive(false);
    }
    s.LoadingBar = &engine::GameObject::Create("LoadingBar", &o).AddComponent<engine::Image>();
    s.LoadingText = &engine::GameObject::Create("LoadingText", &o).AddComponent<engine::Text>();
    s.NameText = &engine::GameObject::Create("NameText", &o).AddComponent<engine::Text>();
    o.SetActive(true);
    Step(1);
    return s;
  }
};

TEST_F(ModeSelectionTest, StartWritesTheDefaultRaceSettingsAndOneRecordPerTrack) {
  // A value other than 0 shows that the start resets the selection rather than leaving it alone.
  Save().LastSelectedLevel = 2;
  Screen(3);
  EXPECT_EQ(engine::Prefs::GetInt("Laps"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("Opponents"), 1);
  EXPECT_EQ(engine::Prefs::GetString("AiDifficulty"), "Easy");
  EXPECT_EQ(engine::Prefs::GetString("RaceType"), "Circuit");
  EXPECT_EQ(Save().LastSelectedLevel, 0);
  // With no records saved beforehand, the first track starts unlocked and the other two locked.
  const std::vector<LevelData> expected{{true, 0}, {false, 0}, {false, 0}};
  EXPECT_EQ(OnDisk().LevelDatas, expected);
  EXPECT_TRUE(HasLine("0 laps .."));
  EXPECT_TRUE(HasLine("0 opponents .."));
}

TEST_F(ModeSelectionTest, ShorterRecordListsArePaddedAndLongerOnesKept) {
  // One record for three tracks: the existing one keeps its values and two locked ones are added
  // behind it. The second half has five records for three tracks, and none is dropped.
  Save().LevelDatas = {{true, 1}};
  Screen(3);
  EXPECT_EQ(OnDisk().LevelDatas, (std::vector<LevelData>{{true, 1}, {false, 0}, {false, 0}}));
  Save().LevelDatas.assign(5, LevelData{true, 0});
  Screen(3);
  EXPECT_EQ(OnDisk().LevelDatas.size(), 5u);
}

TEST_F(ModeSelectionTest, TrackSettingsAreStoredTheWayTheRacingFrameworkReadsThem) {
  struct Case {
    int laps, aiCount;
    Difficulty difficulty;
    ModeSelection::RaceType type;
    const char* storedDifficulty;
    const char* storedType;
  } cases[] = {
      {3, 4, Difficulty::Meduim, ModeSelection::RaceType::Circuit, "Medium", "Circuit"},
      {1, 0, Difficulty::Custom, ModeSelection::RaceType::Drift, "", "Drift"},
      {5, 7, Difficulty::Hard, ModeSelection::RaceType::LapKnockout, "Hard", "LapKnockout"},
  };
  ModeSelection& s = Screen(2);
  for (const Case& c : cases) {
    s.menuTracks[1].laps = c.laps;
    s.menuTracks[1].aiCount = c.aiCount;
    s.menuTracks[1].aiDifficulty = c.difficulty;
    s.menuTracks[1].raceType = c.type;
    // With two tracks, the first pass moves from track 0 to track 1 and later passes are held
    // there by the clamp, so the edited track stays selected throughout.
    s.SelectNext();
    s.SetLevelPrefs();
    EXPECT_EQ(engine::Prefs::GetInt("Laps"), c.laps);
    EXPECT_EQ(engine::Prefs::GetInt("Opponents"), c.aiCount);
    // The fallback "unset" tells an empty string that was stored from a key that was not written
    // at all.
    EXPECT_EQ(engine::Prefs::GetString("AiDifficulty", "unset"), c.storedDifficulty);
    EXPECT_EQ(engine::Prefs::GetString("RaceType"), c.storedType);
    EXPECT_EQ(Save().LastSelectedLevel, 1);
  }
}

TEST_F(ModeSelectionTest, DifficultySelectorStoresEmptyOutsideItsThreeChoices) {
  ModeSelection& s = Screen(1);
  // Choices 0 to 2 map to names. Anything outside, above or below, overwrites the earlier setting
  // with an empty string, so the previous difficulty does not linger.
  const std::pair<int, const char*> cases[] = {
      {0, "Easy"}, {1, "Medium"}, {2, "Hard"}, {5, ""}, {-1, ""}};
  for (const auto& [choice, stored] : cases) {
    s.SetAiDifficulty(choice);
    EXPECT_EQ(engine::Prefs::GetString("AiDifficulty", "unset"), stored) << choice;
  }
}

TEST_F(ModeSelectionTest, BrowsingClampsToTheTrackListAndSwapsPlayAndBuy) {
  ModeSelection& s = Screen(3);
  // Mode 1 opens the free mode panel on track 0, which is unlocked and has nothing before it: play
  // is shown and the previous button hidden.
  s.OnClickModeButton(1);
  EXPECT_TRUE(s.FreeModePanel->ActiveSelf());
  EXPECT_FALSE(s.PrevButton->ActiveSelf());
  EXPECT_TRUE(s.PlayButton->ActiveSelf());
  // Four steps over three tracks go 0, 1, 2, 2, 2. Track 2 is last and locked, so the next button
  // disappears and buy takes the place of play.
  for (int i = 0; i < 4; ++i) s.SelectNext();
  EXPECT_EQ(s.CurrentTrack(), 2);
  EXPECT_FALSE(s.NextButton->ActiveSelf());
  EXPECT_TRUE(s.PrevButton->ActiveSelf());
  EXPECT_TRUE(s.BuyButton->ActiveSelf());
  EXPECT_FALSE(s.PlayButton->ActiveSelf());
  EXPECT_EQ(s.NameText->GetText(), "Track2");
  for (int i = 0; i < 4; ++i) s.SelectPrevious();
  EXPECT_EQ(s.CurrentTrack(), 0);
}

TEST_F(ModeSelectionTest, ModeButtonsSetTheModeAndShowTheirPanel) {
  ModeSelection& s = Screen(1);
  s.OnClickModeButton(0);
  EXPECT_EQ(GameManager::Instance()->gameMode, Mode::Career);
  EXPECT_TRUE(s.CareerModePanel->ActiveSelf());
  s.OnClickModeButton(2);
  EXPECT_EQ(GameManager::Instance()->gameMode, Mode::Endless);
  // No mode has the number 9, so the click leaves the mode chosen just before it.
  s.OnClickModeButton(9);
  EXPECT_EQ(GameManager::Instance()->gameMode, Mode::Endless);
}

TEST_F(ModeSelectionTest, EndlessLoadsBehindTheLoadingPanel) {
  // An empty scene is enough here: it gives the loader a registered name to switch to.
  engine::SceneManager::Register("Endless", [](engine::Scene&) {});
  ModeSelection& s = Screen(1);
  s.OnClickEndlessModeButton();
  EXPECT_TRUE(s.LoadIngScreen->ActiveSelf());
  Step(1);
  const std::string percent = s.LoadingText->GetText();
  EXPECT_EQ(percent.back(), '%');
  // The number of frames a load takes is not fixed by the test. It steps until the scene changes
  // and gives up after ten, so a load that hangs fails instead of looping forever.
  for (int i = 0; i < 10 && engine::SceneManager::ActiveSceneName() != "Endless"; ++i) Step(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Endless");
}

TEST_F(ModeSelectionTest, PlayWithoutTheLevelSceneStaysInTheMenu) {
  ModeSelection& s = Screen(2);
  s.SelectNext();  // a track of 3 laps and 4 opponents
  // GamePlay is not registered in this test, so the click must log the reason and leave the
  // loading panel hidden. Otherwise the player would be stuck behind it.
  s.OnClickPlayGameButton(0);
  Step(3);
  EXPECT_FALSE(s.LoadIngScreen->ActiveSelf());
  EXPECT_TRUE(HasLine("Scene GamePlay is not part of this build yet; staying here"));
  // SetPref 0 races with what the selectors or the start left; 1 takes the track's settings.
  EXPECT_EQ(engine::Prefs::GetInt("Laps"), 1);
  EXPECT_EQ(Save().LastSelectedLevel, 0);
  s.OnClickPlayGameButton(1);
  EXPECT_EQ(engine::Prefs::GetInt("Laps"), 3);
  EXPECT_EQ(engine::Prefs::GetInt("Opponents"), 4);
  EXPECT_EQ(Save().LastSelectedLevel, 1);
}

TEST_F(ModeSelectionTest, ButtonInterstitialsWaitForTheFirstRace) {
  Networks(1, 1);
  Boot();
  ModeSelection& s = Screen(1);
  // The same click is made with GameTime at 1 and then 2. The overlay must stay away the first
  // time and appear the second, so the order matters: an overlay left from an earlier pass would
  // spoil the check for 1.
  for (int gameTime : {1, 2}) {
    Save().GameTime = gameTime;
    s.OnClickBack();
    Step(2);
    EXPECT_EQ(AdOverlayShown(), gameTime > 1) << gameTime;
  }
}

TEST_F(ModeSelectionTest, BackAndCareerGoThroughThePanelSwitcher) {
  InterfaceController& panels = Panels();
  // The switcher is walked to mode selection first, and the screen is then created under that
  // panel, so that the back and career buttons act from the state a player would be in.
  panels.StartPlayerSelection();
  panels.StartModeSelectionFromPlayerSelection();
  ModeSelection& s = Screen(1, panels.ModeSelection.Get());
  s.OnClickCareerModeButton();
  EXPECT_TRUE(panels.LevelSelection->ActiveSelf());
  panels.StartModeSelectionFromLevelSelection();
  s.OnClickBack();
  EXPECT_TRUE(panels.PlayerSelection->ActiveSelf());
  EXPECT_FALSE(panels.ModeSelection->ActiveSelf());
}

TEST_F(ModeSelectionTest, BuyingALockedTrackWithCoinsUnlocksItOnce) {
  // Exactly the price of one track, so a single purchase brings the balance to 0.
  Save().Coins = 100;
  // The store is created before the buy click, which sets its scene to LevelSelection and opens
  // the purchase that the VirtualButton click then pays for with coins.
  engine::Ref<MVL_InAppController> store = CreateInAppControllerObject();
  ModeSelection& s = Screen(2);
  s.OnClickModeButton(1);
  s.SelectNext();
  s.OnClickBuyLevel();
  EXPECT_TRUE(HasLine("Sub"));
  EXPECT_EQ(store->scene, Moravel::DevelopmentKit::Scenes::LevelSelection);
  Click("VirtualButton");
  EXPECT_EQ(log.Count("Invoke - Complete"), 1);
  // Reading the save back from disk shows that the unlock and the payment were written, not just
  // changed in memory.
  const SaveData disk = OnDisk();
  EXPECT_TRUE(disk.LevelDatas[1].isUnlocked);
  EXPECT_EQ(disk.Coins, 0);
  EXPECT_TRUE(s.PlayButton->ActiveSelf());
  EXPECT_FALSE(s.BuyButton->ActiveSelf());
}

}  // namespace
