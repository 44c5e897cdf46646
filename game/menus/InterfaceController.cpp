/*
 * Keeps one live switcher in a slot and moves between menu panels by switching game objects off
 * and on. Awake claims the slot and sets the starting panel; after that the Start methods each
 * hand a fixed pair of panels to toggle. They do not ask which panel is showing, so a caller must
 * pick the one that matches the screen, or two panels can end up active.
 */
#include "game/menus/InterfaceController.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/audio/MVL_Settings.h"
#include "game/core/GameManager.h"

namespace {
engine::SingletonSlot<InterfaceController> live;

void SetActive(const engine::Ref<engine::GameObject>& panel, bool active) {
  if (engine::GameObject* object = panel.Get()) object->SetActive(active);
}
}  // namespace

InterfaceController* InterfaceController::Instance() {
  return live.Get();
}

void InterfaceController::Awake() {
  // A copy that does not get the slot stops here, so it neither resets the panels nor clears
  // ReloadGame.
  if (!live.ClaimFirst(*this)) return;
  if (!DontOverrideActivation) {
    SetActive(MainMenu, true);
    SetActive(PlayerSelection, false);
    SetActive(LevelSelection, false);
    SetActive(ModeSelection, false);
  }
  if (GameManager::Instance()->ReloadGame) GameManager::Instance()->ReloadGame = false;
}

void InterfaceController::OnDestroy() {
  live.Release(*this);
}

void InterfaceController::toggle(engine::GameObject* objToHide, engine::GameObject* objToShow) {
  engine::Time::TimeScale(MVL_Settings::GetDefaultTimeScale());
  if (objToHide) objToHide->SetActive(false);
  if (objToShow) objToShow->SetActive(true);
}

void InterfaceController::StartMainMenu() {
  toggle(PlayerSelection.Get(), MainMenu.Get());
}
void InterfaceController::StartPlayerSelection() {
  toggle(MainMenu.Get(), PlayerSelection.Get());
}
void InterfaceController::StartModeSelectionFromPlayerSelection() {
  toggle(PlayerSelection.Get(), ModeSelection.Get());
}
void InterfaceController::StartPlayerSelectionFromModeSelection() {
  toggle(ModeSelection.Get(), PlayerSelection.Get());
}
void InterfaceController::StartLevelSelectionFromModeSelection() {
  toggle(ModeSelection.Get(), LevelSelection.Get());
}
void InterfaceController::StartModeSelectionFromLevelSelection() {
  toggle(LevelSelection.Get(), ModeSelection.Get());
}
