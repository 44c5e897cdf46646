/*
 * Connects the main menu's buttons, overlays and ads to the game's shared services. Awake makes
 * this object the live menu and installs the free-coins hook, and OnDestroy takes both back. Each
 * enable subscribes a one-time handler and then initializes the game; the handler resets the
 * overlays, the listener and the coin displays. A rewarded video is only requested here: its coins
 * arrive later, when the ad side calls the hook, which finds the menu through the live slot.
 */
#include "game/menus/MVL_MainMenu.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Application.h"
#include "game/audio/BrandManager.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/MVL_Settings.h"
#include "game/core/AdEnums.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/MenuActions.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdManagerHooks.h"
#include "game/monetization/AnalyticsEvents.h"

namespace {
// Shared by Instance and the free-coins hook, so both see the same menu.
engine::SingletonSlot<MVL_MainMenu> live;

void ListenerToGameVolume() {
  if (const SaveData* record = SaveData::Instance())
    engine::AudioListener::Volume(record->GameVolume);
}

void Show(const engine::Ref<engine::GameObject>& overlay, bool active) {
  if (engine::GameObject* object = overlay.Get()) object->SetActive(active);
}
}  // namespace

MVL_MainMenu* MVL_MainMenu::Instance() {
  return live.Get();
}

void MVL_MainMenu::Awake() {
  live.Take(*this);
  // Captures no menu pointer but looks up the live one when called. False tells the caller that no
  // menu was there to take the reward.
  Moravel::Monetization::AdManagerHooks::Get().addFreeCoins = [] {
    MVL_MainMenu* menu = live.Get();
    if (!menu) return false;
    menu->AddFreeCoins();
    return true;
  };
}

void MVL_MainMenu::OnDestroy() {
  if (subscribed) GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  subscribed = false;
  // If the slot holds another menu by now, the hook is left in place for that one.
  if (live.Holds(*this)) {
    live.Release(*this);
    Moravel::Monetization::AdManagerHooks::Get().addFreeCoins = nullptr;
  }
}

void MVL_MainMenu::OnEnable() {
  GameManager& manager = *GameManager::Instance();
  // Guards against a second subscription when the menu is enabled again before the handler has
  // run.
  if (!subscribed) {
    initializedToken =
        manager.OnGameInitialized.Subscribe(*this, [this] { InitializeController(); });
    subscribed = true;
  }
  // Comes after the subscription so that an event raised during this call reaches the handler.
  manager.InitializeGame();
  ListenerToGameVolume();
}

void MVL_MainMenu::InitializeController() {
  // Unsubscribing first makes the handler run once per subscription; clearing the flag lets the
  // next enable subscribe again.
  if (subscribed) GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  subscribed = false;
  Show(SettingsScreen, false);
  Show(ExitScreen, false);
  engine::AudioListener::Pause(false);
  ListenerToGameVolume();
  // A count left half-way while the menu was hidden ends on the balance.
  menus::RefreshCoinDisplays();
}

void MVL_MainMenu::Start() {
  AnalyticsEvents::MainMenuStarted();
  ListenerToGameVolume();
  if (GameManager::Instance()->IsSFXControllerAvailable()) {
    if (MVL_SFXController* sound = MVL_SFXController::Instance()) {
      sound->StopMusicLoop();
      sound->PlayMusicLoop(Moravel::DevelopmentKit::SoundType::MenusMusic);
    }
  }
  // The banner is optional: an exception from the ad code ends here and the menu starts without
  // it.
  try {
    if (auto* ads = Moravel::Monetization::AdManager::Instance())
      ads->ShowBannerAd(packages::ads::AdPosition::Top);
  } catch (...) {
  }
}

void MVL_MainMenu::PlayBtn() {
  menus::PlayButtonSound();
  if (InterfaceController* panels = InterfaceController::Instance()) panels->StartPlayerSelection();
}

void MVL_MainMenu::PlayerSelectionBtn() {
  PlayBtn();
}

void MVL_MainMenu::StoreBtn() {
  menus::PlayButtonSound();
  Show(StorePanel, true);
}

void MVL_MainMenu::CoinPlusBtn() {
  StoreBtn();
}

void MVL_MainMenu::RemoveAdsBtn() {
  menus::PlayButtonSound();
}

void MVL_MainMenu::SettingsBtn() {
  menus::PlayButtonSound();
  Show(SettingsScreen, true);
}

void MVL_MainMenu::RateUsBtn() {
  menus::PlayButtonSound();
  // The store address is filled in on first use and then read again for the call below.
  if (MVL_Settings::RateUs_Google().empty()) MVL_Settings::Instance()->SetRateUsURLs();
  engine::Application::OpenURL(MVL_Settings::RateUs_Google());
}

void MVL_MainMenu::PrivacyBtn() {
  menus::PlayButtonSound();
  engine::Application::OpenURL(BrandManager::CurrentBrand().privacyUrl);
}

void MVL_MainMenu::MoreGamesBtn() {
  menus::PlayButtonSound();
  const std::string address = MVL_Settings::DetermineBrand();
  if (!address.empty()) engine::Application::OpenURL(address);
}

void MVL_MainMenu::FreeCoinAd() {
  if (!Moravel::Monetization::AdManager::RewardedVideoPossible()) {
    if (MVL_InAppController* dialog = MVL_InAppController::Instance())
      dialog->ShowAlertMessage(Moravel::Monetization::AdManager::NoVideoMessage);
    // Returns whether or not a dialog was there to show the message, so no video is requested when
    // none is possible.
    return;
  }
  try {
    if (auto* ads = Moravel::Monetization::AdManager::Instance())
      ads->ShowRewardedVideo(AdFor::FreeCoins);
  } catch (...) {
  }
}

void MVL_MainMenu::AddFreeCoins() {
  SaveData* record = SaveData::Instance();
  if (!record) return;
  // The balance is changed first, then saved, then shown, so the displays read the new sum: 250
  // coins become 1250.
  record->Coins += FreeCoinsReward;
  MVDataBase::SaveProgress();
  menus::ShowArrivedCoins();
}

void MVL_MainMenu::ExitBtn() {
  menus::PlayButtonSound();
  Show(ExitScreen, true);
}

void MVL_MainMenu::ExitGame() {
  menus::PlayButtonSound();
  engine::Application::Quit();
}

void MVL_MainMenu::ShowInterstitialAd() {
  menus::ShowInterstitialAd();
}
