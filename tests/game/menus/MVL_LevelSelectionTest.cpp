/*
 * Drives the level list of the menu through its public handlers and compares three things: the
 * record in memory, the record on disk and the markers on the buttons. A test usually edits Save()
 * first, builds the list with Levels(n) and then activates it, because showing the list is the
 * step that reads the record and dresses the buttons. Child 1 of a button is its lock marker and
 * child 2 its selected marker. The last tests follow the two ways out of the panel, forward into
 * the level scene and back to the race setup.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using LevelSelectionTest = menu_testing::MenuTest;

TEST_F(LevelSelectionTest, AFreshRecordUnlocksOnlyTheFirstLevelAndNumbersTheButtons) {
  MVL_LevelSelection& levels = Levels(3);
  levels.GetGameObject().SetActive(true);
  // Each pair is the unlock flag and the number of videos watched. The record started without
  // matching entries, so finding three on disk shows that showing the list both fills and saves
  // them.
  const std::vector<LevelData> expected{{true, 0}, {false, 0}, {false, 0}};
  EXPECT_EQ(OnDisk().LevelDatas, expected);
  EXPECT_EQ(NumberOf(levels.Levels[0]), "01");
  EXPECT_EQ(NumberOf(levels.Levels[2]), "03");
  EXPECT_EQ(levels.Cointxt->GetText(), "5");
  const auto& first = levels.Levels[0].LevelButton->GetGameObject();
  EXPECT_FALSE(Shown(first, 1));  // unlocked
  EXPECT_TRUE(Shown(first, 2));   // the stored selection
  EXPECT_TRUE(Shown(levels.Levels[1].LevelButton->GetGameObject(), 1));

  levels.OnClickLevelButton(1);  // locked: nothing changes
  EXPECT_EQ(Save().LastSelectedLevel, 0);
  EXPECT_FALSE(HasLine("Unlocked"));
}

TEST_F(LevelSelectionTest, SelectingAnUnlockedLevelMovesTheOneSelectedMarker) {
  Save().LevelDatas = {{true, 0}, {true, 0}, {false, 2}};
  MVL_LevelSelection& levels = Levels(3);
  levels.GetGameObject().SetActive(true);
  // The second pass clicks the level that is already selected, which must leave the same single
  // marker and not toggle it off.
  for (int twice = 0; twice < 2; ++twice) {
    levels.OnClickLevelButton(1);
    EXPECT_EQ(Save().LastSelectedLevel, 1);
    int selected = 0;
    // Adding up the markers over the whole list catches one left behind on level 0, which was
    // selected before the click.
    for (const auto& level : levels.Levels)
      selected += Shown(level.LevelButton->GetGameObject(), 2);
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(Shown(levels.Levels[1].LevelButton->GetGameObject(), 2));
    EXPECT_TRUE(Shown(levels.Levels[2].LevelButton->GetGameObject(), 1));
  }
  // The stored count of 2 reaches the locked level's entry, although clicks on another level have
  // happened in between.
  EXPECT_EQ(levels.Levels[2].WatchedVideo, 2);
  EXPECT_TRUE(HasLine("Unlocked"));
  // An index past the end of the three levels is ignored, so the selection stays at 1.
  levels.OnClickLevelButton(7);  // no such level
  EXPECT_EQ(Save().LastSelectedLevel, 1);
}

// The stored selection points at locked level 1. The marker is neither shown there nor moved to
// unlocked level 0.
TEST_F(LevelSelectionTest, ALockedStoredSelectionShowsNoSelectedMarker) {
  Save().LevelDatas = {{true, 0}, {false, 0}};
  Save().LastSelectedLevel = 1;
  MVL_LevelSelection& levels = Levels(2);
  levels.GetGameObject().SetActive(true);
  for (const auto& level : levels.Levels)
    EXPECT_FALSE(Shown(level.LevelButton->GetGameObject(), 2));
}

// The label is the index plus one, padded to at least two digits: 0 gives "01" and 98 gives "99",
// while 99 gives "100" with nothing cut off.
TEST_F(LevelSelectionTest, NumbersKeepTwoDigitsAndGrowPastNinetyNine) {
  const std::pair<int, const char*> cases[] = {
      {0, "01"}, {11, "12"}, {98, "99"}, {99, "100"}, {100, "101"}};
  for (const auto& [index, text] : cases) EXPECT_EQ(MVL_LevelSelection::LevelNumber(index), text);
}

TEST_F(LevelSelectionTest, AssignNumberBindsEachChildToItsPosition) {
  // All three levels are unlocked because a click on a locked one would leave the selection
  // unchanged and prove nothing about the binding.
  Save().LevelDatas = {{true, 0}, {true, 0}, {true, 0}};
  MVL_LevelSelection& levels = Levels(3);
  levels.AssignNumber();
  levels.GetGameObject().SetActive(true);
  levels.Levels[2].LevelButton->Click();
  EXPECT_EQ(Save().LastSelectedLevel, 2);
}

TEST_F(LevelSelectionTest, UnlockAllLevelsUnlocksSavesAndEndsOnTheLastLevel) {
  MVL_LevelSelection& levels = Levels(4);
  levels.GetGameObject().SetActive(true);
  levels.UnlockAllLevels();
  // This copy is read before the longer list is built below, so the later checks on it describe
  // what the unlocking itself saved.
  const SaveData disk = OnDisk();
  for (const LevelData& level : disk.LevelDatas) EXPECT_TRUE(level.isUnlocked);
  EXPECT_EQ(disk.LastSelectedLevel, 3);
  for (const auto& level : levels.Levels) {
    EXPECT_TRUE(level.IsLevelUnlock);
    EXPECT_FALSE(Shown(level.LevelButton->GetGameObject(), 1));
    // The selection is stored as the last index, 3, yet no button shows the selected marker after
    // unlocking everything, not even the last.
    EXPECT_FALSE(Shown(level.LevelButton->GetGameObject(), 2));
  }
  // Levels added to the list later come unlocked as well.
  EXPECT_TRUE(disk.UnlockLevels);
  // Six levels against the four already recorded: the two new entries must come out unlocked
  // because of the saved flag, and showing the list writes them to disk.
  Levels(6).GetGameObject().SetActive(true);
  EXPECT_EQ(OnDisk().LevelDatas, std::vector<LevelData>(6, LevelData{true, 0}));
}

TEST_F(LevelSelectionTest, PlayCoversTheScreenAndLoadsTheLevelSceneAfterFiveSeconds) {
  MVL_LevelSelection& levels = Levels(1);
  levels.GetGameObject().SetActive(true);
  levels.OnClickPlay();  // no level scene in this build: stays, one line
  EXPECT_FALSE(levels.LoadingScreens->ActiveSelf());
  EXPECT_TRUE(HasLine("The level races are not part of this build yet; staying in the menu"));

  // Registering the scene name is what lets the next click on play go ahead; the empty builder is
  // enough, since only the active scene's name is checked.
  engine::SceneManager::Register("GamePlay", [](engine::Scene&) {});
  engine::SceneManager::Register("Menu", [](engine::Scene&) {});
  levels.OnClickPlay();
  EXPECT_TRUE(levels.LoadingScreens->ActiveSelf());
  // The two steps straddle the delay: at 4.9 seconds the scene must not have changed, at 5.1 it
  // must have.
  StepSeconds(4.9f);
  EXPECT_NE(engine::SceneManager::ActiveSceneName(), "GamePlay");
  StepSeconds(0.2f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GamePlay");
}

TEST_F(LevelSelectionTest, BackReturnsToTheRaceSetup) {
  InterfaceController& panels = Panels();
  // The panels are opened in the order a player would walk through them, so that going back starts
  // from an open level panel.
  panels.StartPlayerSelection();
  panels.StartModeSelectionFromPlayerSelection();
  panels.StartLevelSelectionFromModeSelection();
  MVL_LevelSelection& levels = Levels(1, panels.LevelSelection.Get());
  levels.GetGameObject().SetActive(true);
  levels.OnClickBack();
  EXPECT_TRUE(panels.ModeSelection->ActiveSelf());
  EXPECT_FALSE(panels.LevelSelection->ActiveSelf());
}

}  // namespace
