#pragma once
// Client of the first ad network (simulated; behaviour from the settings asset
// "AdNetworks/AdMob", see NetworkSettings). Ad objects are handles: copies share one ad. Loads
// are asynchronous; every event is raised on the main thread in a later frame, and an ad that
// nobody holds any more raises nothing. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "packages/ads/BannerStrip.h"
#include "packages/ads/NetworkSettings.h"

namespace packages::ads {

enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

// Targeting of one load; the simulated network ignores it.
struct AdRequest {
  std::vector<std::string> keywords;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

struct InitializationStatus {
  bool ready = false;
  std::string description;
};

class MobileAds {
 public:
  static constexpr const char* SettingsAsset = "AdNetworks/AdMob";
  static constexpr const char* Name = "AdMob";
  // The completion runs once, in a later frame, after the configured delay; it reports
  // ready = false when the network's settings make it fail.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  static bool IsInitialized();
  static const NetworkSettings& Settings();
};

// A banner strip at a screen position; it shows itself once its ad has loaded.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  engine::Event<>& OnAdLoaded();
  engine::Event<const std::string&>& OnAdFailedToLoad();
  void LoadAd(const AdRequest& request);
  void Hide();
  void Show();
  void Destroy();

  bool IsLoaded() const;
  bool IsVisible() const;
  AdPosition Position() const;
  AdSize Size() const;
  const std::string& AdUnitId() const;

  struct State;

 private:
  std::shared_ptr<State> state;
};

// A full-screen ad. Show presents a loaded ad as an Overlay; OnAdClosed follows its close.
class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);

  engine::Event<>& OnAdClosed();
  engine::Event<const std::string&>& OnAdFailedToLoad();
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // Ignored (with a warning) when not loaded or while another ad is on screen.
  void Show();
  void Destroy();
  const std::string& AdUnitId() const;

  struct State;

 protected:
  InterstitialAd(std::string adUnitId, bool rewarded);
  std::shared_ptr<State> state;
};

// A rewarded video: OnUserEarnedReward is raised (before OnAdClosed) only when the video was
// watched to the end.
class RewardedAd : public InterstitialAd {
 public:
  explicit RewardedAd(std::string adUnitId);
  engine::Event<const Reward&>& OnUserEarnedReward();
};

}  // namespace packages::ads
