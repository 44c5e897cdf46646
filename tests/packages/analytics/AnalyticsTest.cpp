/*
 * Checks the analytics package from the dependency check to the upload, using a temporary assets
 * folder for its settings and a local HTTP server as the receiver. Events are written to a log
 * file once collection is enabled and are sent in batches when an upload address is set. Uploads
 * finish outside the frame loop, so a test first waits for the upload and then steps a frame
 * before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "packages/analytics/Analytics.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestEngine.h"

using packages::analytics::Analytics;
using packages::analytics::DependencyStatus;
using testing_support::LoopbackHttpServer;

namespace {

// The assets path is shared by the whole process. It is saved before the temporary folder replaces
// it and put back at the end, so later tests see the original.
class AnalyticsTest : public testing_support::EngineTest {
 protected:
  AnalyticsTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources"));
  }
  ~AnalyticsTest() override { engine::Application::AssetsPath(previousAssets); }
  // Where a test needs settings, it writes them before its first Analytics call, so that they are
  // in place when they are read.
  void Settings(const nlohmann::json& s) {
    engine::WriteFileAtomic(assets.File("resources/AnalyticsSettings.json"), s.dump());
  }
  std::string previousAssets;
  testing_support::TempFolder assets;
};

TEST_F(AnalyticsTest, CheckCompletesInALaterFrame) {
  Settings({{"enabled", true}});
  std::vector<DependencyStatus> seen;
  Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus s) { seen.push_back(s); });
  // The result must not be delivered inside the call itself; one frame later it is there.
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_EQ(seen, std::vector<DependencyStatus>{DependencyStatus::Available});
}

TEST_F(AnalyticsTest, NothingIsRecordedBeforeCollectionIsEnabled) {
  Analytics::LogEvent("early", "p", "v");
  EXPECT_FALSE(engine::FileExists(Analytics::EventLogPath()));
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("late", "p", "v");
  Analytics::SetUserProperty("favourite", "blue");
  auto text = engine::ReadFile(Analytics::EventLogPath());
  ASSERT_TRUE(text);
  // The log holds one line per record: the late event and the user property make 2. The early
  // event is dropped for good, not kept back until collection is enabled.
  EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 2);
  EXPECT_EQ(text->find("early"), std::string::npos);
}

TEST_F(AnalyticsTest, BatchesAreSentToTheUploadAddress) {
  LoopbackHttpServer server("{}");
  Settings({{"uploadAddress", server.Url("/events")}, {"batchSize", 2}, {"timeoutSeconds", 5}});
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("a", "p", "1");
  // With a batch size of 2 the first event sends nothing; the second completes the batch and
  // starts the upload.
  EXPECT_TRUE(server.Requests().empty());
  Analytics::LogEvent("b", "p", "2");
  ASSERT_TRUE(Analytics::WaitForUpload(10));
  Step();
  ASSERT_EQ(server.Requests().size(), 1u);
  const std::string request = server.Requests()[0];
  EXPECT_EQ(request.rfind("POST /events ", 0), 0u);
  // The body starts after the blank line that ends the HTTP headers; the 4 skips those two line
  // breaks.
  auto body = nlohmann::json::parse(request.substr(request.find("\r\n\r\n") + 4));
  EXPECT_EQ(body["session"], Analytics::SessionId());
  ASSERT_EQ(body["events"].size(), 2u);
  EXPECT_EQ(body["events"][1]["name"], "b");
}

TEST_F(AnalyticsTest, FailedBatchIsKeptForTheNextTry) {
  // The server answers 503 to whatever it is sent. With a batch size of 1 the first event is sent
  // at once and fails with one warning. Flush then sends again, and the second request must still
  // carry that event.
  LoopbackHttpServer failing("{}", LoopbackHttpServer::Mode::Answer, 503);
  Settings({{"uploadAddress", failing.Url()}, {"batchSize", 1}});
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("a", "p", "1");
  ASSERT_TRUE(Analytics::WaitForUpload(10));
  Step();
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  Analytics::Flush();
  ASSERT_TRUE(Analytics::WaitForUpload(10));
  Step();
  ASSERT_EQ(failing.Requests().size(), 2u);
  EXPECT_NE(failing.Requests()[1].find("\"a\""), std::string::npos);
}

struct TimeoutCase {
  const char* name;
  double given;
  double used;
  bool warned;
};

class AnalyticsTimeoutTest : public AnalyticsTest,
                             public ::testing::WithParamInterface<TimeoutCase> {};

// Positive values are held between 0.1 and 30, so 300 becomes 30 and 0.001 becomes 0.1. Zero and
// negative values become 10 instead of the lower limit. A changed value costs one warning, and the
// rfind at position 0 checks that its text starts with the setting's name.
TEST_P(AnalyticsTimeoutTest, TimeoutSettingIsHeldToItsRange) {
  Settings({{"timeoutSeconds", GetParam().given}});
  EXPECT_EQ(Analytics::Settings().timeoutSeconds, GetParam().used);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), GetParam().warned ? 1 : 0);
  if (GetParam().warned)
    EXPECT_EQ(log.Lines().back().text.rfind("AnalyticsSettings: timeoutSeconds ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, AnalyticsTimeoutTest,
                         ::testing::Values(TimeoutCase{"InRange", 5, 5, false},
                                           TimeoutCase{"TooLong", 300, 30, true},
                                           TimeoutCase{"TooShort", 0.001, 0.1, true},
                                           TimeoutCase{"Zero", 0, 10, true},
                                           TimeoutCase{"Negative", -4, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
