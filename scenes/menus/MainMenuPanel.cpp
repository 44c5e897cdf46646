#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/audio/AccessSettings.h"
#include "game/audio/GameSettings.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/MVL_MainMenu.h"
#include "game/menus/StoreOverlayObject.h"
#include "game/monetization/CrossPromotionObject.h"
#include "scenes/art/MenuIcons.h"
#include "scenes/art/PromoIcons.h"
#include "scenes/art/ShopPictures.h"
#include "scenes/menus/MenuBackdrop.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {
namespace {

namespace ui = engine::ui;

using engine::GameObject;
using engine::Ref;

const StoreEntry kRemoveAds{"com.nbx.duelrun.removeads", StoreOperation::RemoveAds, 0};

// The store's shelf: coin packs, ad removal and the bulk unlocks of the product catalogue,
// each with its picture.
std::vector<StoreEntry> StoreShelf() {
  using art::ShopPicture;
  art::RegisterShopPictures();
  auto picture = [](ShopPicture p) { return art::ShopPictureName(p); };
  StoreEntry removeAds = kRemoveAds;
  removeAds.picture = picture(ShopPicture::RemoveAds);
  return {{"com.nbx.duelrun.coins.small", StoreOperation::BuyCoins, 5000,
           picture(ShopPicture::CoinsSmall)},
          {"com.nbx.duelrun.coins.medium", StoreOperation::BuyCoins, 15000,
           picture(ShopPicture::CoinsMedium)},
          {"com.nbx.duelrun.coins.large", StoreOperation::BuyCoins, 50000,
           picture(ShopPicture::CoinsLarge)},
          removeAds,
          {"com.nbx.duelrun.unlockallcars", StoreOperation::UnlockAllPlayers, 0,
           picture(ShopPicture::UnlockAllCars)},
          {"com.nbx.duelrun.unlockalllevels", StoreOperation::UnlockAllLevels, 0,
           picture(ShopPicture::UnlockAllLevels)},
          {"com.nbx.duelrun.unlockeverything", StoreOperation::UnlockEverything, 0,
           picture(ShopPicture::UnlockEverything)}};
}

engine::Slider& VolumeSlider(const std::string& name, GameObject& parent, float y) {
  ui::Label(name + "Label", parent, {{-460, y}, {260, 80}}, name == "Sound" ? "SOUND" : "MUSIC",
            44);
  GameObject& track = ui::Element(name, parent, {{20, y}, {560, 40}});
  const ui::Palette& palette = ui::CurrentTheme().palette;
  track.AddComponent<engine::Image>().SetColor(palette.sliderTrack);
  auto& slider = track.AddComponent<engine::Slider>();
  engine::Image& fill = ui::Cover(name + "Fill", track, palette.button);
  fill.RaycastTarget(false);
  slider.FillRect(fill.GetGameObject().GetComponent<engine::RectTransform>());
  return slider;
}

// Settings overlay: the two sliders of the sound settings, with step buttons for keys and
// scripts, the ways to play and to see, and a close button that saves.
GameObject& BuildSettingsScreen(GameObject& panel) {
  GameObject& screen =
      ui::Cover("SettingsScreen", panel, ui::CurrentTheme().palette.dim).GetGameObject();
  screen.SetActive(false);
  // Low enough to clear a banner at the top of the screen.
  GameObject& frame = ui::Window("SettingsFrame", screen, {{0, -50}, {1400, 800}}).GetGameObject();
  ui::Label("SettingsTitle", frame, {{0, 330}, {800, 100}}, "SETTINGS", 64);
  auto& settings = screen.AddComponent<GameSettings>();
  engine::Slider& sound = VolumeSlider("Sound", frame, 230);
  engine::Slider& music = VolumeSlider("Music", frame, 130);
  settings.Sound = &sound;
  settings.Music = &music;
  auto step = [](engine::Slider& slider, float by) {
    Ref<engine::Slider> ref = &slider;
    return [ref, by] {
      if (ref) ref->Value(ref->Value() + by);
    };
  };
  ActionButton("SoundDownBtn", frame, {400, 230}, {90, 90}, "-", step(sound, -0.1f));
  ActionButton("SoundUpBtn", frame, {500, 230}, {90, 90}, "+", step(sound, 0.1f));
  ActionButton("MusicDownBtn", frame, {400, 130}, {90, 90}, "-", step(music, -0.1f));
  ActionButton("MusicUpBtn", frame, {500, 130}, {90, 90}, "+", step(music, 0.1f));
  BuildAccessOptions(frame, -15);
  Ref<GameSettings> settingsRef = &settings;
  Ref<GameObject> screenRef = &screen;
  ActionButton("SaveSettings", frame, {0, -330}, {360, 100}, "SAVE", [settingsRef, screenRef] {
    if (settingsRef) settingsRef->SaveSettings();
    AccessSettings::Save();
    if (screenRef) screenRef->SetActive(false);
  });
  return screen;
}

GameObject& BuildExitScreen(GameObject& panel, Ref<MVL_MainMenu> menu) {
  GameObject& screen =
      ui::Cover("ExitScreen", panel, ui::CurrentTheme().palette.dim).GetGameObject();
  screen.SetActive(false);
  GameObject& frame = ui::Window("ExitFrame", screen, {{0, 0}, {1000, 520}}).GetGameObject();
  ui::Label("ExitQuestion", frame, {{0, 120}, {900, 120}}, "Do you want to quit the game?", 52);
  ActionButton("ExitGame", frame, {-220, -130}, {340, 120}, "YES", [menu] {
    if (menu) menu->ExitGame();
  });
  Ref<GameObject> screenRef = &screen;
  ActionButton("ExitCancelBtn", frame, {220, -130}, {340, 120}, "NO", [screenRef] {
    if (screenRef) screenRef->SetActive(false);
  });
  return screen;
}

// The publisher's other games side by side at the top right, above the car, each under a
// caption; all of it goes with the other ads.
void BuildCrossPromotion(GameObject& panel) {
  const CrossPromotionCatalogue catalogue = CrossPromotionCatalogue::Load();
  art::RegisterPromoIcons(catalogue);
  const std::vector<PromoSlot> slots = {{{560, 235}, {190, 190}}, {{810, 235}, {190, 190}}};
  GameObject& promos = CreateCrossPromotion(panel, catalogue, slots);
  for (std::size_t n = 0; n < slots.size() && n < catalogue.games.size(); ++n)
    ui::Label("CrossPromoCaption" + std::to_string(n), promos,
              {slots[n].position + engine::Vec2{0, 135}, {240, 50}}, "OUR GAMES", 30);
}

}  // namespace

MVL_MainMenu& BuildMainMenuPanel(GameObject& canvas, std::vector<engine::Text*>& coinTexts) {
  GameObject& panel = FullScreenPanel("MainMenu", canvas, true);
  panel.AddComponent<engine::Image>().SetColor(ui::CurrentTheme().palette.veil);
  BuildMenuBackdrop(panel);
  auto& menu = panel.AddComponent<MVL_MainMenu>();
  Ref<MVL_MainMenu> self = &menu;
  auto call = [self](void (MVL_MainMenu::*op)()) {
    return [self, op] {
      if (MVL_MainMenu* m = self.Get()) (m->*op)();
    };
  };

  // The top 125 units belong to the banner ad; the coin box sits beside it at the right, as on
  // the other panels. The title, PLAY and the main buttons make a column on the left, leaving
  // the right half to the backdrop's car, and the settings row runs along the bottom.
  constexpr float kColumnX = -480;
  ui::Label("GameTitle", panel, {{kColumnX, 320}, {900, 160}}, "LANESHIFT", 130);
  GameObject& coins = CoinBox(panel, {700, 470}, {440, 100});
  // Empty until the balance is known, so the first showing sets it rather than counting to it.
  engine::Text& coinText = ui::Label("MainMenuCoins", coins, {{-20, 0}, {240, 90}}, "", 48);
  menus::CountCoinsOn(coinText);
  coinTexts.push_back(&coinText);
  ActionButton("CoinPlusBtn", coins, {170, 0}, {80, 80}, "+", call(&MVL_MainMenu::CoinPlusBtn));

  IconButton("PlayBtn", panel, {kColumnX, 140}, {600, 160}, "PLAY",
             art::MenuIconName(art::MenuIcon::Play), call(&MVL_MainMenu::PlayBtn));
  // Rows of equal buttons at an even pitch: two by two under PLAY, the settings row centred on
  // the screen's middle.
  constexpr float kPitch = 320;
  auto rowX = [](int i, int count) { return (float(i) - float(count - 1) / 2) * kPitch; };
  const char* middle[][2] = {{"PlayerSelectionBtn", "GARAGE"},
                             {"StoreBtn", "STORE"},
                             {"FreeCoinAd", "FREE COINS"},
                             {"RemoveAdsBtn", "NO ADS"}};
  void (MVL_MainMenu::*middleOps[])() = {&MVL_MainMenu::PlayerSelectionBtn, &MVL_MainMenu::StoreBtn,
                                         &MVL_MainMenu::FreeCoinAd, &MVL_MainMenu::RemoveAdsBtn};
  const art::MenuIcon middleIcons[] = {art::MenuIcon::Garage, art::MenuIcon::Store,
                                       art::MenuIcon::FreeCoins, art::MenuIcon::NoAds};
  GameObject* removeAds = nullptr;
  for (int i = 0; i < 4; ++i) {
    GameObject& button =
        IconButton(middle[i][0], panel, {kColumnX + rowX(i % 2, 2), -30 - 140 * float(i / 2)},
                   {300, 120}, middle[i][1], art::MenuIconName(middleIcons[i]), call(middleOps[i]));
    if (middleOps[i] == &MVL_MainMenu::RemoveAdsBtn) removeAds = &button;
  }
  const char* small[][2] = {{"SettingsBtn", "SETTINGS"},
                            {"RateUsBtn", "RATE US"},
                            {"PrivacyBtn", "PRIVACY"},
                            {"MoreGamesBtn", "MORE GAMES"},
                            {"ExitBtn", "EXIT"}};
  void (MVL_MainMenu::*ops[])() = {&MVL_MainMenu::SettingsBtn, &MVL_MainMenu::RateUsBtn,
                                   &MVL_MainMenu::PrivacyBtn, &MVL_MainMenu::MoreGamesBtn,
                                   &MVL_MainMenu::ExitBtn};
  const art::MenuIcon smallIcons[] = {art::MenuIcon::Settings, art::MenuIcon::RateUs,
                                      art::MenuIcon::Privacy, art::MenuIcon::MoreGames,
                                      art::MenuIcon::Exit};
  for (int i = 0; i < 5; ++i)
    IconButton(small[i][0], panel, {rowX(i, 5), -430}, {300, 100}, small[i][1],
               art::MenuIconName(smallIcons[i]), call(ops[i]));

  // Before the overlays, which must cover it.
  BuildCrossPromotion(panel);
  menu.SettingsScreen = &BuildSettingsScreen(panel);
  RiseInWhenShown(*menu.SettingsScreen, "SettingsFrame");
  menu.ExitScreen = &BuildExitScreen(panel, self);
  RiseInWhenShown(*menu.ExitScreen, "ExitFrame");
  GameObject& store = CreateStoreOverlay(panel, StoreShelf());
  RiseInWhenShown(store, "StoreFrame");
  menu.StorePanel = &store;
  // NO ADS is the ad removal's own store button, fulfilled by the store overlay.
  AttachStorePurchase(*removeAds->GetComponent<engine::Button>(), kRemoveAds, store);
  return menu;
}

}  // namespace scenes::menu
