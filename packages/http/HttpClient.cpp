/*
 * Carries one HTTP request through libcurl and blocks the calling thread until it ends. Send
 * refuses bad addresses and already raised cancel flags, sets up an easy handle, lets Perform
 * drive it, then turns the curl code and HTTP status into a Response. While Perform runs, libcurl
 * calls back into Write, which fills the response body through a Sink, and Progress, which watches
 * the cancel flag. Both callbacks stop a transfer by their return value, and Send works out
 * afterwards which of them did.
 */
#include "packages/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace packages::http {
namespace {

// Points at the body inside Send's Response, so it must not outlive that call. The overflow flag
// tells a refused answer from other write errors, since libcurl reports both with the same code.
struct Sink {
  std::string* body;
  std::size_t maxBytes;
  bool overflow = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  // The check comes before the append, so the body never exceeds maxBytes: with a cap of 100 and
  // 90 bytes held, a chunk of 10 fits and one of 11 ends the transfer. Chunks stored earlier stay
  // in the body.
  if (sink->body->size() + bytes > sink->maxBytes) {
    sink->overflow = true;
    return 0;  // aborts the transfer
  }
  sink->body->append(data, bytes);
  return bytes;
}

// libcurl calls this on every step of a transfer, waiting or not, so a raised flag ends even
// a transfer that never receives a byte.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;  // non-zero aborts the transfer
}

// Never gives 0, which libcurl would read as no timeout for the whole transfer; 0.0001 s becomes 1
// ms.
long Milliseconds(double seconds) {
  return std::max(1L, std::lround(seconds * 1000.0));
}

// Drives the transfer in short slices instead of through curl_easy_perform, which can sleep a
// whole second between progress calls: a raised cancel flag is seen within one slice.
CURLcode Perform(CURL* c) {
  constexpr int kSliceMs = 50;
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), c) != CURLM_OK) return CURLE_FAILED_INIT;
  // Stays a failure unless the loop ends with a finished message for this handle, so a break on a
  // multi error is not mistaken for success.
  CURLcode result = CURLE_FAILED_INIT;
  int running = 1;
  while (running > 0) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
    // Returns early when a socket is ready, so the slice bounds only the idle wait and does not
    // slow a busy transfer.
    if (running > 0 && curl_multi_poll(multi.get(), nullptr, 0, kSliceMs, nullptr) != CURLM_OK)
      break;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
    if (message->msg == CURLMSG_DONE && message->easy_handle == c) result = message->data.result;
  // The easy handle must leave the multi handle before either is cleaned up; Send still reads the
  // status from it afterwards.
  curl_multi_remove_handle(multi.get(), c);
  return result;
}

// curl_global_init must not race with itself, and several workers may send their first request at
// once.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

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
  GlobalInit();
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "could not start a transfer";
    return response;
  }
  CURL* c = curl.get();
  Sink sink{&response.body, request.maxBytes};
  // A timeout that is zero, negative or NaN becomes 30 s here; 10 s gives a 10000 ms total and a
  // 5000 ms connection limit.
  const double timeout = SaneTimeout(request.timeoutSeconds, kMaxTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get SIGALRM
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Milliseconds(timeout));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                   Milliseconds(std::min(timeout, kMaxConnectSeconds)));
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, request.cancel);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_slist* headers = nullptr;
  if (request.method == "POST") {
    headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only the pointer, so request.body must stay unchanged until Perform returns.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  }
  const CURLcode code = Perform(c);
  // The list has to live through the whole transfer, so it is freed only now.
  if (headers) curl_slist_free_all(headers);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // The order matters: an overflow also leaves a failing curl code, so it is tested before the
  // general error text. An HTTP error such as 404 or an unfollowed 302 still counts as CURLE_OK
  // and is caught by the status range, with its body kept.
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.cancelled = true;
    response.error = "cancelled";
  } else if (sink.overflow) {
    response.error = "answer larger than " + std::to_string(request.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
  } else if (response.status < 200 || response.status >= 300) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace packages::http
