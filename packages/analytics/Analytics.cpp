/*
 * Records analytics entries: while collection is on, an entry is stamped, appended to a local log
 * file and, if an upload address is set, queued for sending in batches over HTTP. The Analytics
 * functions forward to one AnalyticsSystem held by the engine. Record starts an upload when a
 * batch is full, a worker thread sends it, and BeginFrame picks up the result and may start the
 * next. The mutex guards only the handover of uploadResult; the queue and flags have no lock, so
 * calls belong on the thread that runs the frames.
 */
#include "packages/analytics/Analytics.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ResourcesJson.h"
#include "packages/http/HttpClient.h"

namespace packages::analytics {

void from_json(const nlohmann::json& j, AnalyticsSettings& s) {
  s.enabled = j.value("enabled", s.enabled);
  s.uploadAddress = j.value("uploadAddress", s.uploadAddress);
  s.batchSize = j.value("batchSize", s.batchSize);
  s.maxPending = j.value("maxPending", s.maxPending);
  s.timeoutSeconds = j.value("timeoutSeconds", s.timeoutSeconds);
}

namespace {

// Gives 32 random hex digits, drawn once per AnalyticsSystem, so the id stays the same for the
// engine's lifetime.
std::string NewSessionId() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string id(32, '0');
  for (char& c : id) c = "0123456789abcdef"[digit(device)];
  return id;
}

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000-01. The milliseconds
  // come from the same clock reading as the seconds.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(ms));
  return text;
}

class AnalyticsSystem : public engine::System {
 public:
  AnalyticsSystem()
      : settings(engine::LoadResource<AnalyticsSettings>(AnalyticsSettings::AssetName)) {
    // Keeps 1 <= batchSize <= maxPending, which Record and StartUpload rely on: with a batchSize
    // of 20 and a maxPending of 5 the queue could never fill a batch, so maxPending becomes 20.
    if (settings.batchSize < 1) settings.batchSize = 1;
    if (settings.maxPending < settings.batchSize) settings.maxPending = settings.batchSize;
    const double timeout =
        http::SaneTimeout(settings.timeoutSeconds, AnalyticsSettings{}.timeoutSeconds);
    // NaN compares unequal to everything, so it is reported here too; dump() prints it as null.
    if (timeout != settings.timeoutSeconds) {
      engine::Debug::LogWarning("AnalyticsSettings: timeoutSeconds " +
                                nlohmann::json(settings.timeoutSeconds).dump() +
                                " out of range; using " + nlohmann::json(timeout).dump());
      settings.timeoutSeconds = timeout;
    }
    if (!settings.uploadAddress.empty() && !http::IsHttpAddress(settings.uploadAddress)) {
      engine::Debug::LogWarning(
          "AnalyticsSettings: uploadAddress is not an http address; "
          "events stay in the local log");
      // An empty address is the switch for local logging only: Record and StartUpload both test
      // for it.
      settings.uploadAddress.clear();
    }
  }
  // An upload still running is abandoned (its events stay in the local log): quitting must not
  // hang on a silent server.
  ~AnalyticsSystem() override {
    // Set before the join, since the running request watches this flag; joining first would wait
    // for the request to end by itself.
    cancel = true;
    if (worker.joinable()) worker.join();
  }

  void BeginFrame() override {
    if (!checks.empty()) {
      // The list is moved out before the callbacks run, so one that asks for another check adds to
      // the fresh list and is answered next frame, without disturbing this loop.
      auto due = std::move(checks);
      checks.clear();
      const DependencyStatus status =
          settings.enabled ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
      for (auto& fn : due)
        if (fn) fn(status);
    }
    CollectUpload();
  }

  void Record(nlohmann::json entry) {
    if (!collecting) return;
    entry["session"] = sessionId;
    entry["time"] = UtcNow();
    const std::string line = entry.dump() + "\n";
    // Opened in append mode and closed again for each entry, so earlier sessions' lines are kept
    // and an entry does not linger in an open file buffer.
    if (std::FILE* f = std::fopen(LogPath().c_str(), "ab")) {
      std::fwrite(line.data(), 1, line.size(), f);
      std::fclose(f);
    } else if (!logWarned) {
      // One warning per system; later entries that cannot be written are still queued for upload.
      logWarned = true;
      engine::Debug::LogWarning("Analytics: cannot write " + LogPath());
    }
    if (settings.uploadAddress.empty()) return;
    pending.push_back(std::move(entry));
    while (static_cast<int>(pending.size()) > settings.maxPending) pending.pop_front();
    if (static_cast<int>(pending.size()) >= settings.batchSize) StartUpload();
  }

  void StartUpload() {
    // One upload at a time. A call made during an upload does nothing; CollectUpload looks at the
    // queue again when the result is in.
    if (uploading || pending.empty() || settings.uploadAddress.empty()) return;
    const std::size_t count = std::min<std::size_t>(pending.size(), settings.batchSize);
    nlohmann::json events = nlohmann::json::array();
    // Copied, not moved: the events stay in pending until the server has accepted the batch, so a
    // failed upload loses nothing by itself.
    for (std::size_t i = 0; i < count; ++i) events.push_back(pending[i]);
    inFlight = count;
    uploading = true;
    http::Request request;
    request.url = settings.uploadAddress;
    request.method = "POST";
    request.body = nlohmann::json{{"session", sessionId}, {"events", events}}.dump();
    request.timeoutSeconds = settings.timeoutSeconds;
    request.cancel = &cancel;
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (worker.joinable()) worker.join();
    // The thread works on its own copy of the request but uses this for the mutex and the result,
    // so the system must outlive it; the destructor's join ensures that.
    worker = std::thread([this, request] {
      http::Response response = http::Send(request);
      std::lock_guard lock(mutex);
      uploadResult = response;
      done.notify_all();
    });
  }

  void CollectUpload() {
    if (!uploading) return;
    std::optional<http::Response> result;
    {
      std::lock_guard lock(mutex);
      // No result yet: the frame goes on without waiting for the network.
      if (!uploadResult) return;
      result = std::move(uploadResult);
      uploadResult.reset();
    }
    // Short, because storing the result is the last thing the worker does.
    worker.join();
    uploading = false;
    if (result->ok) {
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(inFlight));
      // With a batchSize of 10, 25 events left start the next upload at once, while 7 wait for
      // more events or a Flush. After a failure nothing restarts here; the next Record with a full
      // batch, or a Flush, tries again.
      if (static_cast<int>(pending.size()) >= settings.batchSize) StartUpload();
    } else {
      engine::Debug::LogWarning("Analytics upload failed (" + result->error +
                                "); events kept for the next batch");
    }
  }

  // Blocks the caller until the worker has a result or the time is up. True means no upload is
  // outstanding or a result has arrived, be it success or failure; the queue is updated only by
  // the next BeginFrame.
  bool Wait(double seconds) {
    std::unique_lock lock(mutex);
    if (!uploading) return true;
    return done.wait_for(lock, std::chrono::duration<double>(seconds),
                         [this] { return uploadResult.has_value(); });
  }

  static std::string LogPath() {
    return engine::JoinPath(engine::Application::PersistentDataPath(),
                            AnalyticsSettings::EventLogFile);
  }

  AnalyticsSettings settings;
  std::string sessionId = NewSessionId();
  // Starts out false, so entries are dropped until SetAnalyticsCollectionEnabled(true).
  bool collecting = false;
  std::vector<std::function<void(DependencyStatus)>> checks;

 private:
  bool logWarned = false;
  std::deque<nlohmann::json> pending;
  // Number of events copied into the running request.
  std::size_t inFlight = 0;
  bool uploading = false;
  std::mutex mutex;
  std::condition_variable done;
  std::optional<http::Response> uploadResult;
  std::atomic<bool> cancel{false};
  std::thread worker;
};

AnalyticsSystem& System() {
  return engine::Engine::Get().GetSystem<AnalyticsSystem>();
}

}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "UnavailableInvalid";
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
  System().checks.push_back(std::move(onComplete));
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  // The asset has the last word: when its enabled is false, collection cannot be switched on.
  System().collecting = enabled && System().settings.enabled;
}

bool Analytics::CollectionEnabled() {
  return System().collecting;
}

// The parameter becomes a one-key object: "level" with "3" is written as "params":{"level":"3"}.
// The value stays a string.
void Analytics::LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue) {
  System().Record(
      {{"type", "event"}, {"name", name}, {"params", {{parameterName, parameterValue}}}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  System().Record({{"type", "user_property"}, {"name", name}, {"value", value}});
}

// Sends a batch that is not full yet, at most batchSize events per call.
void Analytics::Flush() {
  System().StartUpload();
}

bool Analytics::WaitForUpload(double seconds) {
  return System().Wait(seconds);
}

const std::string& Analytics::SessionId() {
  return System().sessionId;
}

const AnalyticsSettings& Analytics::Settings() {
  return System().settings;
}

std::string Analytics::EventLogPath() {
  return AnalyticsSystem::LogPath();
}

}  // namespace packages::analytics
