/*
 * Sends real requests to a loopback server that either answers with a chosen body and status or
 * never answers at all. A table-driven suite compares the response field by field for success, an
 * error status and an oversized body. A second fixture, built on the silent server, keeps a raised
 * cancel flag apart from an expired timeout. The last test feeds ordinary, extreme and non-numeric
 * settings to the timeout clamp.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <limits>

#include "packages/http/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace packages::http;
using testing_support::LoopbackHttpServer;

namespace {

struct Exchange {
  const char* name;
  const char* body;
  int status;
  std::size_t maxBytes;
  bool ok;
  const char* error;
};

class HttpClientExchangeTest : public ::testing::TestWithParam<Exchange> {};

TEST_P(HttpClientExchangeTest, AnswersWhatTheServerSent) {
  const Exchange& c = GetParam();
  LoopbackHttpServer server(c.body, LoopbackHttpServer::Mode::Answer, c.status);
  ASSERT_TRUE(server.Running());
  Request request;
  request.url = server.Url("/x");
  request.maxBytes = c.maxBytes;
  const Response response = Send(request);
  EXPECT_EQ(response.ok, c.ok);
  EXPECT_EQ(response.error, c.error);
  EXPECT_FALSE(response.cancelled);
  // The failed rows are told apart by their error text alone, so 404 is checked through "HTTP
  // status 404" and not through the status field.
  if (c.ok) {
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, c.body);
  }
}

// TooLarge sends ten bytes against a limit of 4, so it has to fail although its status is 200.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpClientExchangeTest,
    ::testing::Values(Exchange{"Success", R"({"a":1})", 200, 1 << 20, true, ""},
                      Exchange{"NotFound", "{}", 404, 1 << 20, false, "HTTP status 404"},
                      Exchange{"TooLarge", "0123456789", 200, 4, false,
                               "answer larger than 4 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

class HttpClientCancelTest : public ::testing::Test {
 protected:
  Request Hanging() {
    Request request;
    request.url = server.Url();
    request.timeoutSeconds = kMaxTimeoutSeconds;  // a timeout cannot pass for the cancel
    // The request holds only the flag's address, so the flag has to outlive the Send that watches
    // it.
    request.cancel = &cancel;
    return request;
  }

  LoopbackHttpServer server{"", LoopbackHttpServer::Mode::NeverAnswer};
  std::atomic<bool> cancel{false};
};

TEST_F(HttpClientCancelTest, RaisedFlagAbandonsARequestTheServerNeverAnswers) {
  ASSERT_TRUE(server.Running());
  // Send does not return until the exchange ends, so it runs on its own thread while this one
  // raises the flag.
  auto pending = std::async(std::launch::async, [request = Hanging()] { return Send(request); });
  // Once the server has seen the request, the cancel is sure to land in mid-exchange and not
  // before the sending.
  const bool reached = server.WaitForRequests(1, 10);
  cancel = true;
  const Response response = pending.get();
  // Checked only after get(), so that the flag is raised and the thread has finished even when the
  // request never arrived.
  ASSERT_TRUE(reached) << "the request never reached the server";
  EXPECT_TRUE(response.cancelled);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.error, "cancelled");
  EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientCancelTest, FlagRaisedBeforehandSendsNothing) {
  cancel = true;
  const Response response = Send(Hanging());
  EXPECT_TRUE(response.cancelled);
  EXPECT_EQ(response.error, "cancelled");
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientCancelTest, TimeoutIsNotReportedAsCancel) {
  Request request = Hanging();
  request.timeoutSeconds = 0.2;
  const Response response = Send(request);
  EXPECT_FALSE(response.ok);
  EXPECT_FALSE(response.cancelled);
  // Without its first letter the search accepts both "Timeout" and "timeout".
  EXPECT_NE(response.error.find("imeout"), std::string::npos) << response.error;
}

TEST(SaneTimeoutTest, HoldsSettingsToTheRange) {
  // Positive values are clamped, so 0.01 rises to the minimum and 300 falls to the maximum. Zero,
  // negatives and NaN give the fallback of 7 instead.
  constexpr double fallback = 7;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double given;
    double expected;
  } cases[] = {
      {0.3, 0.3},
      {5, 5},
      {kMaxTimeoutSeconds, kMaxTimeoutSeconds},
      {0.01, kMinTimeoutSeconds},
      {300, kMaxTimeoutSeconds},
      {inf, kMaxTimeoutSeconds},
      {0, fallback},
      {-2, fallback},
      {-inf, fallback},
      {std::nan(""), fallback},
  };
  for (const auto& c : cases) EXPECT_EQ(SaneTimeout(c.given, fallback), c.expected) << c.given;
}

}  // namespace
