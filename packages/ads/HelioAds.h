#pragma once
// Client of the second ad network (simulated; behaviour from the settings asset
// "AdNetworks/Helio", see NetworkSettings). Ads are addressed by placement name and loaded per
// placement. Listeners hear every result on the main thread in a later frame; the result of a
// show reaches them through OnHelioAdsDidFinish. Placements named in the settings'
// rewardedPlacements play as rewarded videos, the others as interstitials. Main thread only.
#include <memory>
#include <string>

namespace packages::ads {

enum class HelioAdsInitializationError { Unknown = 0, InternalError = 1, InvalidArgument = 2 };
enum class HelioAdsLoadError {
  Unknown = 0,
  InitializeFailed = 1,
  InternalError = 2,
  InvalidArgument = 3,
  NoFill = 4,
  Timeout = 5
};
enum class HelioAdsShowError {
  NotInitialized = 0,
  NotReady = 1,
  VideoPlayerError = 2,
  InvalidArgument = 3,
  NoConnection = 4,
  AlreadyShowing = 5,
  InternalError = 6,
  Unknown = 7
};
enum class HelioAdsShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class BannerPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  BottomLeft = 3,
  BottomCenter = 4,
  BottomRight = 5,
  Center = 6
};

const char* ToString(HelioAdsInitializationError e);
const char* ToString(HelioAdsLoadError e);
const char* ToString(HelioAdsShowError e);

class IHelioAdsListener {
 public:
  virtual ~IHelioAdsListener() = default;
  virtual void OnInitializationComplete() {}
  virtual void OnInitializationFailed(HelioAdsInitializationError error,
                                      const std::string& message) {}
  virtual void OnHelioAdsAdLoaded(const std::string& placementId) {}
  virtual void OnHelioAdsFailedToLoad(const std::string& placementId, HelioAdsLoadError error,
                                      const std::string& message) {}
  virtual void OnHelioAdsShowFailure(const std::string& placementId, HelioAdsShowError error,
                                     const std::string& message) {}
  virtual void OnHelioAdsShowStart(const std::string& placementId) {}
  virtual void OnHelioAdsShowClick(const std::string& placementId) {}
  virtual void OnHelioAdsShowComplete(const std::string& placementId,
                                      HelioAdsShowCompletionState state) {}
  virtual void OnHelioAdsReady(const std::string& placementId) {}
  virtual void OnHelioAdsDidError(const std::string& message) {}
  virtual void OnHelioAdsDidStart(const std::string& placementId) {}
  virtual void OnHelioAdsDidFinish(const std::string& placementId, ShowResult result) {}
};

class HelioAds {
 public:
  static constexpr const char* SettingsAsset = "AdNetworks/Helio";
  static constexpr const char* Name = "Helio";

  // Listeners are held weakly: one that is gone hears nothing.
  static void AddListener(std::weak_ptr<IHelioAdsListener> listener);
  static void RemoveListener(const IHelioAdsListener* listener);
  // Completes after the configured delay with OnInitializationComplete or, when the settings
  // make it fail, OnInitializationFailed.
  static void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad);
  static bool IsInitialized();
  // A placement is ready once initialized and loaded; showing it uses the ad up.
  static bool IsReady(const std::string& placementId);
  // A load of a placement that is loading or ready changes nothing.
  static void Load(const std::string& placementId);
  static void Show(const std::string& placementId);

  class Banner {
   public:
    static void SetPosition(BannerPosition position);
    static void Load(const std::string& placementId);
    static void Hide();
    static bool IsLoaded();
  };
};

}  // namespace packages::ads
