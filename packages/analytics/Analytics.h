#pragma once
// Analytics client. Events and user properties are appended to the event log
// "analytics_events.jsonl" in the data folder, one JSON object a line with the session id and
// a UTC timestamp; when the settings asset "AnalyticsSettings" names an upload address, they
// are also sent there in batches (JSON POST on a worker thread; a failed batch is kept for the
// next try, up to a bound; an upload still running when the engine ends is abandoned, not
// waited for). The session id is random per run; nothing about the player or the
// device is collected. Nothing is recorded until collection is enabled. Main thread only;
// state belongs to the running engine.
#include <functional>
#include <string>

namespace packages::analytics {

enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2 };
const char* ToString(DependencyStatus status);

struct AnalyticsSettings {
  static constexpr const char* AssetName = "AnalyticsSettings";
  static constexpr const char* EventLogFile = "analytics_events.jsonl";
  bool enabled = true;
  std::string uploadAddress;  // http:// or https://; empty: local log only
  int batchSize = 20;
  int maxPending = 1000;       // events kept for upload at most; older ones are dropped
  double timeoutSeconds = 10;  // each upload; held to 0.1–30 s (not a positive number: 10)
};

class Analytics {
 public:
  // Completes in a later frame on the main thread: Available when the settings enable
  // analytics, otherwise the reason.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool CollectionEnabled();
  static void LogEvent(const std::string& name, const std::string& parameterName,
                       const std::string& parameterValue);
  static void SetUserProperty(const std::string& name, const std::string& value);
  // Sends what is pending now, whatever the batch size.
  static void Flush();
  // Blocks until a running upload has finished (or the time is up). For tests and shutdown.
  static bool WaitForUpload(double seconds);
  static const std::string& SessionId();
  static const AnalyticsSettings& Settings();
  static std::string EventLogPath();
};

}  // namespace packages::analytics
