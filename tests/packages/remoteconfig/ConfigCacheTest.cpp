// The cache file and fetched answers as they may be found: hostile stand-ins under the cache's
// name, answers too large or too deep, and what an interrupted write leaves behind. Fetches read
// a file address in the assets folder, or one that is refused at once, so nothing waits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "packages/remoteconfig/ConfigCache.h"
#include "packages/remoteconfig/ConfigManager.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

using namespace packages::remoteconfig;
using testing_support::AnythingAt;
using testing_support::BadFileCase;
using testing_support::BadFileKind;
using testing_support::IsRegularFile;
using testing_support::PlacedBadFile;

namespace {

// Points the assets path at a temporary folder while a test runs and collects each completed fetch
// in responses. Settings and answers are written under assets, while the cache lies in the data
// folder.
class ConfigCacheTest : public testing_support::EngineTest {
 protected:
  // The old path has to be read in the initialiser, before the body replaces it, because the
  // destructor puts it back for the tests that follow.
  ConfigCacheTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources"));
    ConfigManager::SubscribeFetchCompleted(
        [this](const ConfigResponse& r) { responses.push_back(r); });
  }
  ~ConfigCacheTest() override { engine::Application::AssetsPath(previousAssets); }

  // A fetch of "answer.json" in the assets folder, or of an address that is refused.
  ConfigResponse Fetch(bool answering) {
    // The settings are written anew for each fetch, so one test can fetch successfully and then go
    // offline.
    const nlohmann::json settings{
        {"address", answering ? "file:answer.json" : "unsupported:offline"}, {"timeoutSeconds", 1}};
    EXPECT_TRUE(engine::WriteFileAtomic(assets.File("resources/RemoteConfigSettings.json"),
                                        settings.dump()));
    // Clearing first makes the count below stand for this fetch alone.
    responses.clear();
    ConfigManager::FetchConfigs();
    EXPECT_TRUE(ConfigManager::WaitForFetch(60));
    Step();
    EXPECT_EQ(responses.size(), 1u);
    // An empty response is returned when nothing arrived, since back() on an empty vector is
    // undefined. The failed expectation above has marked the test by then.
    return responses.empty() ? ConfigResponse{} : responses.back();
  }

  std::string CachePath() const { return data.File(RemoteConfigSettings::CacheFile); }
  int Warnings() const { return log.CountLevel(engine::LogLevel::Warning); }
  // Needs at least one logged line, because back() on an empty list is undefined. The caller
  // therefore asserts the warning count first.
  const std::string& LastLine() const { return log.Lines().back().text; }

  std::string previousAssets;
  testing_support::TempFolder assets;
  std::vector<ConfigResponse> responses;
};

// Tells the kinds that are not regular files from the damaged regular ones. Only for these does
// the failed-fetch test expect something under the cache's .damaged-1 name.
bool IsSpecial(BadFileKind kind) {
  return kind == BadFileKind::Fifo || kind == BadFileKind::LinkToDevZero ||
         kind == BadFileKind::Directory;
}

class BadCacheFileTest : public ConfigCacheTest, public testing::WithParamInterface<BadFileCase> {};

// With the cache unusable and the fetch refused, no source of values is left, so the origin is
// Default and the config is empty. Both causes must share a single warning.
TEST_P(BadCacheFileTest, FailedFetchGivesOneWarningNamingTheCacheAndTheDefaults) {
  const PlacedBadFile bad(GetParam().kind, CachePath());
  const ConfigResponse response = Fetch(false);
  EXPECT_EQ(response.status, ConfigRequestStatus::Failed);
  EXPECT_EQ(response.requestOrigin, ConfigOrigin::Default);
  EXPECT_TRUE(ConfigManager::AppConfig().Values().empty());
  ASSERT_EQ(Warnings(), 1);
  // With a start position of 0, rfind can match only at the beginning, so a result of 0 means the
  // line starts with this text.
  EXPECT_EQ(LastLine().rfind("Remote config fetch failed (", 0), 0u) << LastLine();
  EXPECT_NE(LastLine().find("the cache " + CachePath() + " is " + GetParam().reason),
            std::string::npos)
      << LastLine();
  EXPECT_EQ(AnythingAt(CachePath() + ".damaged-1"), IsSpecial(GetParam().kind));
}

TEST_P(BadCacheFileTest, SuccessfulFetchReplacesIt) {
  const PlacedBadFile bad(GetParam().kind, CachePath());
  ASSERT_TRUE(engine::WriteFileAtomic(assets.File("answer.json"), R"({"HideAllAds": true})"));
  const ConfigResponse response = Fetch(true);
  EXPECT_EQ(response.status, ConfigRequestStatus::Success);
  EXPECT_TRUE(IsRegularFile(CachePath()));
  // The answer was written with a space after the colon and the cache has none: what is stored is
  // the parsed JSON written out again, not the bytes received.
  EXPECT_EQ(engine::ReadFile(CachePath()), R"({"HideAllAds":true})");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
  // Only a directory stands in the way of the write; it is moved aside with one warning.
  EXPECT_EQ(Warnings(), GetParam().kind == BadFileKind::Directory ? 1 : 0);

  // The second fetch is refused, so the value can only come from the cache file that the first one
  // wrote.
  const ConfigResponse offline = Fetch(false);
  EXPECT_EQ(offline.requestOrigin, ConfigOrigin::Cached);
  EXPECT_TRUE(ConfigManager::AppConfig().GetBool("HideAllAds", false));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadCacheFileTest, testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

// One refused answer. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; error is a fragment that the response's error must contain.
struct BoundedAnswer {
  const char* name;
  std::string body;
  const char* error;
};

class BoundedAnswerTest : public ConfigCacheTest,
                          public testing::WithParamInterface<BoundedAnswer> {};

// A valid cache with Level 2 is in place before the fetch, so a refused answer must fall back to
// it and leave it alone.
TEST_P(BoundedAnswerTest, IsRefusedAndTheCacheAnswers) {
  ASSERT_TRUE(engine::WriteFileAtomic(CachePath(), R"({"Level": 2})"));
  ASSERT_TRUE(engine::WriteFileAtomic(assets.File("answer.json"), GetParam().body));
  const ConfigResponse response = Fetch(true);
  EXPECT_EQ(response.status, ConfigRequestStatus::Failed);
  EXPECT_EQ(response.requestOrigin, ConfigOrigin::Cached);
  EXPECT_NE(response.error.find(GetParam().error), std::string::npos) << response.error;
  EXPECT_EQ(ConfigManager::AppConfig().GetInt("Level"), 2);
  // The space after the colon is still there. A cache written again from parsed JSON would have
  // lost it, so this shows that the file was not touched.
  EXPECT_EQ(engine::ReadFile(CachePath()), R"({"Level": 2})");
  EXPECT_EQ(Warnings(), 1);
}

// Deep is an object holding 10000 nested arrays, far beyond the limit of 64. Large is 1048577
// spaces, one byte over 1 MiB; as blanks are not valid JSON either, the expected error shows that
// size is judged before content. NotAnObject is valid JSON with the wrong type at its root.
INSTANTIATE_TEST_SUITE_P(
    Answers, BoundedAnswerTest,
    testing::Values(
        BoundedAnswer{"Deep", R"({"a": )" + std::string(10000, '[') + std::string(10000, ']') + "}",
                      "answer is nested deeper than 64 levels"},
        BoundedAnswer{"Large", std::string((1 << 20) + 1, ' '), "larger than 1 MiB"},
        BoundedAnswer{"NotAnObject", "[1]", "answer is not a JSON object"}),
    [](const testing::TestParamInfo<BoundedAnswer>& info) { return std::string(info.param.name); });

TEST_F(ConfigCacheTest, TemporaryFileLeftByAnInterruptedWriteIsCleared) {
  ASSERT_TRUE(engine::WriteFileAtomic(CachePath(), R"({"Level": 2})"));
  // Holds JSON cut off in the middle, as a broken write would leave it. A fetch that fails is
  // enough to clear it, and the cache beside it still answers.
  ASSERT_TRUE(engine::WriteFileAtomic(CachePath() + ".tmp", R"({"Lev)"));
  EXPECT_EQ(Fetch(false).requestOrigin, ConfigOrigin::Cached);
  EXPECT_FALSE(AnythingAt(CachePath() + ".tmp"));

  // The same name is now taken by a directory with a file in it, which neither unlink nor rmdir
  // can remove. The new cache must still be written, and the directory is moved aside with its
  // contents.
  ASSERT_EQ(::mkdir((CachePath() + ".tmp").c_str(), 0755), 0);
  ASSERT_TRUE(engine::WriteFileAtomic(CachePath() + ".tmp/inside", "x"));
  ASSERT_TRUE(engine::WriteFileAtomic(assets.File("answer.json"), R"({"Level": 3})"));
  EXPECT_EQ(Fetch(true).status, ConfigRequestStatus::Success);
  EXPECT_EQ(engine::ReadFile(CachePath()), R"({"Level":3})");
  EXPECT_TRUE(AnythingAt(CachePath() + ".tmp.damaged-1/inside"));
}

}  // namespace
