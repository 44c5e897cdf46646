#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/ModeSelection.h"
#include "game/levels/TrackCatalogue.h"
#include "game/menus/WidgetBuilders.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Ref;

// The loading cover the race setup leaves the menu behind: a bar and a percentage.
void BuildLoadingScreen(GameObject& panel, ModeSelection& setup) {
  GameObject& cover =
      widgets::Cover("LoadIngScreen", panel, {0.02f, 0.03f, 0.06f, 1}).GetGameObject();
  cover.SetActive(false);
  widgets::Label("LoadingTitle", cover, {0, 120}, {900, 120}, "LOADING", 80);
  widgets::Panel("LoadingBarBack", cover, {0, -40}, {1100, 50}, {0.15f, 0.16f, 0.22f, 1});
  engine::Image& bar = widgets::Panel("LoadingBar", cover, {0, -40}, {1100, 50}, widgets::kButton);
  bar.Filled(true);
  bar.FillAmount(0);
  setup.LoadIngScreen = &cover;
  setup.LoadingBar = &bar;
  setup.LoadingText = &widgets::Label("LoadingText", cover, {0, -140}, {400, 90}, "00%", 56);
}

void BuildFreeModePanel(GameObject& panel, ModeSelection& setup, Ref<ModeSelection> self) {
  GameObject& free = widgets::Panel("FreeModePanel", panel, {0, -120}, {1500, 560}, widgets::kPanel)
                         .GetGameObject();
  free.SetActive(false);
  setup.FreeModePanel = &free;
  auto label = [&free](const std::string& name, engine::Vec2 at, int size) {
    return &widgets::Label(name, free, at, {520, 70}, "", size);
  };
  setup.LevelNumberText = label("LevelNumberText", {-300, 220}, 40);
  setup.NameText = label("NameText", {-300, 150}, 56);
  setup.LevelImage =
      &widgets::Panel("LevelImage", free, {-300, -60}, {560, 300}, {0.25f, 0.3f, 0.4f, 1});
  setup.RaceTypeText = label("RaceTypeText", {360, 200}, 40);
  setup.LapTxt = label("LapTxt", {360, 130}, 40);
  setup.OpponentTxt = label("OpponentTxt", {360, 60}, 40);
  setup.AiDifficulty = label("AiDifficulty", {360, -10}, 40);
  setup.LapLength = label("LapLength", {360, -80}, 40);
  setup.LevelPrice = label("LevelPrice", {360, -150}, 40);
  setup.PrevButton = &ActionButton("PrevButton", free, {-680, 0}, {110, 140}, "<", [self] {
    if (self) self->SelectPrevious();
  });
  setup.PrevButton->SetActive(false);
  setup.NextButton = &ActionButton("NextButton", free, {680, 0}, {110, 140}, ">", [self] {
    if (self) self->SelectNext();
  });
  setup.PlayButton = &ActionButton("PlayButton", free, {360, -230}, {360, 110}, "RACE", [self] {
    if (self) self->OnClickPlayGameButton(1);
  });
  setup.BuyButton = &ActionButton("BuyButton", free, {360, -230}, {360, 110}, "UNLOCK", [self] {
    if (self) self->OnClickBuyLevel();
  });
  setup.BuyButton->SetActive(false);
}

}  // namespace

ModeSelection& BuildRaceSetupPanel(GameObject& canvas) {
  GameObject& panel = FullScreenPanel("ModeSelection", canvas, false);
  panel.AddComponent<engine::Image>().SetColor({0.05f, 0.07f, 0.12f, 0.92f});
  auto& setup = panel.AddComponent<ModeSelection>();
  Ref<ModeSelection> self = &setup;
  setup.menuTracks = levels::LoadTrackCatalogue();

  widgets::Label("ModeSelectionTitle", panel, {0, 460}, {900, 100}, "RACE SETUP", 64);
  ActionButton("OnClickBack", panel, {-820, 470}, {200, 100}, "BACK", [self] {
    if (self) self->OnClickBack();
  });
  ActionButton("CareerModeButton", panel, {-450, 290}, {380, 140}, "CAREER", [self] {
    if (self) self->OnClickModeButton(0);
  });
  ActionButton("FreeModeButton", panel, {0, 290}, {380, 140}, "FREE RIDE", [self] {
    if (self) self->OnClickModeButton(1);
  });
  ActionButton("OnClickEndlessModeButton", panel, {450, 290}, {380, 140}, "ENDLESS", [self] {
    if (!self) return;
    self->OnClickModeButton(2);
    self->OnClickEndlessModeButton();
  });

  GameObject& career =
      widgets::Panel("CareerModePanel", panel, {0, -120}, {1500, 560}, widgets::kPanel)
          .GetGameObject();
  career.SetActive(false);
  setup.CareerModePanel = &career;
  widgets::Label("CareerText", career, {0, 120}, {1300, 160},
                 "Race the numbered levels one after another; each finish unlocks the next.", 44);
  ActionButton("OnClickCareerModeButton", career, {0, -130}, {420, 130}, "LEVELS", [self] {
    if (self) self->OnClickCareerModeButton();
  });

  BuildFreeModePanel(panel, setup, self);
  BuildLoadingScreen(panel, setup);
  return setup;
}

}  // namespace scenes::menu
