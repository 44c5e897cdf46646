/*
 * Assembles menu objects in code, so a menu test needs no scene asset. Panels, Cars and Levels
 * each build their object while it is inactive and fill the component's fields before it can wake.
 * Panels then switches its root on itself, whereas Cars and Levels return an inactive panel that
 * the test must activate. The remaining helpers read results back from the log, the ad overlay and
 * the children of a level button.
 */
#pragma once
// Shared fixture of the menu tests: the economy fixture's temporary assets and progress record,
// plus the four menu panels under a switcher and builders for the car and level panels the
// way the menu scene lays them out.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/MVL_LevelSelection.h"
#include "game/menus/MVL_PlayerSelection.h"
#include "tests/game/menus/EconomyFixture.h"

namespace menu_testing {

class MenuTest : public economy_testing::EconomyTest {
 protected:
  MenuTest() {
    // The base constructor must already have created the save record, since it is dereferenced
    // here without a check. With both lists emptied, a test starts without car or level entries,
    // whatever the base put there.
    SaveData::Instance()->PlayersData.clear();
    SaveData::Instance()->LevelDatas.clear();
  }

  // Four panels, the main menu shown, and a switcher that has woken over them.
  InterfaceController& Panels(bool dontOverride = false) {
    auto& root = engine::GameObject::Create("Menu");
    // Switched off before the component is added, which holds back its waking until the option and
    // all four slots are set. On an active object it would wake with empty slots.
    root.SetActive(false);
    auto& switcher = root.AddComponent<InterfaceController>();
    switcher.DontOverrideActivation = dontOverride;
    const char* names[] = {"MainMenu", "PlayerSelection", "ModeSelection", "LevelSelection"};
    // Names and slots are paired by index, so both arrays must keep the same order.
    engine::Ref<engine::GameObject>* slots[] = {&switcher.MainMenu, &switcher.PlayerSelection,
                                                &switcher.ModeSelection, &switcher.LevelSelection};
    for (int i = 0; i < 4; ++i) *slots[i] = &engine::GameObject::Create(names[i], &root);
    root.SetActive(true);
    return switcher;
  }

  // The holders are returned beside the panel because the component is given only the buttons
  // inside them.
  struct CarPanel {
    MVL_PlayerSelection* panel;
    engine::GameObject* prevHolder;
    engine::GameObject* nextHolder;
  };
  // A car selection panel with `count` cars (car i costs 100 × (i + 1) coins and two videos),
  // built inactive inside the switcher's car slot when there is one.
  CarPanel Cars(int count, engine::GameObject* parent = nullptr) {
    auto& o = engine::GameObject::Create("CarPanel", parent);
    o.SetActive(false);
    auto& p = o.AddComponent<MVL_PlayerSelection>();
    auto& body = engine::GameObject::Create("Body", &o);
    p.BodyMesh = &body.AddComponent<engine::MeshRenderer>();
    p.RimMat = engine::Material::Create({1, 1, 1, 1});
    // Each bar starts as a filled image at 0, so any other fill seen later was set after
    // construction.
    auto bar = [&o](const std::string& name) {
      auto& image = engine::GameObject::Create(name, &o).AddComponent<engine::Image>();
      image.Filled(true);
      image.FillAmount(0);
      return engine::Ref<engine::Image>(&image);
    };
    p.Speed = bar("Speed");
    p.Handling = bar("Handling");
    p.Brakes = bar("Brakes");
    p.Fuel = bar("Fuel");
    p.PlayerName = &engine::GameObject::Create("PlayerName", &o).AddComponent<engine::Text>();
    p.PlayerInfoObject = &engine::GameObject::Create("PlayerInfoObject", &o);
    p.PlayerInfoText =
        &engine::GameObject::Create("PlayerInfoText", &o).AddComponent<engine::Text>();
    p.CoinsAmount = &engine::GameObject::Create("CoinsAmount", &o).AddComponent<engine::Text>();
    auto& prev = engine::GameObject::Create("PrevHolder", &o);
    auto& next = engine::GameObject::Create("NextHolder", &o);
    p.PreviousPlayer =
        &engine::GameObject::Create("PreviousPlayer", &prev).AddComponent<engine::Button>();
    p.NextPlayer = &engine::GameObject::Create("NextPlayer", &next).AddComponent<engine::Button>();
    p.BackToMenuButton =
        &engine::GameObject::Create("BackToMenuButton", &o).AddComponent<engine::Button>();
    p.PurchasePlayerButton = &engine::GameObject::Create("PurchasePlayerButton", &o);
    p.ChoosePlayer = &engine::GameObject::Create("ChoosePlayer", &o);
    for (int i = 0; i < count; ++i) {
      PlayerAttributes car;
      car.PlayerName = "Car" + std::to_string(i);
      car.PlayerObject = &engine::GameObject::Create("Showroom" + std::to_string(i), &o);
      // Showroom objects start hidden, so one found active later was switched on by something
      // other than this builder.
      car.PlayerObject->SetActive(false);
      // Price, colours and speed follow the index so that tests can tell the cars apart: car 2
      // costs 300, has 0.2 red in its body and 0.2 blue in its rim, and a speed of 0.4. The
      // product id, video count and other stats are the same for every car.
      car.VirtualPrice = 100 * (i + 1);
      car.TotalVideoToUnlock = 2;
      car.ProductId = "car.red";
      car.BodyMat = engine::Material::Create({0.1f * float(i), 0, 0, 1});
      car.RimColor = {0, 0, 0.1f * float(i), 1};
      car.PlayerInfo.PlayerInfoDescription = "About car " + std::to_string(i);
      car.PlayerInfo.Speed = 0.2f + 0.1f * float(i);
      car.PlayerInfo.handling = 0.5f;
      car.PlayerInfo.Brakes = 0.4f;
      car.PlayerInfo.Fuel = 0.9f;
      p.Players.push_back(car);
    }
    return {&p, &prev, &next};
  }

  // A level panel whose object holds `count` level buttons (number text, lock, selected).
  MVL_LevelSelection& Levels(int count, engine::GameObject* parent = nullptr) {
    auto& o = engine::GameObject::Create("LevelGrid", parent);
    o.SetActive(false);
    auto& p = o.AddComponent<MVL_LevelSelection>();
    for (int i = 0; i < count; ++i) {
      auto& b = engine::GameObject::Create("Level" + std::to_string(i), &o);
      LevelAttributes level;
      level.LevelButton = &b.AddComponent<engine::Button>();
      // The order of creation fixes the child indices: Number is 0, Lock is 1 and Selected is 2.
      // Shown takes such an index and NumberOf reads child 0, so reordering these lines breaks
      // both.
      engine::GameObject::Create("Number", &b).AddComponent<engine::Text>();
      engine::GameObject::Create("Lock", &b);
      engine::GameObject::Create("Selected", &b);
      p.Levels.push_back(level);
    }
    // The coin text and loading screens are siblings of the grid, not children, so they do not
    // follow its active state.
    p.Cointxt = &engine::GameObject::Create("Cointxt", parent).AddComponent<engine::Text>();
    p.LoadingScreens = &engine::GameObject::Create("LoadingScreens", parent);
    p.LoadingScreens->SetActive(false);
    return p;
  }

  // Whether an interstitial (or any full-screen ad) is on screen.
  static bool AdOverlayShown() {
    // The lookup can come back null, which counts as no ad. An overlay that exists must also have
    // its whole chain of parents active.
    engine::GameObject* overlay = engine::GameObject::Find("AdOverlay");
    return overlay && overlay->ActiveInHierarchy();
  }

  int LinesStartingWith(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so a prefix
    // found further in is not counted. The comparison adds 1 or 0.
    for (const auto& line : log.Lines()) n += line.text.rfind(prefix, 0) == 0;
    return n;
  }

  // Reads the child's own flag and ignores its parents, so a lock can be inspected while the panel
  // is still inactive. The index is not checked and must be one that exists.
  static bool Shown(const engine::GameObject& button, int child) {
    return button.GetTransform().Children()[std::size_t(child)]->GetGameObject().ActiveSelf();
  }
  // Needs a button whose first child carries a Text, as Levels builds it; neither the child nor
  // the component is checked.
  static std::string NumberOf(const LevelAttributes& level) {
    return level.LevelButton->GetGameObject()
        .GetTransform()
        .Children()[0]
        ->GetGameObject()
        .GetComponent<engine::Text>()
        ->GetText();
  }
};

}  // namespace menu_testing
