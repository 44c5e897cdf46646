/*
 * Connects the game to the Helio network: InitAds registers the controller and requests the first
 * ads, the show and load methods turn ad types into placement ids, and the callbacks lead back
 * here. Both callbacks that report the end of an ad meet in Finish, which requests the next ad and
 * tells AdManager how a rewarded video ended. IsInitialized is shared by InitAds and the
 * initialization callbacks.
 */
#include "game/monetization/HelioAdController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourcesJson.h"
#include "game/monetization/AdManager.h"

namespace Moravel::Monetization {

using namespace packages::ads;

// Each member's present value is the fallback, so a key absent from the asset keeps its default. A
// key that is present with an incompatible type makes the JSON library throw.
void from_json(const nlohmann::json& j, HelioAdController& s) {
  s._testMode = j.value("_testMode", s._testMode);
  s._androidGameId = j.value("_androidGameId", s._androidGameId);
  s._androidStaticAdUnitId = j.value("_androidStaticAdUnitId", s._androidStaticAdUnitId);
  s.staticAdunit = j.value("staticAdunit", s.staticAdunit);
  s.bannerId = j.value("bannerId", s.bannerId);
  s.interstitialId = j.value("interstitialId", s.interstitialId);
  s.rewardedId = j.value("rewardedId", s.rewardedId);
}

HelioAdController* HelioAdController::Instance() {
  engine::ServiceRegistry& services = engine::Engine::Get().Services();
  // Looking in the registry first keeps one shared controller, so its live state is the same for
  // every caller and the asset is loaded once.
  if (HelioAdController* loaded = services.Find<HelioAdController>()) return loaded;
  engine::Debug::Log("Try");
  return &services.Emplace<HelioAdController>(
      engine::LoadResource<HelioAdController>(MobileAdsSettingsFile));
}

std::string HelioAdController::PlacementOf(AdType adType) const {
  switch (adType) {
    case AdType::Rewarded:
      return rewardedId;
    case AdType::Interstitial:
      return interstitialId;
    case AdType::Banner:
      return bannerId;
  }
  engine::Debug::LogError("No Case Matched");
  return "";
}

void HelioAdController::InitializeAds() {}

// Paced by scaled time alone: the network is initialized at about 0.7 s, the interstitial
// requested at 1.4 s and the rewarded video at 2.1 s.
engine::Routine HelioAdController::InitAds() {
  // Registered before Initialize so that its callbacks find a listener. weak_from_this gives a
  // usable pointer only while a shared_ptr owns the controller.
  HelioAds::AddListener(weak_from_this());
  _gameId = _androidGameId;
  co_await engine::WaitSeconds{0.7f};
  HelioAds::Initialize(_gameId, _testMode, true);
  // Covers a network that is already up when Initialize returns; otherwise
  // OnInitializationComplete sets the flag.
  if (HelioAds::IsInitialized()) IsInitialized = true;
  co_await engine::WaitSeconds{0.7f};
  LoadAd(AdType::Interstitial);
  co_await engine::WaitSeconds{0.7f};
  LoadAd(AdType::Rewarded);
}

// Asking has a side effect: when the placement is not ready, a load is requested, so a later call
// may answer true.
bool HelioAdController::IsAdAvailable(AdType adType, int Retry) {
  const std::string placement = PlacementOf(adType);
  if (HelioAds::IsReady(placement)) return true;
  LoadAd(adType);
  if (Retry <= 0) IsAdAvailable(adType, 1);
  return false;
}

void HelioAdController::LoadAd(AdType adType) {
  engine::Debug::Log("Loading Ad: " + staticAdunit);
  switch (adType) {
    case AdType::Interstitial:
      HelioAds::Load(interstitialId);
      break;
    case AdType::Rewarded:
      HelioAds::Load(rewardedId);
      break;
    // Nothing is requested for a banner here; LoadBanner(position) loads its placement.
    case AdType::Banner:
      break;
    default:
      engine::Debug::LogError("No Case Matched");
  }
}

void HelioAdController::ShowAd(AdType adType) {
  engine::Debug::Log("Showing Ad: " + staticAdunit);
  HelioAds::Show(PlacementOf(adType));
  // Requests the following ad right after the show call; Finish requests one again when this ad
  // ends.
  LoadAd(adType);
}

// Shows the interstitial only if it is ready and requests no load itself; the next one is
// requested in Finish.
void HelioAdController::ShowAd() {
  engine::Debug::Log("Showing Ad: " + staticAdunit);
  if (HelioAds::IsReady(interstitialId)) HelioAds::Show(interstitialId);
}

void HelioAdController::LoadBanner(BannerPosition position) {
  HelioAds::Banner::SetPosition(position);
  HelioAds::Banner::Load(bannerId);
}

// Loads nothing: it copies the banner's loaded state into IsBannerAvailable. It only ever sets the
// flag and never clears it.
engine::Routine HelioAdController::LoadBanner() {
  if (HelioAds::Banner::IsLoaded()) IsBannerAvailable = true;
  co_await engine::NextFrame();
}

void HelioAdController::BannerCompletly() {
  LoadAd(AdType::Banner);
}

void HelioAdController::InterstitialCompletely() {
  LoadAd(AdType::Interstitial);
  engine::Debug::Log("Interstitital User");
}

void HelioAdController::RewardedCompletely() {
  LoadAd(AdType::Rewarded);
  engine::Debug::Log("Rewarded User");
}

// Compares the game id alone with its default; the placement ids play no part in the answer.
bool HelioAdController::IsBundleIDValid() const {
  return _androidGameId != DefaultGameId;
}

bool HelioAdController::ValidateBundleIdentifier(const std::string&,
                                                 std::string& errorMessage) const {
  // Like an out parameter: a caller reusing the string must not see an earlier failure.
  errorMessage.clear();
  if (IsBundleIDValid()) return true;
  errorMessage = "Please enter valid ad Ids !";
  return false;
}

void HelioAdController::OnInitializationComplete() {
  engine::Debug::Log("Helio Ads initialization complete.");
  IsInitialized = true;
}

void HelioAdController::OnInitializationFailed(HelioAdsInitializationError error,
                                               const std::string& message) {
  engine::Debug::Log(std::string("Helio Ads Initialization Failed: ") + ToString(error) + " - " +
                     message);
  IsInitialized = false;
}

void HelioAdController::OnHelioAdsFailedToLoad(const std::string& placementId,
                                               HelioAdsLoadError error,
                                               const std::string& message) {
  engine::Debug::Log("Error loading Ad Unit: " + placementId + " - " + ToString(error) + " - " +
                     message);
}

void HelioAdController::OnHelioAdsShowFailure(const std::string& placementId,
                                              HelioAdsShowError error, const std::string& message) {
  engine::Debug::Log("Error showing Ad Unit " + placementId + ": " + ToString(error) + " - " +
                     message);
}

void HelioAdController::OnHelioAdsShowComplete(const std::string& placementId,
                                               HelioAdsShowCompletionState state) {
  engine::Debug::Log("Complete");
  // The two callbacks use different enums for the same outcomes, so each is mapped to Ending and
  // the rules stay in one place.
  Finish(placementId, state == HelioAdsShowCompletionState::Skipped     ? Ending::Skipped
                      : state == HelioAdsShowCompletionState::Completed ? Ending::Finished
                                                                        : Ending::Other);
}

void HelioAdController::OnHelioAdsDidFinish(const std::string& placementId, ShowResult result) {
  Finish(placementId, result == ShowResult::Skipped    ? Ending::Skipped
                      : result == ShowResult::Finished ? Ending::Finished
                                                       : Ending::Other);
}

// Tells ads apart by comparing ids in the order banner, interstitial, rewarded. The three ids must
// differ: if the rewarded id equalled the interstitial id, the rewarded branch would never run and
// no reward would be reported.
void HelioAdController::Finish(const std::string& placementId, Ending ending) {
  // An outcome that is neither a skip nor a finish requests no load and is not passed to
  // AdManager.
  if (ending == Ending::Other) return;
  const bool finished = ending == Ending::Finished;
  engine::Debug::Log(finished ? "Finish" : "Skipped");
  if (placementId == bannerId) {
    LoadAd(AdType::Banner);
  } else if (placementId == interstitialId) {
    if (finished)
      InterstitialCompletely();
    else
      LoadAd(AdType::Interstitial);
  } else if (placementId == rewardedId) {
    if (!finished) {
      LoadAd(AdType::Rewarded);
      if (auto* manager = AdManager::Instance()) manager->RewardedAdClosed();
      // Leaving here keeps a skipped video away from the reward call below.
      return;
    }
    RewardedCompletely();
    if (auto* manager = AdManager::Instance()) manager->RewardedAdShownSuccessfully();
  }
}

}  // namespace Moravel::Monetization
