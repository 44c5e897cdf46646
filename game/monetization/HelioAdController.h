#pragma once
// The second ad network's adapter, which is also its settings asset "HelioAdsSettings". Ads are
// addressed by one placement per ad type; availability checks start loads, a shown placement
// is loaded again, and a rewarded video pays only when finished. It hears the network as its
// registered listener once its initialization routine InitAds has run (the ad mediation starts
// that routine). Main thread only.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/AdEnums.h"
#include "packages/ads/HelioAds.h"

namespace Moravel::Monetization {

class HelioAdController : public packages::ads::IHelioAdsListener,
                          public std::enable_shared_from_this<HelioAdController> {
 public:
  static constexpr const char* ResDir = "Assets/Moravel/Resources";
  static constexpr const char* MobileAdsSettingsFile = "HelioAdsSettings";
  static constexpr const char* DefaultGameId = "0000000";

  // Loaded from the resources store on first use (logs "Try"); defaults when the asset is
  // missing. Lives as long as the running engine.
  static HelioAdController* Instance();

  // Settings.
  bool _testMode = true;
  std::string _androidGameId = DefaultGameId;
  std::string _androidStaticAdUnitId = "video";
  std::string staticAdunit;
  std::string bannerId = "banner";
  std::string interstitialId = "video";
  std::string rewardedId = "rewardedVideo";

  // Live state.
  std::string _gameId;
  bool IsInitialized = false;
  bool IsBannerAvailable = false;

  bool IsHelioAdsInitialized() const { return IsInitialized; }
  void IsHelioAdsInitialized(bool value) { IsInitialized = value; }

  // The placement of an ad type; "No Case Matched" and empty for any other value.
  std::string PlacementOf(AdType adType) const;

  void InitializeAds();
  // Registers the listener and initializes the network, then loads the full-screen placements
  // (scaled game time). Run on a behaviour with StartRoutine.
  engine::Routine InitAds();
  bool IsAdAvailable(AdType adType, int Retry);
  void LoadAd(AdType adType);
  void ShowAd(AdType adType);
  void ShowAd();
  void LoadBanner(packages::ads::BannerPosition position);
  engine::Routine LoadBanner();
  void BannerCompletly();
  void InterstitialCompletely();
  void RewardedCompletely();
  bool ValidateBundleIdentifier(const std::string& brand, std::string& errorMessage) const;
  bool IsBundleIDValid() const;

  // Network callbacks.
  void OnInitializationComplete() override;
  void OnInitializationFailed(packages::ads::HelioAdsInitializationError error,
                              const std::string& message) override;
  void OnHelioAdsFailedToLoad(const std::string& placementId,
                              packages::ads::HelioAdsLoadError error,
                              const std::string& message) override;
  void OnHelioAdsShowFailure(const std::string& placementId, packages::ads::HelioAdsShowError error,
                             const std::string& message) override;
  void OnHelioAdsShowComplete(const std::string& placementId,
                              packages::ads::HelioAdsShowCompletionState state) override;
  void OnHelioAdsDidFinish(const std::string& placementId,
                           packages::ads::ShowResult result) override;

 private:
  enum class Ending { Skipped, Finished, Other };
  void Finish(const std::string& placementId, Ending ending);
};

void from_json(const nlohmann::json& json, HelioAdController& settings);

}  // namespace Moravel::Monetization
