/*
 * Holds the switches that decide where ads may appear, as plain bool fields backed by stored
 * preferences. At start the fields are loaded from the last saved values, and shortly after a
 * remote fetch is started. Its completion updates the master switch and writes the whole set back,
 * so the next run begins with what this one learned. Loading must come before that write, or field
 * defaults would replace the saved choices.
 */
#include "game/monetization/internal/AdsRemoteConfigManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Prefs.h"

namespace {
engine::SingletonSlot<AdsRemoteConfigManager> instance;
}

AdsRemoteConfigManager* AdsRemoteConfigManager::Instance() {
  return instance.Get();
}

// Generates a getter and a setter overload per switch. The preference key is the switch's own name
// turned into text, so renaming a switch also abandons its stored value.
#define SWITCH_PROPERTY(Name, Default)              \
  int AdsRemoteConfigManager::_##Name() {           \
    return engine::Prefs::GetInt(#Name, Default);   \
  }                                                 \
  void AdsRemoteConfigManager::_##Name(int value) { \
    engine::Prefs::SetInt(#Name, value);            \
  }

// The second argument is what the getter returns when nothing is stored: on a first run every
// placement is on and HideAllAds is off.
SWITCH_PROPERTY(BannerShow, 1)
SWITCH_PROPERTY(HideAllAds, 0)
SWITCH_PROPERTY(MainMenu, 1)
SWITCH_PROPERTY(LevelSelection, 1)
SWITCH_PROPERTY(LoadingScreen1, 1)
SWITCH_PROPERTY(OnPause, 1)
SWITCH_PROPERTY(OnComplete, 1)
SWITCH_PROPERTY(OnFailed, 1)
SWITCH_PROPERTY(LevelDescriptionScreenAd, 1)
#undef SWITCH_PROPERTY

bool AdsRemoteConfigManager::CanShowInterstitialAd(PlaceholderName placementID) const {
  // Answers from the placement's own switch alone; HideAllAds is not consulted here.
  switch (placementID) {
    case PlaceholderName::MainMenu:
      return MainMenu;
    case PlaceholderName::LevelSelection:
      return LevelSelection;
    case PlaceholderName::LoadingScreen1:
      return LoadingScreen1;
    case PlaceholderName::OnPause:
      return OnPause;
    case PlaceholderName::OnComplete:
      return OnComplete;
    case PlaceholderName::OnFailed:
      return OnFailed;
    case PlaceholderName::LevelDescriptionScreenAd:
      return LevelDescriptionScreenAd;
  }
  // Reached only by a value outside the listed placements, which is allowed.
  return true;
}

void AdsRemoteConfigManager::UpdateAdsValuesToLastSaves() {
  BannerShow = ConvertIntToBool(_BannerShow());
  HideAllAds = ConvertIntToBool(_HideAllAds());
  MainMenu = ConvertIntToBool(_MainMenu());
  LevelSelection = ConvertIntToBool(_LevelSelection());
  LoadingScreen1 = ConvertIntToBool(_LoadingScreen1());
  OnPause = ConvertIntToBool(_OnPause());
  OnComplete = ConvertIntToBool(_OnComplete());
  OnFailed = ConvertIntToBool(_OnFailed());
  LevelDescriptionScreenAd = ConvertIntToBool(_LevelDescriptionScreenAd());
}

// Writes every switch, including those the fetch did not touch; these go back with the values
// loaded at start.
void AdsRemoteConfigManager::UpdateAdsPrefValues() {
  _BannerShow(ConvertBoolToInt(BannerShow));
  _HideAllAds(ConvertBoolToInt(HideAllAds));
  _MainMenu(ConvertBoolToInt(MainMenu));
  _LevelSelection(ConvertBoolToInt(LevelSelection));
  _LoadingScreen1(ConvertBoolToInt(LoadingScreen1));
  _OnPause(ConvertBoolToInt(OnPause));
  _OnComplete(ConvertBoolToInt(OnComplete));
  _OnFailed(ConvertBoolToInt(OnFailed));
  _LevelDescriptionScreenAd(ConvertBoolToInt(LevelDescriptionScreenAd));
}

// Only starts the fetch; the result arrives through the subscription made in InitilizeAndFetch.
void AdsRemoteConfigManager::FetchConfiguration() {
  packages::remoteconfig::ConfigManager::FetchConfigs(userAttribute{}, appAttribute{});
}

void AdsRemoteConfigManager::ApplyConfig(const packages::remoteconfig::ConfigResponse&) {
  // HideAllAds is the one switch taken from the remote side. If the key is absent the default
  // false applies, so a hide saved by an earlier run is lifted.
  HideAllAds = packages::remoteconfig::ConfigManager::AppConfig().GetBool("HideAllAds", false);
  UpdateAdsPrefValues();
}

void AdsRemoteConfigManager::Awake() {
  // The extra copy lives until the end of the frame, so its Start may still run; the flag keeps it
  // from loading and fetching a second time.
  if (!instance.ClaimSurvivor(*this, engine::LaterCopy::DestroyAtFrameEnd)) duplicate = true;
}

void AdsRemoteConfigManager::Start() {
  if (duplicate) return;
  // Saved values apply at once, so a hide from the last run holds while the fetch is under way.
  UpdateAdsValuesToLastSaves();
  StartRoutine(InitilizeAndFetch());
}

engine::Routine AdsRemoteConfigManager::InitilizeAndFetch() {
  co_await engine::WaitSeconds{0.3f};
  // Subscribed before the fetch starts, so even an immediate completion is heard.
  fetchToken = packages::remoteconfig::ConfigManager::SubscribeFetchCompleted(
      [this](const packages::remoteconfig::ConfigResponse& r) { ApplyConfig(r); });
  FetchConfiguration();
}

void AdsRemoteConfigManager::OnDestroy() {
  // The callback captures this and must not outlive the object. A zero token means no subscription
  // was made, as for a duplicate or an object destroyed during the 0.3 s wait.
  if (fetchToken) packages::remoteconfig::ConfigManager::UnsubscribeFetchCompleted(fetchToken);
  fetchToken = 0;
}
