#pragma once
// Remote configuration client. FetchConfigs starts a fetch of the configured address on a
// worker thread and returns at once; the completion is raised on the main thread, in the frame
// loop (never inside FetchConfigs), exactly once per fetch. A successful fetch replaces
// AppConfig and is cached in the data folder; a failed, timed-out or malformed fetch completes
// with the cached configuration, or with the empty default one when nothing is cached (or the
// cache cannot be used; the one warning of the failed fetch says why). An answer over 1 MiB or
// nested deeper than 64 levels is malformed, refused before it is parsed.
// State belongs to the running engine; a fetch still running when the engine ends is abandoned
// without a completion. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "packages/remoteconfig/RuntimeConfig.h"

namespace packages::remoteconfig {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus { None = 0, Failed = 1, Success = 2, Pending = 3 };

struct ConfigResponse {
  ConfigOrigin requestOrigin = ConfigOrigin::Default;
  ConfigRequestStatus status = ConfigRequestStatus::None;
  std::string error;  // why the fetch failed; empty on success
};

class ConfigManager {
 public:
  using FetchHandler = std::function<void(const ConfigResponse&)>;

  static engine::EventToken SubscribeFetchCompleted(FetchHandler handler);
  static void UnsubscribeFetchCompleted(engine::EventToken token);

  // The attribute records describe the user and the app to the service; this client sends
  // nothing from them (no personal data leaves the device).
  template <class UserAttributes, class AppAttributes>
  static void FetchConfigs(const UserAttributes&, const AppAttributes&) {
    FetchConfigs();
  }
  // A fetch requested while one runs joins it: one completion answers both.
  static void FetchConfigs();

  static const RuntimeConfig& AppConfig();
  static ConfigRequestStatus RequestStatus();

  // Blocks until a running fetch's worker has finished (or the time is up) without delivering
  // its completion; the next frame does that. For start-up code and tests.
  static bool WaitForFetch(double seconds);
};

}  // namespace packages::remoteconfig
