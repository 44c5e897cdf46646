// Send through the browser's fetch (emscripten's Fetch API, synchronous on the worker thread
// the service packages call it from). The browser verifies https peers itself. What differs
// from the desktop: a raised cancel flag is seen before the request starts, after that the
// timeout ends it; an answer over the size cap is refused once it has arrived; the browser
// follows redirects on its own.
#include "packages/http/HttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace packages::http {

Response Send(const Request& request) {
  Response response;
  if (!IsHttpAddress(request.url)) {
    response.error = "not an http address";
    return response;
  }
  if (request.cancel && request.cancel->load()) {
    response.cancelled = true;
    response.error = "cancelled";
    return response;
  }
  // A synchronous request would freeze the page; only workers may wait for one.
  if (emscripten_is_main_browser_thread()) {
    response.error = "requests are sent from worker threads only";
    return response;
  }
  const double timeout = SaneTimeout(request.timeoutSeconds, kMaxTimeoutSeconds);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  const bool post = request.method == "POST";
  std::strcpy(attr.requestMethod, post ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(1L, std::lround(timeout * 1000.0)));
  const std::string contentType = request.contentType;
  const char* headers[] = {"Content-Type", contentType.c_str(), nullptr};
  if (post) {
    attr.requestHeaders = headers;
    attr.requestData = request.body.data();
    attr.requestDataSize = request.body.size();
  }
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str());
  if (!fetch) {
    response.error = "could not start a transfer";
    return response;
  }
  response.status = fetch->status;
  if (fetch->numBytes > request.maxBytes) {
    response.error = "answer larger than " + std::to_string(request.maxBytes) + " bytes";
  } else if (fetch->status == 0) {
    // No answer: the browser refused the address, the connection failed or the time ran out.
    response.error = fetch->readyState == 4 ? "no answer (connection failed or timed out)"
                                            : "request did not complete";
  } else if (fetch->status < 200 || fetch->status >= 300) {
    response.error = "HTTP status " + std::to_string(fetch->status);
    response.body.assign(fetch->data, static_cast<std::size_t>(std::min<std::uint64_t>(
                                          fetch->numBytes, request.maxBytes)));
  } else {
    response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    response.ok = true;
  }
  emscripten_fetch_close(fetch);
  return response;
}

}  // namespace packages::http
