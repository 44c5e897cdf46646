#pragma once
// The first ad network's adapter, which is also its settings asset "AdMobAdsSettings" (the
// identifiers). It keeps one banner, two interstitial slots and two rewarded slots, so a second
// ad can be ready while the first loads. Until the network reports its initialization, slot
// requests are ignored and full-screen availability checks answer false; banners are not
// gated. Main thread only.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/core/AdEnums.h"
#include "packages/ads/MobileAds.h"

namespace Moravel::Monetization {

class AdMobController {
 public:
  static constexpr const char* ResDir = "Assets/Moravel/Resources";
  static constexpr const char* MobileAdsSettingsFile = "AdMobAdsSettings";
  // The network's published test identifiers, the defaults of the settings.
  static constexpr const char* TestAppId = "ca-app-pub-3940256099942544~3347511713";
  static constexpr const char* TestBannerId = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* TestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* TestRewardedId = "ca-app-pub-3940256099942544/5224354917";

  // Loaded from the resources store on first use (defaults when the asset is missing); lives
  // as long as the running engine.
  static AdMobController* Instance();

  // Settings.
  std::string AppId = TestAppId;
  std::string BannerId = TestBannerId;
  std::string InterstitialOneId = TestInterstitialId;
  std::string InterstitialTwoId = TestInterstitialId;
  std::string RewardedOneId = TestRewardedId;
  std::string RewardedTwoId = TestRewardedId;

  // Live state.
  std::shared_ptr<packages::ads::BannerView> BannerAd;
  std::shared_ptr<packages::ads::InterstitialAd> InterstitialOne, InterstitialTwo;
  std::shared_ptr<packages::ads::RewardedAd> RewardedOne, RewardedTwo;
  bool IsBannerAvailable = false;
  bool IsInitialized = false;

  bool IsAdMobInitialized() const { return IsInitialized; }
  void IsAdMobInitialized(bool value) { IsInitialized = value; }

  void InitializeController();
  void InitializeAdMobController();
  void InitAdMobAds();
  packages::ads::AdRequest RequestAd() const;
  void RequestInterstitialOne();
  void RequestInterstitialTwo();
  void RequestRewardedOne();
  void RequestRewardedTwo();
  void LoadAd(AdType adType);
  // True when an ad of the type is ready; otherwise starts loads and answers false.
  bool IsAdAvailable(AdType adType, int Retry);
  void ShowBanner(packages::ads::AdPosition position,
                  std::optional<packages::ads::AdSize> size = std::nullopt);
  void HideBannerAd();
  void ShowInterstitial(int i);
  void ShowRewarded(int Retry);
  bool ValidateBundleIdentifier(const std::string& brand, std::string& errorMessage) const;
  bool IsBundleIDValid() const;

  void HandleOnAdLoaded();
  void HandleOnAdOneClosed();
  void HandleOnAdTwoClosed();
  void HandleRewardedAdOneClosed();
  void HandleRewardedAdTwoClosed();
  void HandleUserEarnedRewardAdOne(const packages::ads::Reward& reward);
  void HandleUserEarnedRewardAdTwo(const packages::ads::Reward& reward);

 private:
  void RequestInterstitial(std::shared_ptr<packages::ads::InterstitialAd>& slot,
                           const std::string& unit, engine::EventToken& closedToken,
                           void (AdMobController::*onClosed)());
  void RequestRewarded(std::shared_ptr<packages::ads::RewardedAd>& slot, const std::string& unit,
                       engine::EventToken& closedToken, engine::EventToken& rewardToken,
                       void (AdMobController::*onClosed)(),
                       void (AdMobController::*onReward)(const packages::ads::Reward&));
  template <class Ad>
  static bool Loaded(const std::shared_ptr<Ad>& slot) {
    return slot && slot->IsLoaded();
  }
  void ShowFullScreen(bool rewarded, int argument);
  void LogReward(const packages::ads::Reward& reward) const;

  engine::EventToken interstitialOneClosed = 0, interstitialTwoClosed = 0;
  engine::EventToken rewardedOneClosed = 0, rewardedTwoClosed = 0;
  engine::EventToken rewardedOneEarned = 0, rewardedTwoEarned = 0;
};

void from_json(const nlohmann::json& json, AdMobController& settings);

}  // namespace Moravel::Monetization
