/*
 * Keeps the first network's ads loaded and shows them, turning its events into calls on AdManager.
 * Each full-screen type has two slots that go through the same cycle: request, load, show, close.
 * Initialization must complete before a slot can be filled, since the request methods return early
 * until then. Checking or showing also refills: a slot found not loaded is requested again before
 * the next one is tried.
 */
#include "game/monetization/AdMobController.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourcesJson.h"
#include "game/monetization/AdManager.h"

namespace Moravel::Monetization {

using namespace packages::ads;

namespace {
// Each handler detaches itself from the ad that raised it, which need not be the one in the
// slot any more (a request may have replaced it while it was on screen).
template <class... Args, class Ad, class Fn>
engine::EventToken DetachingSubscription(engine::Event<Args...>& event,
                                         const std::shared_ptr<Ad>& ad, Fn handler) {
  // The handler needs its own token, which exists only once Subscribe returns, so both share it
  // through a pointer. The event is held by reference and lives inside the ad, so it is touched
  // only while the weak pointer still locks. A shared pointer here would make the ad own itself
  // through its own handler and never be freed.
  auto token = std::make_shared<engine::EventToken>(0);
  *token = event.Subscribe([&event, token, weak = std::weak_ptr<Ad>(ad), handler](Args... args) {
    if (auto alive = weak.lock()) event.Unsubscribe(*token);
    handler(args...);
  });
  return *token;
}
}  // namespace

// A missing key keeps the member's current value, so a partial asset overrides only what it names.
// A key of the wrong type makes value() throw.
void from_json(const nlohmann::json& j, AdMobController& s) {
  s.AppId = j.value("AppId", s.AppId);
  s.BannerId = j.value("BannerId", s.BannerId);
  s.InterstitialOneId = j.value("InterstitialOneId", s.InterstitialOneId);
  s.InterstitialTwoId = j.value("InterstitialTwoId", s.InterstitialTwoId);
  s.RewardedOneId = j.value("RewardedOneId", s.RewardedOneId);
  s.RewardedTwoId = j.value("RewardedTwoId", s.RewardedTwoId);
}

AdMobController* AdMobController::Instance() {
  engine::ServiceRegistry& services = engine::Engine::Get().Services();
  // The registry is asked first, so the asset is read once and later callers get the same object
  // with its live slots.
  if (AdMobController* loaded = services.Find<AdMobController>()) return loaded;
  return &services.Emplace<AdMobController>(
      engine::LoadResource<AdMobController>(MobileAdsSettingsFile));
}

void AdMobController::InitializeController() {
  engine::Debug::Log("AdMob");
  // The completion's status is not examined: a finished initialization opens the gate.
  MobileAds::Initialize([](const InitializationStatus&) {
    // The controller is looked up when the completion arrives instead of being captured when the
    // call is made.
    if (auto* self = Instance()) self->IsInitialized = true;
  });
}

void AdMobController::InitializeAdMobController() {
  InitializeController();
}

// Fills all four slots. Called before initialization has completed, it changes nothing.
void AdMobController::InitAdMobAds() {
  RequestInterstitialOne();
  RequestInterstitialTwo();
  RequestRewardedOne();
  RequestRewardedTwo();
}

AdRequest AdMobController::RequestAd() const {
  return AdRequest{};
}

// Shared by both interstitial slots; the member pointer says which close handler belongs to the
// slot.
void AdMobController::RequestInterstitial(std::shared_ptr<InterstitialAd>& slot,
                                          const std::string& unit, engine::EventToken& closed,
                                          void (AdMobController::*onClosed)()) {
  if (!IsInitialized) return;
  slot = std::make_shared<InterstitialAd>(unit);  // the previous ad is dropped, not destroyed
  // Subscribed after the slot holds the new ad, because the handler keeps a weak pointer to it,
  // and before LoadAd, so no event of this ad is missed.
  closed =
      DetachingSubscription(slot->OnAdClosed(), slot, [this, onClosed] { (this->*onClosed)(); });
  slot->LoadAd(RequestAd());
}

void AdMobController::RequestInterstitialOne() {
  RequestInterstitial(InterstitialOne, InterstitialOneId, interstitialOneClosed,
                      &AdMobController::HandleOnAdOneClosed);
}

void AdMobController::RequestInterstitialTwo() {
  RequestInterstitial(InterstitialTwo, InterstitialTwoId, interstitialTwoClosed,
                      &AdMobController::HandleOnAdTwoClosed);
}

void AdMobController::RequestRewarded(std::shared_ptr<RewardedAd>& slot, const std::string& unit,
                                      engine::EventToken& closed, engine::EventToken& earned,
                                      void (AdMobController::*onClosed)(),
                                      void (AdMobController::*onReward)(const Reward&)) {
  if (!IsInitialized) return;
  // Unlike an interstitial, the previous rewarded ad is destroyed explicitly before its slot is
  // reused; on the first request the slot is empty.
  if (slot) slot->Destroy();
  // Comparing addresses tells which slot was passed in, as both share this method.
  if (&slot == &RewardedOne) engine::Debug::Log("Admob ROne");
  slot = std::make_shared<RewardedAd>(unit);
  earned = DetachingSubscription(slot->OnUserEarnedReward(), slot,
                                 [this, onReward](const Reward& r) { (this->*onReward)(r); });
  closed =
      DetachingSubscription(slot->OnAdClosed(), slot, [this, onClosed] { (this->*onClosed)(); });
  slot->LoadAd(RequestAd());
}

void AdMobController::RequestRewardedOne() {
  RequestRewarded(RewardedOne, RewardedOneId, rewardedOneClosed, rewardedOneEarned,
                  &AdMobController::HandleRewardedAdOneClosed,
                  &AdMobController::HandleUserEarnedRewardAdOne);
}

void AdMobController::RequestRewardedTwo() {
  RequestRewarded(RewardedTwo, RewardedTwoId, rewardedTwoClosed, rewardedTwoEarned,
                  &AdMobController::HandleRewardedAdTwoClosed,
                  &AdMobController::HandleUserEarnedRewardAdTwo);
}

void AdMobController::LoadAd(AdType adType) {
  engine::Debug::Log("Loading Ad: ");
  switch (adType) {
    case AdType::Banner:
      ShowBanner(AdPosition::Top);
      break;
    case AdType::Interstitial:
      RequestInterstitialOne();
      RequestInterstitialTwo();
      break;
    case AdType::Rewarded:
      // Nothing is loaded here for rewarded ads; InitAdMobAds and the availability check request
      // them.
      break;
    default:
      engine::Debug::LogError("No Case Matched");
  }
}

// Slot one is asked first, and an empty slot is requested before the next is checked. With one
// empty and two loaded, the answer is true and one is already refilling. Because of these side
// effects, calling it is not a mere query.
bool AdMobController::IsAdAvailable(AdType adType, int Retry) {
  engine::Debug::Log(std::string(ToString(adType)) + " Is Available");
  switch (adType) {
    case AdType::Rewarded:
      if (Loaded(RewardedOne)) return true;
      RequestRewardedOne();
      if (Loaded(RewardedTwo)) return true;
      RequestRewardedTwo();
      break;
    case AdType::Interstitial:
      if (Loaded(InterstitialOne)) return true;
      RequestInterstitialOne();
      if (Loaded(InterstitialTwo)) return true;
      RequestInterstitialTwo();
      break;
    case AdType::Banner:
      // The flag is raised by the loaded event, so a banner still loading does not count and
      // another is started.
      if (IsBannerAvailable) return true;
      ShowBanner(AdPosition::Top);
      break;
    default:
      break;
  }
  // Retry 0 runs one more pass with 1, which ends the recursion. That pass's answer is not used:
  // false describes the moment of asking, and an ad that arrives later is found by the next
  // question.
  if (Retry <= 0) IsAdAvailable(adType, 1);
  return false;
}

void AdMobController::ShowBanner(AdPosition position, std::optional<AdSize> size) {
  // The old view is hidden before the assignment below lets go of it, so two banners do not show
  // together.
  if (BannerAd) BannerAd->Hide();
  BannerAd = std::make_shared<BannerView>(BannerId, size.value_or(AdSize::Banner()), position);
  // Subscribed before loading, so the event that raises IsBannerAvailable cannot be missed.
  BannerAd->OnAdLoaded().Subscribe([this] { HandleOnAdLoaded(); });
  BannerAd->LoadAd(RequestAd());
}

void AdMobController::HideBannerAd() {
  if (IsBannerAvailable && BannerAd) BannerAd->Hide();
  // The view stays in BannerAd, but with the flag down the next availability check builds a new
  // one.
  IsBannerAvailable = false;
}

void AdMobController::ShowFullScreen(bool rewarded, int argument) {
  // An argument below 1 allows two passes, anything else one. ShowInterstitial(0) therefore tries
  // slots one and two, then both again, and stops at the first loaded ad. If none is loaded it
  // returns without showing or reporting anything.
  for (int pass = 0; pass < (argument < 1 ? 2 : 1); ++pass) {
    if (rewarded) {
      if (Loaded(RewardedOne)) return RewardedOne->Show();
      RequestRewardedOne();
      if (Loaded(RewardedTwo)) return RewardedTwo->Show();
      RequestRewardedTwo();
    } else {
      if (Loaded(InterstitialOne)) return InterstitialOne->Show();
      RequestInterstitialOne();
      if (Loaded(InterstitialTwo)) return InterstitialTwo->Show();
      RequestInterstitialTwo();
    }
  }
}

void AdMobController::ShowInterstitial(int i) {
  ShowFullScreen(false, i);
}

void AdMobController::ShowRewarded(int Retry) {
  ShowFullScreen(true, Retry);
}

// One identifier still at its test value is enough to answer false.
bool AdMobController::IsBundleIDValid() const {
  return AppId != TestAppId && BannerId != TestBannerId &&
         InterstitialOneId != TestInterstitialId && InterstitialTwoId != TestInterstitialId &&
         RewardedOneId != TestRewardedId && RewardedTwoId != TestRewardedId;
}

bool AdMobController::ValidateBundleIdentifier(const std::string&,
                                               std::string& errorMessage) const {
  // Like an out parameter: a caller reusing the string must not see an earlier failure.
  errorMessage.clear();
  if (IsBundleIDValid()) return true;
  errorMessage = "Please enter valid ad Ids !";
  return false;
}

void AdMobController::HandleOnAdLoaded() {
  engine::Debug::Log("HandleAdLoaded event received");
  IsBannerAvailable = true;
}

void AdMobController::HandleOnAdOneClosed() {
  engine::Debug::Log("Interstitial One HandleAdClosed event received");
  // The slot is refilled as soon as its ad closes, so the next interstitial can load while the
  // game goes on.
  RequestInterstitialOne();
}

void AdMobController::HandleOnAdTwoClosed() {
  engine::Debug::Log("Interstitial Two HandleAdClosed event received");
  RequestInterstitialTwo();
}

void AdMobController::HandleRewardedAdOneClosed() {
  engine::Debug::Log("HandleRewardedAdClosed event received");
  // No new ad is requested here; the next availability check or show does that when it finds the
  // slot not loaded. AdManager decides whether this close means an unpaid video.
  if (auto* manager = AdManager::Instance()) manager->RewardedAdClosed();
}

void AdMobController::HandleRewardedAdTwoClosed() {
  engine::Debug::Log("HandleRewardedAdClosed Two event received");
  if (auto* manager = AdManager::Instance()) manager->RewardedAdClosed();
}

void AdMobController::LogReward(const Reward& reward) const {
  char amount[32];
  // to_chars writes no terminating zero, so the returned end pointer gives the string its length.
  auto end = std::to_chars(amount, amount + sizeof amount, reward.Amount).ptr;
  engine::Debug::Log("HandleRewardedAdRewarded event received for " + std::string(amount, end) +
                     " " + reward.Type);
}

void AdMobController::HandleUserEarnedRewardAdOne(const Reward& reward) {
  LogReward(reward);
  // The network's amount and type are only logged; what the player receives depends on the purpose
  // AdManager stored. Without a live manager nothing is paid out.
  if (auto* manager = AdManager::Instance()) manager->RewardedAdShownSuccessfully();
}

void AdMobController::HandleUserEarnedRewardAdTwo(const Reward& reward) {
  LogReward(reward);
  if (auto* manager = AdManager::Instance()) manager->RewardedAdShownSuccessfully();
}

}  // namespace Moravel::Monetization
