/*
 * Builds the main menu scene in a fixed order: the objects that outlive scenes, then the camera,
 * lights and showroom, then one canvas with four panels. The showroom is made early because the
 * car panel needs it. Panel builders return their main component, from which the switcher and the
 * report on the canvas are wired up once the panels exist.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Report.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundControllerObject.h"
#include "game/levels/ModeSelection.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/MVL_LevelSelection.h"
#include "game/menus/MVL_MainMenu.h"
#include "game/menus/MVL_PlayerSelection.h"
#include "game/menus/UpdateCoinEveryWhere.h"
#include "game/monetization/Services.h"
#include "scenes/Scenes.h"
#include "scenes/menus/MenuPanels.h"
#include "scenes/menus/MenuReport.h"

namespace scenes {
namespace {

void BuildMainMenu() {
  // The game may start here (tests, --scene MainMenu): the objects that outlive scenes are
  // made if missing; copies made while the originals live remove themselves.
  Moravel::Monetization::CreateServices();
  CreateSoundControllerObject();
  CreateInAppControllerObject();

  menu::BuildMenuCameraAndLights();
  const menu::Showroom showroom = menu::BuildShowroom();

  engine::GameObject& canvas = engine::GameObject::Create("MenuCanvas");
  canvas.AddComponent<engine::Canvas>();
  // The switcher comes first so it arranges the panels before they wake.
  auto& panels = canvas.AddComponent<InterfaceController>();
  // Filled by the three panel builders that are given the list, then passed on to
  // UpdateCoinEveryWhere; it must not be read before those have run.
  std::vector<engine::Text*> coinTexts;
  MVL_MainMenu& mainMenu = menu::BuildMainMenuPanel(canvas, coinTexts);
  MVL_PlayerSelection& cars = menu::BuildCarSelectionPanel(canvas, showroom, coinTexts);
  ModeSelection& setup = menu::BuildRaceSetupPanel(canvas);
  MVL_LevelSelection& levels = menu::BuildLevelSelectionPanel(canvas, coinTexts);
  panels.MainMenu = &mainMenu.GetGameObject();
  panels.PlayerSelection = &cars.GetGameObject();
  panels.ModeSelection = &setup.GetGameObject();
  // The level selection component sits on a child of its panel, so the switcher is given the
  // parent; the other three components sit on the very object that is switched.
  panels.LevelSelection = &levels.GetGameObject().GetTransform().Parent()->GetGameObject();

  auto& coins = canvas.AddComponent<UpdateCoinEveryWhere>();
  for (engine::Text* text : coinTexts) coins.Coins.push_back(text);

  auto& report = canvas.AddComponent<menu::MenuReport>();
  report.cars = &cars;
  report.setup = &setup;
}

}  // namespace

void RegisterMainMenu() {
  // The builder is handed over as a callback, so registering the scene does not itself create the
  // menu's objects.
  engine::SceneManager::Register("MainMenu", [](engine::Scene&) { BuildMainMenu(); });
}

}  // namespace scenes
