#pragma once
// Blocking HTTP requests for the service packages. Meant for worker threads: nothing here
// touches the runtime, so it is safe to call off the main thread. Only http:// and https://
// addresses are accepted; https peers are verified; redirects are not followed.
#include <string>

namespace packages::http {

struct Response {
  bool ok = false;    // transfer completed with a 2xx status
  long status = 0;    // HTTP status, 0 when no answer arrived
  std::string body;   // at most maxBytes of the answer
  std::string error;  // why ok is false, for a log line
};

struct Request {
  std::string url;
  std::string method = "GET";  // "GET" or "POST"
  std::string body;
  std::string contentType = "application/json";
  double timeoutSeconds = 10;
  std::size_t maxBytes = 1 << 20;
};

Response Send(const Request& request);

// True for an address this client will try.
bool IsHttpAddress(const std::string& url);

}  // namespace packages::http
