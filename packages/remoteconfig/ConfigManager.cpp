/*
 * Runs one fetch at a time on a worker thread and passes its result to the main thread through a
 * slot guarded by a mutex. Start marks the request pending and launches the worker, which fills
 * the slot; BeginFrame empties it, joins the thread and lets Complete update the configuration,
 * the status and the subscribers. The worker never touches those three, so only the slot needs the
 * lock. The public static methods forward to the system object held by the running engine.
 */
#include "packages/remoteconfig/ConfigManager.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/FileSystem.h"
#include "packages/http/HttpClient.h"
#include "packages/remoteconfig/ConfigCache.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"

namespace packages::remoteconfig {
namespace {

struct FetchResult {
  bool ok = false;
  std::string text;
  std::string error;
};

// Where a fetch reads from, decided on the main thread.
struct Source {
  bool http = false;
  std::string location;  // address or file path; empty when the address is refused
  double timeoutSeconds = 5;
  std::string refusal;
};

// A refused address leaves location empty and sets refusal, which Run reports as the fetch's
// error. It therefore ends like any other failed fetch, with a completion and the fallback
// configuration.
Source Resolve(const RemoteConfigSettings& settings) {
  Source source;
  source.timeoutSeconds = settings.timeoutSeconds;
  const std::string& address = settings.address;
  if (http::IsHttpAddress(address)) {
    source.http = true;
    source.location = address;
  } else if (address.rfind("file:", 0) == 0) {
    // Drops the five characters of the prefix: "file:remoteconfig/default.json" becomes
    // "remoteconfig/default.json".
    const std::string relative = address.substr(5);
    if (engine::IsSafeRelativePath(relative))
      source.location = engine::JoinPath(engine::Application::AssetsPath(), relative);
    else
      source.refusal = "file address leaves the assets folder";
  } else {
    source.refusal = "unsupported address '" + address + "'";
  }
  return source;
}

// Runs on the worker thread, so it works only from its own copy of the source and the atomic flag,
// and returns failures as text instead of logging them.
FetchResult Run(const Source& source, const std::atomic<bool>& cancel) {
  FetchResult result;
  if (source.location.empty()) {
    result.error = source.refusal;
  } else if (source.http) {
    http::Request request;
    request.url = source.location;
    request.timeoutSeconds = source.timeoutSeconds;
    // The request holds a pointer to the system's flag, which stays valid because the destructor
    // joins the worker before the members are destroyed.
    request.cancel = &cancel;
    http::Response response = http::Send(request);
    result.ok = response.ok;
    result.text = std::move(response.body);
    result.error = std::move(response.error);
  } else if (auto file = engine::ReadBoundedFile(source.location, engine::kStoredFileLimit);
             file.text) {
    result.ok = true;
    result.text = std::move(*file.text);
  } else {
    result.error = "cannot read " + source.location + " (" + file.reason + ")";
  }
  return result;
}

class RemoteConfigSystem : public engine::System {
 public:
  // A fetch still running is abandoned rather than waited for: quitting must not hang on a
  // silent server.
  ~RemoteConfigSystem() override {
    // The flag has to be set before the join, which would otherwise wait on a request that was
    // never told to give up.
    cancel = true;
    if (worker.joinable()) worker.join();
  }

  void Start() {
    if (status == ConfigRequestStatus::Pending) return;
    status = ConfigRequestStatus::Pending;
    // Assigning to a std::thread that is still joinable terminates the program.
    if (worker.joinable()) worker.join();
    Source source = Resolve(RemoteConfigSettings::Load());
    {
      // Emptied before the worker starts, so that BeginFrame and Wait cannot take an earlier
      // result for this fetch's.
      std::lock_guard lock(mutex);
      finished.reset();
    }
    worker = std::thread([this, source] {
      FetchResult result = Run(source, cancel);
      std::lock_guard lock(mutex);
      finished = std::move(result);
      done.notify_all();
    });
  }

  // True when nothing is pending or the slot was filled in time, false on a timeout. The status
  // stays Pending either way, since BeginFrame is what completes a fetch. wait_for releases the
  // mutex while it sleeps, which lets the worker store its result, and the predicate covers both a
  // result already there and a spurious wake-up.
  bool Wait(double seconds) {
    std::unique_lock lock(mutex);
    if (status != ConfigRequestStatus::Pending) return true;
    return done.wait_for(lock, std::chrono::duration<double>(seconds),
                         [this] { return finished.has_value(); });
  }

  void BeginFrame() override {
    if (status != ConfigRequestStatus::Pending) return;
    std::optional<FetchResult> result;
    {
      std::lock_guard lock(mutex);
      if (!finished) return;
      result = std::move(finished);
      // A moved-from optional still counts as having a value, so the slot is cleared explicitly.
      finished.reset();
    }
    // Joined outside the lock and before the handlers run, so a handler may start the next fetch
    // at once.
    worker.join();
    Complete(*result);
  }

  // Sets config and status before raising the event, so that handlers reading AppConfig or
  // RequestStatus see the outcome they are being told about.
  void Complete(const FetchResult& result) {
    ConfigResponse response;
    std::string error = result.error;
    if (result.ok) {
      std::string why;
      if (auto json = ConfigCache::Parse(result.text, &why)) {
        config = RuntimeConfig(*json);
        // A failed cache write only costs the fallback: the new configuration is already in use
        // and the fetch still succeeds.
        if (!ConfigCache::Store(*json, &why))
          engine::Debug::LogWarning("Remote config cache not written: " + why);
        response.requestOrigin = ConfigOrigin::Remote;
        response.status = status = ConfigRequestStatus::Success;
        handlers.Raise(response);
        return;
      }
      // The transfer worked but its text was rejected; from here on it is treated like a failed
      // transfer.
      error = "answer is " + why;
    }
    response.status = status = ConfigRequestStatus::Failed;
    response.error = error;
    std::string cacheProblem;
    response.requestOrigin = LoadCache(cacheProblem) ? ConfigOrigin::Cached : ConfigOrigin::Default;
    // One line for the fallback, naming a cache that could not be used.
    engine::Debug::LogWarning(
        "Remote config fetch failed (" + error + "); using the " +
        (response.requestOrigin == ConfigOrigin::Cached ? "cached" : "default") + " configuration" +
        (cacheProblem.empty() ? "" : " (" + cacheProblem + ")"));
    handlers.Raise(response);
  }

  // Replaces config in every case, with the empty configuration when the cache gives nothing, so
  // values from an earlier fetch do not linger under an origin of Default.
  bool LoadCache(std::string& problem) {
    ConfigCache::Read cache = ConfigCache::Load();
    problem = std::move(cache.problem);
    config = cache.config ? RuntimeConfig(*cache.config) : RuntimeConfig();
    return cache.config.has_value();
  }

  engine::Event<const ConfigResponse&> handlers;
  RuntimeConfig config;
  ConfigRequestStatus status = ConfigRequestStatus::None;

 private:
  std::mutex mutex;
  std::condition_variable done;
  std::optional<FetchResult> finished;
  std::atomic<bool> cancel{false};
  std::thread worker;
};

RemoteConfigSystem& System() {
  return engine::Engine::Get().GetSystem<RemoteConfigSystem>();
}

}  // namespace

engine::EventToken ConfigManager::SubscribeFetchCompleted(FetchHandler handler) {
  return System().handlers.Subscribe(std::move(handler));
}

void ConfigManager::UnsubscribeFetchCompleted(engine::EventToken token) {
  // Looks the system up without System(), and does nothing when no engine or no such system is
  // found.
  if (auto* engine = engine::Engine::Current())
    if (auto* s = engine->FindSystem<RemoteConfigSystem>()) s->handlers.Unsubscribe(token);
}

void ConfigManager::FetchConfigs() {
  System().Start();
}

// The reference is to the system's own object, which Complete assigns in place: a caller that
// keeps it sees the values change when a later fetch completes.
const RuntimeConfig& ConfigManager::AppConfig() {
  return System().config;
}

ConfigRequestStatus ConfigManager::RequestStatus() {
  return System().status;
}

bool ConfigManager::WaitForFetch(double seconds) {
  return System().Wait(seconds);
}

}  // namespace packages::remoteconfig
