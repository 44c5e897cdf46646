/*
 * Simulates an ad network: initialization, loading and showing finish through tasks on
 * AdScheduler, with delays and outcomes taken from the runtime settings. A placement must be
 * loaded after initialization before Show accepts it, and each show uses the loaded ad up. Show
 * hands a card to the scheduler's overlay, whose closing callback reports the result. Listeners,
 * placements and the one current banner live in HelioState; listeners are held weakly, so their
 * owners must keep them alive.
 */
#include "packages/ads/HelioAds.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/platform/Application.h"
#include "packages/ads/BannerStrip.h"
#include "packages/ads/Overlay.h"
#include "packages/ads/internal/AdScheduler.h"
#include "packages/ads/internal/NetworkRuntime.h"

namespace packages::ads {
namespace {

// Load sets loading, its delayed task turns that into ready or back to neither, and Show clears
// ready. The generation number ties a delayed task to the Load call that posted it.
struct Placement {
  bool loading = false;
  bool ready = false;
  unsigned generation = 0;
};

struct HelioState {
  std::vector<std::weak_ptr<IHelioAdsListener>> listeners;
  std::map<std::string, Placement> placements;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;
  std::shared_ptr<BannerStrip> banner;
  unsigned bannerGeneration = 0;
};

using Runtime = NetworkRuntime<HelioAds>;

HelioState& State() {
  return engine::Engine::Get().Services().Get<HelioState>();
}

// Raises fn on every listener in a later frame (after the given real seconds).
void Notify(std::function<void(IHelioAdsListener&)> fn, double after = 0) {
  AdScheduler::Get().Post(
      [fn = std::move(fn)] {
        auto listeners = State().listeners;  // listeners may change while being called
        // The lock keeps a listener alive for the length of its call; one that has gone since is
        // skipped.
        for (auto& weak : listeners)
          if (auto l = weak.lock()) fn(*l);
      },
      after);
}

}  // namespace

const char* ToString(HelioAdsInitializationError e) {
  switch (e) {
    case HelioAdsInitializationError::InternalError:
      return "INTERNAL_ERROR";
    case HelioAdsInitializationError::InvalidArgument:
      return "INVALID_ARGUMENT";
    default:
      // Also covers values outside the enumeration, so a caller gets a printable string in every
      // case. The two overloads below do the same.
      return "UNKNOWN";
  }
}

const char* ToString(HelioAdsLoadError e) {
  switch (e) {
    case HelioAdsLoadError::InitializeFailed:
      return "INITIALIZE_FAILED";
    case HelioAdsLoadError::InternalError:
      return "INTERNAL_ERROR";
    case HelioAdsLoadError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case HelioAdsLoadError::NoFill:
      return "NO_FILL";
    case HelioAdsLoadError::Timeout:
      return "TIMEOUT";
    default:
      return "UNKNOWN";
  }
}

const char* ToString(HelioAdsShowError e) {
  switch (e) {
    case HelioAdsShowError::NotInitialized:
      return "NOT_INITIALIZED";
    case HelioAdsShowError::NotReady:
      return "NOT_READY";
    case HelioAdsShowError::VideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case HelioAdsShowError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case HelioAdsShowError::NoConnection:
      return "NO_CONNECTION";
    case HelioAdsShowError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case HelioAdsShowError::InternalError:
      return "INTERNAL_ERROR";
    default:
      return "UNKNOWN";
  }
}

void HelioAds::AddListener(std::weak_ptr<IHelioAdsListener> listener) {
  auto& listeners = State().listeners;
  auto added = listener.lock();
  // A listener already in the list is not added twice, so it gets each event once.
  for (auto& w : listeners)
    if (w.lock() == added) return;
  listeners.push_back(std::move(listener));
}

void HelioAds::RemoveListener(const IHelioAdsListener* listener) {
  // Entries whose listener has already gone are swept out along with the one asked for.
  std::erase_if(State().listeners, [&](const auto& w) {
    auto l = w.lock();
    return !l || l.get() == listener;
  });
}

void HelioAds::Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad) {
  auto& runtime = Runtime::Get();
  // Further calls are ignored while a request is pending and after it has succeeded; only a
  // failure opens the way for another attempt.
  if (runtime.initializeRequested) return;
  runtime.initializeRequested = true;
  AdScheduler::Get().Post(
      [gameId] {
        auto& r = Runtime::Get();
        if (r.settings.initializationFails || gameId.empty()) {
          // An empty game id is reported as an invalid argument even when the settings also make
          // initialization fail.
          const auto error = gameId.empty() ? HelioAdsInitializationError::InvalidArgument
                                            : HelioAdsInitializationError::InternalError;
          const std::string message = gameId.empty() ? "empty game id" : "service unavailable";
          // Reset before the listeners are told, so that one of them can call Initialize again
          // from its failure callback.
          r.initializeRequested = false;
          // Iterates over a copy, because a callback may add or remove listeners and that would
          // invalidate iterators into the original.
          for (auto& w : std::vector(State().listeners))
            if (auto l = w.lock()) l->OnInitializationFailed(error, message);
          return;
        }
        r.initialized = true;
        for (auto& w : std::vector(State().listeners))
          if (auto l = w.lock()) l->OnInitializationComplete();
      },
      runtime.settings.initializationDelay);
}

bool HelioAds::IsInitialized() {
  return Runtime::Get().initialized;
}

bool HelioAds::IsReady(const std::string& placementId) {
  if (!IsInitialized()) return false;
  auto& placements = State().placements;
  // Uses find, since operator[] would create an entry for every id that is merely asked about.
  auto it = placements.find(placementId);
  return it != placements.end() && it->second.ready;
}

void HelioAds::Load(const std::string& placementId) {
  if (placementId.empty()) {
    Notify([](IHelioAdsListener& l) {
      l.OnHelioAdsFailedToLoad("", HelioAdsLoadError::InvalidArgument, "empty placement");
    });
    return;
  }
  if (!IsInitialized()) {
    Notify([placementId](IHelioAdsListener& l) {
      l.OnHelioAdsFailedToLoad(placementId, HelioAdsLoadError::InitializeFailed, "not initialized");
    });
    return;
  }
  Placement& p = State().placements[placementId];
  // A load that is under way or already filled makes this call do nothing, and no event is raised
  // for it.
  if (p.loading || p.ready) return;
  p.loading = true;
  // The first load of a placement gets generation 1, the next 2; the task keeps its number and
  // drops out if the placement has moved on.
  const unsigned generation = ++p.generation;
  AdScheduler::Get().Post(
      [placementId, generation] {
        // Looked up by id when the task runs, as the state is fetched from the engine's services
        // anew and no reference is kept across the delay.
        Placement& q = State().placements[placementId];
        if (q.generation != generation || !q.loading) return;
        q.loading = false;
        q.ready = Runtime::Get().Fill();
        for (auto& w : std::vector(State().listeners)) {
          auto l = w.lock();
          if (!l) continue;
          if (q.ready) {
            l->OnHelioAdsAdLoaded(placementId);
            l->OnHelioAdsReady(placementId);
          } else {
            l->OnHelioAdsFailedToLoad(placementId, HelioAdsLoadError::NoFill, "No fill");
          }
        }
      },
      Runtime::Get().settings.loadLatency);
}

void HelioAds::Show(const std::string& placementId) {
  // Failures go through Notify, so the caller never gets the event inside its own Show call but in
  // a later frame.
  auto fail = [&](HelioAdsShowError error, const char* message) {
    Notify([placementId, error, message](IHelioAdsListener& l) {
      l.OnHelioAdsShowFailure(placementId, error, message);
    });
  };
  // The order decides which error is reported: before initialization the answer is NotInitialized,
  // although IsReady would be false as well.
  if (!IsInitialized()) return fail(HelioAdsShowError::NotInitialized, "not initialized");
  if (!IsReady(placementId)) return fail(HelioAdsShowError::NotReady, "placement not ready");
  if (Overlay::Current()) return fail(HelioAdsShowError::AlreadyShowing, "an ad is showing");

  const NetworkSettings& settings = Runtime::Get().settings;
  const auto& rewarded = settings.rewardedPlacements;
  const bool isRewarded =
      std::find(rewarded.begin(), rewarded.end(), placementId) != rewarded.end();
  Overlay::Card card;
  card.kind = isRewarded ? Overlay::Kind::Rewarded : Overlay::Kind::Interstitial;
  card.network = HelioAds::Name;
  card.unit = placementId;
  card.seconds = isRewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
  card.skippable = settings.rewardedSkippable;
  // Both conditions are needed: with a visible window the card waits for the user whatever the
  // setting says.
  card.autoClose = settings.autoCloseHeadless && engine::Application::IsHeadless();
  auto closed = [placementId](Overlay::Outcome outcome) {
    // Every outcome other than Skipped is reported as Finished.
    const ShowResult result =
        outcome == Overlay::Outcome::Skipped ? ShowResult::Skipped : ShowResult::Finished;
    for (auto& w : std::vector(State().listeners))
      if (auto l = w.lock()) l->OnHelioAdsDidFinish(placementId, result);
  };
  AdScheduler::Get().Present(std::make_unique<Overlay>(card, closed));
  // The ad is used up as soon as it is presented, so the placement needs a new Load, which this
  // also allows again.
  State().placements[placementId].ready = false;
  Notify([placementId](IHelioAdsListener& l) {
    l.OnHelioAdsShowStart(placementId);
    l.OnHelioAdsDidStart(placementId);
  });
}

void HelioAds::Banner::SetPosition(BannerPosition position) {
  // Takes effect with the next Banner::Load; a strip that exists already keeps the position it was
  // created with.
  State().bannerPosition = position;
}

void HelioAds::Banner::Load(const std::string& placementId) {
  auto& state = State();
  // There is one banner at a time. The flag makes the old strip invisible at once, even if
  // something else still holds it.
  if (state.banner) state.banner->destroyed = true;
  state.banner = std::make_shared<BannerStrip>();
  state.banner->network = HelioAds::Name;
  state.banner->unit = placementId;
  state.banner->position = static_cast<int>(state.bannerPosition);
  // Registered before it is loaded: the strip stays invisible until the task below sets loaded,
  // and if the fill fails it stays so.
  RegisterBannerStrip(state.banner);
  // Without initialization or a placement id the strip stays unloaded and no event is raised; a
  // later Initialize does not pick it up.
  if (!IsInitialized() || placementId.empty()) return;
  // Held weakly so that a pending load does not keep a replaced strip alive.
  std::weak_ptr<BannerStrip> weak = state.banner;
  AdScheduler::Get().Post(
      [weak] {
        if (auto b = weak.lock(); b && !b->destroyed) b->loaded = Runtime::Get().Fill();
      },
      Runtime::Get().settings.loadLatency);
}

void HelioAds::Banner::Hide() {
  // Hiding before the load finishes also counts, as the flag stays on this strip. The next
  // Banner::Load makes a new strip that is not hidden.
  if (auto& b = State().banner) b->hidden = true;
}

bool HelioAds::Banner::IsLoaded() {
  const auto& b = State().banner;
  // A hidden banner still counts as loaded.
  return b && b->loaded && !b->destroyed;
}

}  // namespace packages::ads
