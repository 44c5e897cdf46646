#pragma once
// The switches that decide whether ads may show: the master switch HideAllAds, the banner
// switch and one switch per interstitial placement. Each is remembered in the stored settings
// under its own name, so the last known state applies from the first frame of the next launch;
// shortly after start the master switch is fetched from the remote configuration and stored.
// Survives scene loads; a later copy destroys itself. Main thread only.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/core/AdEnums.h"
#include "packages/remoteconfig/ConfigManager.h"

class AdsRemoteConfigManager : public engine::Behaviour {
 public:
  struct userAttribute {};
  struct appAttribute {};

  static AdsRemoteConfigManager* Instance();

  bool BannerShow = true;
  bool HideAllAds = false;
  bool MainMenu = true;
  bool LevelSelection = true;
  bool LoadingScreen1 = true;
  bool OnPause = true;
  bool OnComplete = true;
  bool OnFailed = true;
  bool LevelDescriptionScreenAd = true;

  // The stored settings behind the fields, read with their defaults.
  static int _BannerShow();
  static void _BannerShow(int value);
  static int _HideAllAds();
  static void _HideAllAds(int value);
  static int _MainMenu();
  static void _MainMenu(int value);
  static int _LevelSelection();
  static void _LevelSelection(int value);
  static int _LoadingScreen1();
  static void _LoadingScreen1(int value);
  static int _OnPause();
  static void _OnPause(int value);
  static int _OnComplete();
  static void _OnComplete(int value);
  static int _OnFailed();
  static void _OnFailed(int value);
  static int _LevelDescriptionScreenAd();
  static void _LevelDescriptionScreenAd(int value);

  static bool ConvertIntToBool(int value) { return value != 0; }
  static int ConvertBoolToInt(bool value) { return value ? 1 : 0; }

  bool CanShowInterstitialAd(PlaceholderName placementID) const;
  bool CanShowBannerAd() const { return BannerShow; }
  bool IsHideAd() const { return HideAllAds; }
  void UpdateAdsValuesToLastSaves();
  void UpdateAdsPrefValues();
  void FetchConfiguration();
  void ApplyConfig(const packages::remoteconfig::ConfigResponse& response);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine InitilizeAndFetch();
  bool duplicate = false;
  engine::EventToken fetchToken = 0;
};
