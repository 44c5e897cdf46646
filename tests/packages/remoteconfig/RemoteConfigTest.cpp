/*
 * Runs whole config fetches against a loopback HTTP server or file addresses, and checks the
 * response, the values AppConfig then serves, the cache file and the log. A test usually writes an
 * address with Settings and then calls Fetch, which waits for the result, runs a frame and returns
 * the one response collected. A failed fetch falls back to the cache file and, where there is
 * none, to the defaults. The last test reads a RuntimeConfig directly and needs no engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "packages/remoteconfig/ConfigManager.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestEngine.h"

using namespace packages::remoteconfig;
using testing_support::LoopbackHttpServer;

namespace {

// These two carry no data; they only fill the attribute arguments of FetchConfigs.
struct UserAttributes {};
struct AppAttributes {};

class RemoteConfigTest : public testing_support::EngineTest {
 protected:
  // The old assets path is saved before the body replaces it, so that the destructor can restore
  // it.
  RemoteConfigTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources"));
    token = ConfigManager::SubscribeFetchCompleted(
        [this](const ConfigResponse& r) { responses.push_back(r); });
  }
  ~RemoteConfigTest() override { engine::Application::AssetsPath(previousAssets); }

  // Call this before Fetch. The timeouts used with a fetch stay well below the 10 seconds for
  // which Fetch waits, so a silent server ends the fetch by its own limit first.
  void Settings(const std::string& address, double timeout = 2) {
    nlohmann::json s{{"address", address}, {"timeoutSeconds", timeout}};
    engine::WriteFileAtomic(assets.File("resources/RemoteConfigSettings.json"), s.dump());
  }

  // Fetches and delivers the completion the way the frame loop does.
  ConfigResponse Fetch() {
    // Some tests fetch several times, so earlier responses must go or the count of one below would
    // fail.
    responses.clear();
    ConfigManager::FetchConfigs(UserAttributes{}, AppAttributes{});
    EXPECT_TRUE(responses.empty()) << "completion must not run inside the fetch call";
    EXPECT_TRUE(ConfigManager::WaitForFetch(10));
    Step();
    EXPECT_EQ(responses.size(), 1u);
    return responses.empty() ? ConfigResponse{} : responses.back();
  }

  std::string previousAssets;
  testing_support::TempFolder assets;
  std::vector<ConfigResponse> responses;
  engine::EventToken token = 0;
};

TEST_F(RemoteConfigTest, FetchesFromLoopbackHttpServerAndCaches) {
  LoopbackHttpServer server(R"({"HideAllAds": true, "Level": 7, "Name": "x"})");
  ASSERT_TRUE(server.Running());
  Settings(server.Url("/app"));

  const ConfigResponse response = Fetch();
  EXPECT_EQ(response.status, ConfigRequestStatus::Success);
  EXPECT_EQ(response.requestOrigin, ConfigOrigin::Remote);
  EXPECT_TRUE(ConfigManager::AppConfig().GetBool("HideAllAds", false));
  EXPECT_EQ(ConfigManager::AppConfig().GetInt("Level"), 7);
  // Exactly one request also means that nothing was retried, and the assertion guards the index
  // below.
  ASSERT_EQ(server.Requests().size(), 1u);
  // The space after the path is part of the check: a request for /app/ or /app?x=1 would not
  // match.
  EXPECT_EQ(server.Requests()[0].rfind("GET /app ", 0), 0u);
  EXPECT_TRUE(engine::FileExists(data.File("remoteconfig_cache.json")));
}

TEST_F(RemoteConfigTest, ServerThatNeverAnswersTimesOutToTheCache) {
  // The cache is in place before the fetch, so the origin must be Cached rather than Default when
  // the 0.3 second limit runs out.
  engine::WriteFileAtomic(data.File("remoteconfig_cache.json"), R"({"HideAllAds": true})");
  LoopbackHttpServer server("", LoopbackHttpServer::Mode::NeverAnswer);
  Settings(server.Url(), 0.3);

  const ConfigResponse response = Fetch();
  EXPECT_EQ(response.status, ConfigRequestStatus::Failed);
  EXPECT_EQ(response.requestOrigin, ConfigOrigin::Cached);
  EXPECT_TRUE(ConfigManager::AppConfig().GetBool("HideAllAds", false));
  ASSERT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Lines().back().text.rfind("Remote config fetch failed (", 0), 0u);
}

// An HTTP answer that must not be accepted: the body together with the status code it is sent
// with.
struct BadAnswer {
  const char* name;
  const char* body;
  int status;
};

class RemoteConfigBadAnswerTest : public RemoteConfigTest,
                                  public ::testing::WithParamInterface<BadAnswer> {};

// No cache is written beforehand, so the fallback is Default. The final check makes sure that a
// refused answer is not stored, where a later offline fetch would pick it up.
TEST_P(RemoteConfigBadAnswerTest, FallsBackToDefaultsWithoutCache) {
  LoopbackHttpServer server(GetParam().body, LoopbackHttpServer::Mode::Answer, GetParam().status);
  Settings(server.Url());
  const ConfigResponse response = Fetch();
  EXPECT_EQ(response.status, ConfigRequestStatus::Failed);
  EXPECT_EQ(response.requestOrigin, ConfigOrigin::Default);
  // GetBool alone proves little for most of these answers, since its default is false as well.
  // HasKey shows that nothing of the body was kept.
  EXPECT_FALSE(ConfigManager::AppConfig().HasKey("HideAllAds"));
  EXPECT_FALSE(ConfigManager::AppConfig().GetBool("HideAllAds", false));
  EXPECT_FALSE(engine::FileExists(data.File("remoteconfig_cache.json")));
}

// ServerError has a body that would be accepted with status 200, so it must fail on its status
// alone. The other three arrive with 200 and must fail on their content: cut short, an array at
// the root, and nothing at all.
INSTANTIATE_TEST_SUITE_P(Answers, RemoteConfigBadAnswerTest,
                         ::testing::Values(BadAnswer{"Truncated", R"({"HideAllAds": tr)", 200},
                                           BadAnswer{"NotAnObject", "[1,2,3]", 200},
                                           BadAnswer{"ServerError", R"({"HideAllAds":true})", 500},
                                           BadAnswer{"Empty", "", 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ReadsBundledFileAddressByDefault) {
  engine::MakeDirectories(assets.File("remoteconfig"));
  engine::WriteFileAtomic(assets.File("remoteconfig/default.json"), R"({"HideAllAds": false})");
  const ConfigResponse response = Fetch();  // no settings asset: the bundled default address
  EXPECT_EQ(response.status, ConfigRequestStatus::Success);
  // The bundled value is false, the same as a common default, so the presence of the key is what
  // proves that the file was read.
  EXPECT_TRUE(ConfigManager::AppConfig().HasKey("HideAllAds"));
}

TEST_F(RemoteConfigTest, RefusesFileAddressOutsideAssets) {
  // A readable file outside the assets folder that must not be served.
  const std::string outside = data.File("outside.json");
  engine::WriteFileAtomic(outside, R"({"HideAllAds": true})");
  for (const std::string& address :
       std::vector<std::string>{"file:../secrets.json", "file://" + outside, "file:" + outside,
                                "file:remote/../../x.json"}) {
    Settings(address);
    const ConfigResponse response = Fetch();
    EXPECT_EQ(response.status, ConfigRequestStatus::Failed) << address;
    // The reason is checked too, because an address whose file does not exist could fail simply
    // for not being found.
    EXPECT_NE(response.error.find("leaves the assets folder"), std::string::npos) << address;
    EXPECT_FALSE(ConfigManager::AppConfig().GetBool("HideAllAds", false)) << address;
  }
}

TEST_F(RemoteConfigTest, TimeoutSettingIsHeldToItsRange) {
  // Positive values are held between 0.1 and 30, so 300 becomes 30 and 0.001 becomes 0.1. Zero and
  // negative values are not clamped to 0.1 but replaced by 5.
  const struct {
    double given;
    double used;
  } cases[] = {{0.3, 0.3}, {30, 30}, {300, 30}, {0.001, 0.1}, {0, 5}, {-1, 5}};
  for (const auto& c : cases) {
    Settings("http://127.0.0.1:1/", c.given);
    // Counted anew for each case, since the log keeps the warnings of the cases before it.
    const int warningsBefore = log.CountLevel(engine::LogLevel::Warning);
    EXPECT_EQ(RemoteConfigSettings::Load().timeoutSeconds, c.used) << c.given;
    const bool warned = log.CountLevel(engine::LogLevel::Warning) > warningsBefore;
    // Works in both directions: a changed value must warn, and a value used as given must not.
    EXPECT_EQ(warned, c.given != c.used) << c.given;
  }
}

TEST(RuntimeConfigTest, TypedReadsAnswerDefaultsOnMismatch) {
  RuntimeConfig config(nlohmann::json::parse(
      R"({"b": true, "i": 3, "big": 1e12, "f": 0.5, "s": "t", "o": {"k": 1}, "n": null})"));
  EXPECT_TRUE(config.GetBool("b"));
  // A number counts as a bool here, with 3 read as true, whereas the string in the next line gives
  // the default.
  EXPECT_TRUE(config.GetBool("i"));
  EXPECT_TRUE(config.GetBool("s", true));
  EXPECT_EQ(config.GetInt("i"), 3);
  // 1e12 is beyond the 2147483647 that a 32-bit int can hold, so the default comes back instead of
  // a truncated number.
  EXPECT_EQ(config.GetInt("big", -1), -1);
  EXPECT_EQ(config.GetInt("s", 9), 9);
  EXPECT_FLOAT_EQ(config.GetFloat("f"), 0.5f);
  // Numbers are not turned into text: the integer 3 read as a string gives the default.
  EXPECT_EQ(config.GetString("i", "d"), "d");
  EXPECT_EQ(config.GetJson("o"), R"({"k":1})");
  EXPECT_FALSE(config.GetBool("n", false));
  // A root that is not an object has no keys, and an array's index does not count as one.
  EXPECT_FALSE(RuntimeConfig(nlohmann::json::array()).HasKey("0"));
}

}  // namespace
