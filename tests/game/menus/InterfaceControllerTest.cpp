/*
 * Checks the switcher that shows one of four menu panels at a time. Waking it selects the main
 * menu unless told to keep the layout, and each transition swaps the panel and restores normal
 * time. The live switcher is reached through Instance, and a second one must leave it and its
 * panels alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using menu_testing::MenuTest;
using InterfaceControllerTest = MenuTest;

// True when the given panel is active and the other three are not; a hidden target fails as surely
// as an extra visible panel.
bool OnlyActive(const InterfaceController& c, const engine::Ref<engine::GameObject>& shown) {
  for (const auto* panel : {&c.MainMenu, &c.PlayerSelection, &c.ModeSelection, &c.LevelSelection})
    if ((*panel)->ActiveSelf() != (panel->Get() == shown.Get())) return false;
  return true;
}

TEST_F(InterfaceControllerTest, WakingShowsOnlyTheMainMenuAndClearsTheReloadMark) {
  // Set before the switcher wakes, so that finding it false afterwards shows that waking cleared
  // it.
  GameManager::Instance()->ReloadGame = true;
  InterfaceController& panels = Panels();
  EXPECT_EQ(InterfaceController::Instance(), &panels);
  EXPECT_TRUE(OnlyActive(panels, panels.MainMenu));
  EXPECT_FALSE(GameManager::Instance()->ReloadGame);
}

TEST_F(InterfaceControllerTest, DontOverrideActivationKeepsTheLayout) {
  InterfaceController& panels = Panels(true);
  for (const auto* panel :
       {&panels.MainMenu, &panels.PlayerSelection, &panels.ModeSelection, &panels.LevelSelection})
    EXPECT_TRUE((*panel)->ActiveSelf());
}

TEST_F(InterfaceControllerTest, EveryTransitionHidesOnePanelAndShowsTheNext) {
  InterfaceController& c = Panels();
  struct Case {
    void (InterfaceController::*op)();
    engine::Ref<engine::GameObject> InterfaceController::*shown;
  } cases[] = {
      {&InterfaceController::StartPlayerSelection, &InterfaceController::PlayerSelection},
      {&InterfaceController::StartModeSelectionFromPlayerSelection,
       &InterfaceController::ModeSelection},
      {&InterfaceController::StartLevelSelectionFromModeSelection,
       &InterfaceController::LevelSelection},
      {&InterfaceController::StartModeSelectionFromLevelSelection,
       &InterfaceController::ModeSelection},
      {&InterfaceController::StartPlayerSelectionFromModeSelection,
       &InterfaceController::PlayerSelection},
      {&InterfaceController::StartMainMenu, &InterfaceController::MainMenu},
  };
  for (const Case& step : cases) {
    engine::Time::TimeScale(0.01f);  // a paused screen left behind
    (c.*step.op)();
    EXPECT_TRUE(OnlyActive(c, c.*step.shown)) << (c.*step.shown)->Name();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

TEST_F(InterfaceControllerTest, ALaterSwitcherLeavesTheLiveOneAndItsPanelsAlone) {
  InterfaceController& first = Panels();
  // Moves away from the main menu, so a later switcher resetting these panels would be noticed.
  first.StartPlayerSelection();
  Panels();
  EXPECT_EQ(InterfaceController::Instance(), &first);
  EXPECT_TRUE(first.PlayerSelection->ActiveSelf());
  engine::DestroyImmediate(first.GetGameObject());
  // The second switcher does not take over when the live one goes.
  EXPECT_EQ(InterfaceController::Instance(), nullptr);
}

}  // namespace
