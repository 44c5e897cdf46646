/*
 * Checks the small helpers shared by the monetization code: error-word matching, store addresses,
 * the consent flag, the sync record, prefixed logging, JSON arrays and a read-only map view. The
 * SharedUtils tests use the monetization fixture because they touch preferences, files, opened
 * addresses and the log, while the last two need no engine. Platform and EnableLogs are static, so
 * each SharedUtils test counts on the fixture's destructor having put them back.
 */
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "game/monetization/internal/JsonHelper.h"
#include "game/monetization/internal/ReadOnlyDictionary.h"
#include "game/monetization/internal/SharedUtils.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

using namespace Stellmark::Shared;

namespace {

// The destructor restores the static settings even when an ASSERT ends a test early, so a changed
// platform or log switch cannot leak into the next one.
class SharedUtilsTest : public monetization_testing::MonetizationTest {
 protected:
  ~SharedUtilsTest() override {
    SharedUtils::Platform = Platforms::Google;
    SharedUtils::EnableLogs = false;
  }
};

struct ErrorCase {
  const char* query;
  bool cwt, clwIgnoring;
};

// The flag of HasError_CLW matters for the first row alone: "Request FAILED" is no error when it
// is true, yet "sorry, failed" still is. With false it agrees with HasError_CWT on every row.
// Letter case does not matter, as "MisMatch" shows.
TEST_F(SharedUtilsTest, ErrorWords) {
  const ErrorCase cases[] = {
      {"Request FAILED", true, false}, {"sorry, failed", true, true}, {"Invalid token", true, true},
      {"hash MisMatch", true, true},   {"all good", false, false},    {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SharedUtils::HasError_CWT(c.query), c.cwt) << c.query;
    EXPECT_EQ(SharedUtils::HasError_CLW(c.query, true), c.clwIgnoring) << c.query;
    EXPECT_EQ(SharedUtils::HasError_CLW(c.query, false), c.cwt) << c.query;
  }
}

TEST_F(SharedUtilsTest, StoreAddressesPerPlatform) {
  EXPECT_EQ(SharedUtils::StoreAddress(Platforms::Google, "com.x.game"),
            "https://play.google.com/store/apps/details?id=com.x.game");
  EXPECT_EQ(SharedUtils::StoreAddress(Platforms::Apple, "12345"),
            "itms-apps://itunes.apple.com/app/id12345");
  EXPECT_EQ(SharedUtils::StoreAddress(Platforms::Amazon, "com.x.game"),
            "https://www.amazon.com/gp/mas/dl/android?p=com.x.game");
  // The identifier is percent-encoded, & as %26 and = as %3D, so it cannot add parameters to the
  // address.
  EXPECT_EQ(SharedUtils::StoreAddress(Platforms::Google, "a&b=c"),
            "https://play.google.com/store/apps/details?id=a%26b%3Dc");

  SharedUtils::OpenAppURL("com.x.game");
  ASSERT_FALSE(engine::Application::OpenedURLs().empty());
  EXPECT_EQ(engine::Application::OpenedURLs().back(),
            "https://play.google.com/store/apps/details?id=com.x.game");
  // HDP must open nothing, which shows only as an unchanged count, since the last entry would
  // still be the earlier Google address.
  const auto opened = engine::Application::OpenedURLs().size();
  SharedUtils::Platform = Platforms::HDP;
  SharedUtils::OpenAppURL("com.x.game");
  EXPECT_EQ(engine::Application::OpenedURLs().size(), opened);
}

// An unset preference and the value 2 both read as no consent, so a plain non-zero test would not
// do.
TEST_F(SharedUtilsTest, ConsentOnlyWhenExactlyOne) {
  EXPECT_FALSE(SharedUtils::GDPRConsent());
  engine::Prefs::SetInt("ConsentGiven", 2);
  EXPECT_FALSE(SharedUtils::GDPRConsent());
  engine::Prefs::SetInt("ConsentGiven", 1);
  EXPECT_TRUE(SharedUtils::GDPRConsent());
}

TEST_F(SharedUtilsTest, SyncTestReadsTheProjectRecord) {
  // The record lives beside the assets folder: keep both inside the temporary folder.
  engine::Application::AssetsPath(assets.File("project/Assets"));
  EXPECT_FALSE(SharedUtils::GetMeta());
  EXPECT_FALSE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Interstitial, "Android", true));
  // Asked for after the assets path has changed, so that it points into the temporary folder. Its
  // parent folder must exist before the record is written.
  const std::string path = SharedUtils::GetSavePath();
  engine::MakeDirectories(path.substr(0, path.rfind('/')));
  engine::WriteFileAtomic(path, R"({"ProjectId": 4, "ProjectVersion": "1.0",
      "CheckList": [{"Platform": "Android", "SyncType": "Project", "IsSynced": true}],
      "AdCompleted": [{"Platform": "Android", "SyncType": "Interstitial", "IsSynced": false}]})");
  // With true as the last argument the answer is yes although the Interstitial entry's own
  // IsSynced is false; with false it is no. Platform names are matched by exact case.
  EXPECT_TRUE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Interstitial, "Android", true));
  EXPECT_FALSE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Interstitial, "android", true));
  EXPECT_FALSE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Interstitial, "Android", false));
  EXPECT_TRUE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Project, "Android", false));
}

TEST_F(SharedUtilsTest, PrefixedLogLinesOnlyWhenEnabled) {
  SharedUtils::ShowMessage_CWT("quiet");
  EXPECT_TRUE(log.Lines().empty());
  SharedUtils::EnableLogs = true;
  SharedUtils::ShowError_CWT("a");
  SharedUtils::ShowWarning_CLW("b");
  EXPECT_TRUE(HasLine("Coinwright: a"));
  EXPECT_TRUE(HasLine("Cranlow: b"));
}

TEST(JsonHelperTest, EmptyArrayRoundTrips) {
  const std::string text = JsonHelper::ToJson(std::vector<int>{});
  EXPECT_EQ(text, R"({"Data":[]})");
  EXPECT_TRUE(JsonHelper::FromJson<int>(text).empty());
  EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(std::vector<int>{1, 2}, true)),
            (std::vector<int>{1, 2}));
  // Text that does not parse gives an empty vector and no exception, so callers cannot tell it
  // from an empty array.
  EXPECT_TRUE(JsonHelper::FromJson<int>("not json").empty());
}

TEST(ReadOnlyDictionaryTest, ReadsPassThroughAndChangesAreRefused) {
  std::unordered_map<std::string, int> map{{"a", 1}};
  ReadOnlyDictionary<std::string, int> view(map);
  EXPECT_EQ(view["a"], 1);
  EXPECT_TRUE(view.IsReadOnly());
  EXPECT_THROW(view.Add("b", 2), NotSupportedException);
  EXPECT_THROW(view.Clear(), NotSupportedException);
  // Caught by hand because the message is checked too; EXPECT_STREQ compares the characters, where
  // EXPECT_EQ would compare pointers.
  try {
    view.Remove("a");
  } catch (const NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "This dictionary is read-only");
  }
  EXPECT_EQ(map.size(), 1u);
}

}  // namespace
