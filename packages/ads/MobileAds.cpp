/*
 * Serves the ad handles of one simulated network: calls change a state object at once, and results
 * come back later through AdScheduler. Copies of a handle share their State by shared_ptr; a
 * pending load holds it weakly, while an ad on screen holds it strongly until its close is
 * reported. Banners and full-screen ads go through the same ScheduleLoad, which asks
 * NetworkRuntime for the outcome once the latency has passed. A loaded full-screen ad is shown as
 * an Overlay, whose Outcome decides whether a reward comes before the close event.
 */
#include "packages/ads/MobileAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "packages/ads/Overlay.h"
#include "packages/ads/internal/AdScheduler.h"
#include "packages/ads/internal/NetworkRuntime.h"

namespace packages::ads {
namespace {

using Runtime = NetworkRuntime<MobileAds>;

}  // namespace

struct BannerView::State : BannerStrip {
  // Number of the latest load; a scheduled result that carries an older number is ignored.
  unsigned loadGeneration = 0;
  engine::Event<> loadedEvent;
  engine::Event<const std::string&> failedEvent;
};

struct InterstitialAd::State {
  std::string unit;
  bool rewarded = false;
  bool loaded = false;
  bool destroyed = false;
  unsigned loadGeneration = 0;
  engine::Event<> closedEvent;
  engine::Event<const std::string&> failedEvent;
  engine::Event<const Reward&> rewardEvent;
};

namespace {

// Schedules a load's result; a newer load of the same ad, or its release, cancels it.
template <class S>
void ScheduleLoad(const std::shared_ptr<S>& state) {
  if (state->destroyed) return;
  auto& runtime = Runtime::Get();
  // A reload gives up the current ad at once: IsLoaded is false until the new result, and stays
  // false on no fill.
  state->loaded = false;
  // Two loads within one latency take generations 1 and 2. When the first task runs, 1 no longer
  // matches loadGeneration and it returns, so the pair yields one result.
  const unsigned generation = ++state->loadGeneration;
  std::weak_ptr<S> weak = state;
  AdScheduler::Get().Post(
      [weak, generation] {
        // The locked pointer keeps the state alive while handlers run, even if one of them drops
        // the last handle. Destroy leaves the generation alone, hence the separate check.
        auto s = weak.lock();
        if (!s || s->destroyed || s->loadGeneration != generation) return;
        if (Runtime::Get().Fill()) {
          s->loaded = true;
          // Only banners announce success; for a full-screen ad the caller has to ask IsLoaded.
          if constexpr (std::is_same_v<S, BannerView::State>) s->loadedEvent.Raise();
        } else {
          s->failedEvent.Raise("No fill");
        }
      },
      runtime.settings.loadLatency);
}

}  // namespace

// --- MobileAds ------------------------------------------------------------------------------

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  auto& runtime = Runtime::Get();
  runtime.initializeRequested = true;
  AdScheduler::Get().Post(
      [onComplete = std::move(onComplete)] {
        auto& r = Runtime::Get();
        InitializationStatus status;
        status.ready = !r.settings.initializationFails;
        status.description = status.ready ? "Ready" : "Initialization failed";
        // Set before the callback, so the callback already sees the new IsInitialized().
        r.initialized = status.ready;
        if (onComplete) onComplete(status);
      },
      runtime.settings.initializationDelay);
}

bool MobileAds::IsInitialized() {
  return Runtime::Get().initialized;
}

const NetworkSettings& MobileAds::Settings() {
  return Runtime::Get().settings;
}

// --- BannerView -----------------------------------------------------------------------------

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : state(std::make_shared<State>()) {
  state->network = MobileAds::Name;
  state->unit = std::move(adUnitId);
  state->size = size;
  // Stored as a plain number in AdPosition's numbering, which Position() casts back;
  // BannerPosition numbers its places differently.
  state->position = static_cast<int>(position);
  RegisterBannerStrip(state);
}

// The reference points into the shared state, so it must not outlive the last handle.
engine::Event<>& BannerView::OnAdLoaded() {
  return state->loadedEvent;
}
engine::Event<const std::string&>& BannerView::OnAdFailedToLoad() {
  return state->failedEvent;
}
void BannerView::LoadAd(const AdRequest&) {
  ScheduleLoad(state);
}
void BannerView::Hide() {
  state->hidden = true;
}
void BannerView::Show() {
  state->hidden = false;
}
void BannerView::Destroy() {
  // Final for all copies of the handle: ScheduleLoad refuses a destroyed ad, and a result still
  // due is dropped.
  state->destroyed = true;
  state->loaded = false;
}
bool BannerView::IsLoaded() const {
  return state->loaded;
}
bool BannerView::IsVisible() const {
  return state->Visible();
}
AdPosition BannerView::Position() const {
  return static_cast<AdPosition>(state->position);
}
AdSize BannerView::Size() const {
  return state->size;
}
const std::string& BannerView::AdUnitId() const {
  return state->unit;
}

// --- InterstitialAd / RewardedAd --------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string adUnitId) : InterstitialAd(std::move(adUnitId), false) {}

InterstitialAd::InterstitialAd(std::string adUnitId, bool rewarded)
    : state(std::make_shared<State>()) {
  state->unit = std::move(adUnitId);
  state->rewarded = rewarded;
}

engine::Event<>& InterstitialAd::OnAdClosed() {
  return state->closedEvent;
}
engine::Event<const std::string&>& InterstitialAd::OnAdFailedToLoad() {
  return state->failedEvent;
}
void InterstitialAd::LoadAd(const AdRequest&) {
  ScheduleLoad(state);
}
bool InterstitialAd::IsLoaded() const {
  return state->loaded && !state->destroyed;
}
const std::string& InterstitialAd::AdUnitId() const {
  return state->unit;
}

// An overlay already on screen is not touched: it runs on, and its events are still raised.
void InterstitialAd::Destroy() {
  state->destroyed = true;
  state->loaded = false;
}

void InterstitialAd::Show() {
  if (!IsLoaded()) {
    engine::Debug::LogWarning("AdMob: show called on an ad that is not loaded");
    return;
  }
  const NetworkSettings& settings = Runtime::Get().settings;
  Overlay::Card card;
  card.kind = state->rewarded ? Overlay::Kind::Rewarded : Overlay::Kind::Interstitial;
  card.network = MobileAds::Name;
  card.unit = state->unit;
  card.seconds = state->rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
  card.skippable = settings.rewardedSkippable;
  card.autoClose = settings.autoCloseHeadless && engine::Application::IsHeadless();
  // The ad reports its close even when its holder has let go of it meanwhile.
  Reward reward{settings.rewardType, settings.rewardAmount};
  // The reward was copied at show time. Only a rewarded card can end as Watched, so an
  // interstitial or a skipped video raises just the close event.
  auto closed = [s = state, reward](Overlay::Outcome outcome) {
    if (outcome == Overlay::Outcome::Watched) s->rewardEvent.Raise(reward);
    s->closedEvent.Raise();
  };
  // On refusal the ad keeps loaded = true and can be shown later without a new load.
  if (!AdScheduler::Get().Present(std::make_unique<Overlay>(card, closed))) {
    engine::Debug::LogWarning("AdMob: another ad is on screen");
    return;
  }
  state->loaded = false;  // an ad object shows once
}

RewardedAd::RewardedAd(std::string adUnitId) : InterstitialAd(std::move(adUnitId), true) {}

engine::Event<const Reward&>& RewardedAd::OnUserEarnedReward() {
  return state->rewardEvent;
}

}  // namespace packages::ads
