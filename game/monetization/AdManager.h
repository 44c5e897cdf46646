#pragma once
// The single entry point through which the game shows ads. It picks the network that serves a
// request (the first network whenever only one is ready, a fair draw when both are), hands the
// request to that network's adapter, and routes an earned reward by the purpose of the last
// rewarded request. The remote master switch, and the player's purchased ad removal for banners
// and interstitials, silence requests. Lives on the services object, which survives scene
// loads. Main thread only.
#include "engine/core/Behaviour.h"
#include "game/core/AdEnums.h"
#include "packages/ads/MobileAds.h"

namespace Moravel::Monetization {

class AdMobController;
class HelioAdController;

class AdManager : public engine::Behaviour {
 public:
  AdManager();

  // The first live mediator, or null.
  static AdManager* Instance();

  HelioAdController* helioAds = nullptr;
  AdMobController* adMobAds = nullptr;
  AdFor adFor = AdFor::DoubleCoin;

  void ShowBannerAd(packages::ads::AdPosition position);
  void ShowInterstitialAd();
  void ShowRewardedVideo(AdFor adFor);
  void ShowVideoAd();
  AdNetWorkType DetermineWhichAdNetworkBannerAvailable();
  AdNetWorkType DetermineWhichAdNetworkInterstitialAvailable();
  AdNetWorkType DetermineWhichAdNetworkRewardedAvailable();
  // Called by either adapter once when a rewarded video pays out.
  void RewardedAdShownSuccessfully();
  // Called by either adapter when a rewarded video leaves the screen; one that paid nothing
  // (skipped, closed early) is told to the purchase window through AdManagerHooks.
  void RewardedAdClosed();
  // Takes down the banner on screen, and one still loading, at once (ad removal bought).
  void HideBanner();

  // Whether a rewarded request can lead anywhere: a live mediator that the master switch lets
  // through. Without one a request is dropped silently, so callers say so themselves.
  static bool RewardedVideoPossible();

  static constexpr const char* NoVideoMessage =
      "Video ads not available right now. Please check your internet connection or try another "
      "method.";

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine InitAds();
  AdNetWorkType DetermineFullScreen(AdType type);
  bool AdsHidden() const;
  bool AdsRemoved() const;

  bool rewardPending = false;  // a rewarded video is on screen and has not paid yet
};

}  // namespace Moravel::Monetization
