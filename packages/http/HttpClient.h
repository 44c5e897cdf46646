#pragma once
// Blocking HTTP requests for the service packages. Meant for worker threads: nothing here
// touches the runtime, so it is safe to call off the main thread. Only http:// and https://
// addresses are accepted; https peers are verified; redirects are not followed. A request can
// be cancelled from another thread through its cancel flag: the transfer is abandoned within
// about a second, which is what lets a worker be joined promptly at shutdown.
#include <atomic>
#include <string>

namespace packages::http {

struct Response {
  bool ok = false;         // transfer completed with a 2xx status
  long status = 0;         // HTTP status, 0 when no answer arrived
  std::string body;        // at most maxBytes of the answer
  std::string error;       // why ok is false, for a log line
  bool cancelled = false;  // abandoned because the cancel flag was raised
};

// Every timeout is held to this range, so that no setting can turn the timeout off or let a
// silent server hold a request for long.
inline constexpr double kMinTimeoutSeconds = 0.1;
inline constexpr double kMaxTimeoutSeconds = 30;
// The connection phase gets at most this much of the timeout.
inline constexpr double kMaxConnectSeconds = 5;

struct Request {
  std::string url;
  std::string method = "GET";  // "GET" or "POST"
  std::string body;
  std::string contentType = "application/json";
  double timeoutSeconds = 10;  // the whole request; held to the range above
  std::size_t maxBytes = 1 << 20;
  // When set, raising it abandons the request. Must outlive Send.
  const std::atomic<bool>* cancel = nullptr;
};

Response Send(const Request& request);

// True for an address this client will try.
bool IsHttpAddress(const std::string& url);

// A timeout read from settings, held to [kMinTimeoutSeconds, kMaxTimeoutSeconds]; a value that
// is not a positive number gives fallback instead. Callers log when the answer differs.
double SaneTimeout(double seconds, double fallback);

}  // namespace packages::http
