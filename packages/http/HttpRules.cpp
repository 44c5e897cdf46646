// The rules every transfer keeps, whichever transport carries it (libcurl on the desktop, the
// browser's fetch in the web build).
#include <algorithm>

#include "packages/http/HttpClient.h"

namespace packages::http {

bool IsHttpAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

double SaneTimeout(double seconds, double fallback) {
  if (!(seconds > 0)) return fallback;  // also NaN
  return std::clamp(seconds, kMinTimeoutSeconds, kMaxTimeoutSeconds);
}

}  // namespace packages::http
