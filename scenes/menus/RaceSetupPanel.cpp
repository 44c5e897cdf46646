#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/core/LevelCatalogue.h"
#include "game/levels/MenuTracks.h"
#include "game/levels/ModeSelection.h"
#include "game/menus/StorePrices.h"
#include "scenes/DailyRoad.h"
#include "scenes/art/TrackArt.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {
namespace {

namespace ui = engine::ui;

using engine::GameObject;
using engine::Ref;

// The loading cover the race setup leaves the menu behind: a bar and a percentage.
void BuildLoadingScreen(GameObject& panel, ModeSelection& setup) {
  const ui::Palette& palette = ui::CurrentTheme().palette;
  GameObject& cover = ui::Cover("LoadIngScreen", panel, palette.loadingCover).GetGameObject();
  cover.SetActive(false);
  ui::Label("LoadingTitle", cover, {{0, 120}, {900, 120}}, "LOADING", 80);
  engine::Image& bar =
      ui::Bar("LoadingBar", cover, {{0, -40}, {1100, 50}}, palette.button, palette.meterBack);
  bar.FillAmount(0);
  setup.LoadIngScreen = &cover;
  setup.LoadingBar = &bar;
  setup.LoadingText = &ui::Label("LoadingText", cover, {{0, -140}, {400, 90}}, "00%", 56);
}

void BuildFreeModePanel(GameObject& panel, ModeSelection& setup, Ref<ModeSelection> self) {
  GameObject& free =
      ui::Panel("FreeModePanel", panel, {{0, -150}, {1500, 540}}, ui::CurrentTheme().palette.panel)
          .GetGameObject();
  free.SetActive(false);
  setup.FreeModePanel = &free;
  auto label = [&free](const std::string& name, engine::Vec2 at, engine::Vec2 size, int fontSize) {
    return &ui::Label(name, free, {at, size}, "", fontSize);
  };
  setup.LevelNumberText = label("LevelNumberText", {-300, 215}, {520, 60}, 40);
  setup.NameText = label("NameText", {-300, 150}, {560, 70}, 56);
  // White, so the track's preview shows in its own colours.
  setup.LevelImage = &ui::Panel("LevelImage", free, {{-300, -70}, {560, 280}}, {1, 1, 1, 1});
  // Each detail value sits beside a caption so a bare number reads as laps or opponents.
  struct Row {
    const char* caption;
    const char* name;
    Ref<engine::Text> ModeSelection::*field;
  } rows[] = {{"RACE", "RaceTypeText", &ModeSelection::RaceTypeText},
              {"LAPS", "LapTxt", &ModeSelection::LapTxt},
              {"OPPONENTS", "OpponentTxt", &ModeSelection::OpponentTxt},
              {"DIFFICULTY", "AiDifficulty", &ModeSelection::AiDifficulty},
              {"PRICE", "LevelPrice", &ModeSelection::LevelPrice},
              {"", "LapLength", &ModeSelection::LapLength}};
  float y = 210;
  for (const Row& row : rows) {
    if (*row.caption)
      ui::Label(std::string(row.name) + "Caption", free, {{170, y}, {300, 56}}, row.caption, 34);
    setup.*row.field = label(row.name, {450, y}, {260, 56}, 38);
    y -= 62;
  }
  setup.PrevButton = &ActionButton("PrevButton", free, {-680, 0}, {110, 140}, "<", [self] {
    if (self) self->SelectPrevious();
  });
  setup.PrevButton->SetActive(false);
  setup.NextButton = &ActionButton("NextButton", free, {680, 0}, {110, 140}, ">", [self] {
    if (self) self->SelectNext();
  });
  setup.PlayButton = &ActionButton("PlayButton", free, {310, -205}, {360, 100}, "RACE", [self] {
    if (self) self->OnClickPlayGameButton(1);
  });
  setup.BuyButton = &ActionButton("BuyButton", free, {310, -205}, {360, 100}, "UNLOCK", [self] {
    if (self) self->OnClickBuyLevel();
  });
  setup.BuyButton->SetActive(false);
}

// What each way to race is, in the space the career and free-ride panels take once one is
// chosen, so a first look at the screen is not an empty page.
GameObject& BuildModeGuide(GameObject& panel) {
  GameObject& guide =
      ui::Panel("ModeGuide", panel, {{0, -150}, {1500, 540}}, ui::CurrentTheme().palette.panel)
          .GetGameObject();
  ui::Label("ModeGuideTitle", guide, {{0, 200}, {1300, 80}}, "HOW WILL YOU RACE?", 52);
  const std::string ways[][2] = {
      {"CAREER", "Twelve levels in a row; each finish unlocks the next."},
      {"FREE RIDE", "Any track you own, with its laps and opponents."},
      {"ENDLESS", "The highway through five regions, until time or hits run out."},
      {"DAILY", "Today's road (" + daily::TodayUtc() + " UTC), the same for every player."}};
  float y = 90;
  for (const auto& way : ways) {
    ui::Label(way[0] + "Guide", guide, {{-520, y}, {300, 60}}, way[0], 38);
    ui::Label(way[0] + "GuideText", guide, {{170, y}, {1060, 60}}, way[1], 34);
    y -= 95;
  }
  return guide;
}

}  // namespace

ModeSelection& BuildRaceSetupPanel(GameObject& canvas) {
  GameObject& panel = FullScreenPanel("ModeSelection", canvas, false);
  panel.AddComponent<engine::Image>().SetColor(ui::CurrentTheme().palette.page);
  SlideInWhenShown(panel);
  auto& setup = panel.AddComponent<ModeSelection>();
  Ref<ModeSelection> self = &setup;
  setup.menuTracks = levels::MenuTracks(catalogue::LoadTracks());
  // Track N races level N's circuit, so its preview shows that circuit in the level's colours.
  const std::vector<catalogue::LevelEntry> levelList = catalogue::LoadLevels();
  for (std::size_t i = 0; i < setup.menuTracks.size(); ++i) {
    if (i < levelList.size())
      art::RegisterTrackPicture(setup.menuTracks[i].image, catalogue::TrackCorners(levelList[i]),
                                levelList[i].road, levelList[i].ground);
    else
      art::RegisterTrackPicture(setup.menuTracks[i].image, static_cast<unsigned>(i));
    // Track N is level N's product: the store's price for it is the one the window shows.
    setup.menuTracks[i].realPrice = menus::RealPriceOf(setup.menuTracks[i].ProductId);
  }

  // The top edge belongs to the banner ad: the title sits just below it.
  ui::Label("ModeSelectionTitle", panel, {{0, 360}, {900, 90}}, "RACE SETUP", 60);
  ActionButton("OnClickBack", panel, {-820, 470}, {200, 100}, "BACK", [self] {
    if (self) self->OnClickBack();
  });

  // Under the career and free-ride panels, which cover it should either show without a click.
  Ref<GameObject> guideRef = &BuildModeGuide(panel);
  GameObject& career = ui::Panel("CareerModePanel", panel, {{0, -150}, {1500, 540}},
                                 ui::CurrentTheme().palette.panel)
                           .GetGameObject();
  career.SetActive(false);
  setup.CareerModePanel = &career;
  ui::Label("CareerText", career, {{0, 110}, {1300, 160}},
            "Race the numbered levels one after another; each finish unlocks the next.", 44);
  ActionButton("OnClickCareerModeButton", career, {0, -130}, {420, 130}, "LEVELS", [self] {
    if (self) self->OnClickCareerModeButton();
  });

  // Career and free share the space under the mode buttons with the guide: each mode button
  // first clears the other panel and the guide. Endless leaves the screen, so it changes
  // nothing here. The four buttons make one row centred under the title.
  Ref<GameObject> careerRef = &career;
  constexpr engine::Vec2 kModeSize{360, 130};
  auto modeButton = [&](const std::string& name, float x, const std::string& caption, int mode) {
    ActionButton(name, panel, {x, 225}, kModeSize, caption, [self, careerRef, guideRef, mode] {
      if (!self) return;
      if (guideRef) guideRef->SetActive(false);
      if (mode == 0 && self->FreeModePanel) self->FreeModePanel->SetActive(false);
      if (mode == 1 && careerRef) careerRef->SetActive(false);
      self->OnClickModeButton(mode);
    });
  };
  modeButton("CareerModeButton", -600, "CAREER", 0);
  modeButton("FreeModeButton", -200, "FREE RIDE", 1);
  ActionButton("OnClickEndlessModeButton", panel, {200, 225}, kModeSize, "ENDLESS", [self] {
    if (!self) return;
    daily::ClearChosen();
    self->OnClickModeButton(2);
    self->OnClickEndlessModeButton();
  });
  // Today's road (UTC), the same for every player: an endless run from the day's seed.
  ActionButton("OnClickDailyButton", panel, {600, 225}, kModeSize, "DAILY", [self] {
    if (!self) return;
    daily::ChooseToday();
    self->OnClickModeButton(2);
    self->OnClickEndlessModeButton();
  });

  BuildFreeModePanel(panel, setup, self);
  BuildLoadingScreen(panel, setup);
  return setup;
}

}  // namespace scenes::menu
