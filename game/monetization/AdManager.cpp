/*
 * Routes the game's ad requests to one of two network adapters and reports the outcome back
 * through AdManagerHooks. A request first passes the silencing switches, then asks the adapters
 * what is ready, and that question itself starts loads for what is missing. Rewarded requests also
 * leave two marks, the purpose and the pending flag, which the adapters' later reports read to
 * decide which hook to call. The adapter pointers are set in Awake, so the show and hide methods
 * need it to have run.
 */
#include "game/monetization/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "game/core/SaveData.h"
#include "game/monetization/AdManagerHooks.h"
#include "game/monetization/AdMobController.h"
#include "game/monetization/HelioAdController.h"
#include "game/monetization/internal/AdsRemoteConfigManager.h"

namespace Moravel::Monetization {
namespace {
engine::SingletonSlot<AdManager> instance;
}

// A function-local static is built on first use, so a screen can set its hooks before a mediator
// exists.
AdManagerHooks& AdManagerHooks::Get() {
  static AdManagerHooks hooks;
  return hooks;
}

AdManager::AdManager() {
  engine::Debug::Log("Constructor");
}

AdManager* AdManager::Instance() {
  return instance.Get();
}

void AdManager::Awake() {
  engine::Debug::Log("AWake");
  // A later copy is left in place but never becomes Instance, so the adapters' reports reach the
  // first one only.
  instance.ClaimSurvivor(*this, engine::LaterCopy::LeaveAlone);
  helioAds = HelioAdController::Instance();
  adMobAds = AdMobController::Instance();
}

void AdManager::Start() {
  engine::Debug::Log("start");
  StartRoutine(InitAds());
  // The second network serves only once its adapter has registered and initialized it.
  StartRoutine(helioAds->InitAds());
}

// The steps are staggered: the second network starts at 0.7 s, the first at 1.7 s, and the first
// network's ads are requested at 2.7 s. Those requests do nothing if its initialization has not
// completed by then; a later availability question starts the loads instead.
engine::Routine AdManager::InitAds() {
  co_await engine::WaitSeconds{0.7f};
  helioAds->InitializeAds();
  co_await engine::WaitSeconds{1.0f};
  adMobAds->InitializeController();
  co_await engine::WaitSeconds{1.0f};
  adMobAds->InitAdMobAds();
}

// Without a live remote configuration, ads count as not hidden.
bool AdManager::AdsHidden() const {
  auto* remote = AdsRemoteConfigManager::Instance();
  return remote && remote->HideAllAds;
}

// A player who bought ad removal asked not to see the ads we push; rewarded videos are the
// player's own request and stay.
bool AdManager::AdsRemoved() const {
  auto* save = SaveData::Instance();
  return save && save->RemoveAds;
}

AdNetWorkType AdManager::DetermineWhichAdNetworkBannerAvailable() {
  if (adMobAds->IsAdAvailable(AdType::Banner, 0)) return AdNetWorkType::AdMob;
  if (adMobAds->IsAdAvailable(AdType::Banner, 0)) return AdNetWorkType::AdMob;
  // Applovin has no adapter here and stands for "nothing ready"; callers treat it as no ad.
  return AdNetWorkType::Applovin;
}

// The questions keep this order because each negative answer starts a load.
AdNetWorkType AdManager::DetermineFullScreen(AdType type) {
  // The && asks the second network only when the first is ready. If the first is not, line by line
  // the code asks it again and only then turns to the second.
  if (adMobAds->IsAdAvailable(type, 0) && helioAds->IsAdAvailable(type, 0)) {
    if (type == AdType::Rewarded) engine::Debug::Log("Both NetWorkAvailable");
    // The draw gives 0 or 1: 0 picks the first network, 1 the second.
    return engine::Random::Range(0, 2) == 0 ? AdNetWorkType::AdMob : AdNetWorkType::Helio;
  }
  if (adMobAds->IsAdAvailable(type, 0)) return AdNetWorkType::AdMob;
  if (helioAds->IsAdAvailable(type, 0)) return AdNetWorkType::Helio;
  return AdNetWorkType::Applovin;
}

AdNetWorkType AdManager::DetermineWhichAdNetworkInterstitialAvailable() {
  return DetermineFullScreen(AdType::Interstitial);
}

AdNetWorkType AdManager::DetermineWhichAdNetworkRewardedAvailable() {
  return DetermineFullScreen(AdType::Rewarded);
}

void AdManager::ShowBannerAd(packages::ads::AdPosition position) {
  if (AdsHidden() || AdsRemoved()) return;
  if (DetermineWhichAdNetworkBannerAvailable() != AdNetWorkType::AdMob) {
    engine::Debug::Log("No BannerAd Available");
    return;
  }
  // ShowBanner hides the current view and builds a new one, which is how the banner gets to the
  // asked position.
  adMobAds->ShowBanner(position);
}

void AdManager::ShowInterstitialAd() {
  if (AdsHidden() || AdsRemoved()) return;
  switch (DetermineWhichAdNetworkInterstitialAvailable()) {
    case AdNetWorkType::Helio:
      helioAds->ShowAd(AdType::Interstitial);
      break;
    case AdNetWorkType::AdMob:
      adMobAds->ShowInterstitial(0);
      break;
    default:
      engine::Debug::Log("No InterstitialAd Available");
  }
}

void AdManager::ShowRewardedVideo(AdFor purpose) {
  if (AdsHidden()) return;
  // The purpose is stored before a network is chosen because the reports carry none; a new request
  // overwrites the previous one.
  adFor = purpose;
  switch (DetermineWhichAdNetworkRewardedAvailable()) {
    case AdNetWorkType::Helio:
      // Set before the show call, so a report raised from within it already finds the flag up.
      rewardPending = true;
      helioAds->ShowAd(AdType::Rewarded);
      break;
    case AdNetWorkType::AdMob:
      rewardPending = true;
      adMobAds->ShowRewarded(0);
      break;
    default:
      // No video was started, so the pending flag is left alone and the player is told through the
      // alert, if a screen has set one.
      if (auto& alert = AdManagerHooks::Get().showAlert) alert(NoVideoMessage);
      engine::Debug::Log("No RewardedAd Available");
  }
}

void AdManager::ShowVideoAd() {
  ShowRewardedVideo(AdFor::InApps);
}

bool AdManager::RewardedVideoPossible() {
  const AdManager* ads = Instance();
  return ads && !ads->AdsHidden();
}

void AdManager::HideBanner() {
  // HideBannerAd hides a view only after it has reported loading, so the view is hidden directly
  // first to cover one still on its way.
  if (adMobAds->BannerAd) adMobAds->BannerAd->Hide();
  adMobAds->HideBannerAd();
}

// Relies on the reward being reported before the close. A paid video has already cleared the flag
// and returns at the first test; a skipped one still has it set and, for an InApps request,
// triggers the not-rewarded hook.
void AdManager::RewardedAdClosed() {
  if (!rewardPending) return;
  rewardPending = false;
  if (adFor != AdFor::InApps) return;
  if (auto& notRewarded = AdManagerHooks::Get().onVideoAdNotRewarded) notRewarded();
}

void AdManager::RewardedAdShownSuccessfully() {
  // Cleared before any hook runs, so the close that follows is not taken for an unpaid video.
  rewardPending = false;
  auto& hooks = AdManagerHooks::Get();
  switch (adFor) {
    case AdFor::DoubleCoin:
      engine::Debug::Log("Double Coins CallBack");
      break;
    case AdFor::InApps:
      engine::Debug::Log("Life CallBack");
      if (hooks.onVideoAdSuccessfullyCompleted) hooks.onVideoAdSuccessfullyCompleted();
      break;
    case AdFor::Life:
      engine::Debug::Log("Life CallBack");
      break;
    case AdFor::FreeCoins:
      if (hooks.addFreeCoins) hooks.addFreeCoins();
      break;
  }
}

}  // namespace Moravel::Monetization
