/*
 * Exercises the platform services against real files in the test's data folder: settings, JSON
 * resources, atomic writes, folder flushes and the opening of addresses. Most failures here are
 * expected to end in a default value, a false result or a warning in the captured log, so the
 * tests check both the answer and the log.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FolderFlusher.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/ResourcesJson.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class PlatformTest : public testing_support::EngineTest {};

struct Tuning {
  // These defaults are also what the resource test expects for a missing key, bad values or a
  // missing file.
  int lanes = 5;
  float speed = 80;
};
// The JSON library finds this function through the type of its second argument. An absent key
// keeps the value already in t, but a value of the wrong type makes value() throw, which is how
// Bad.json below turns into defaults.
void from_json(const nlohmann::json& j, Tuning& t) {
  t.lanes = j.value("lanes", t.lanes);
  t.speed = j.value("speed", t.speed);
}
}  // namespace

TEST_F(PlatformTest, PrefsSurviveARestartAndKeepTheirTypes) {
  Prefs::SetInt("Consent", 1);
  Prefs::SetFloat("Volume", 0.25f);
  Prefs::SetString("RaceType", "Circuit");
  // Dropping the held values makes the checks below depend on what reached the file.
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("Consent"), 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(Prefs::GetString("RaceType"), "Circuit");
  EXPECT_EQ(Prefs::GetInt("RaceType", 9), 9);  // a different type answers the default
  EXPECT_TRUE(Prefs::HasKey("Consent"));
  Prefs::DeleteKey("Consent");
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("Consent"));
  EXPECT_EQ(Prefs::GetInt("Consent", -1), -1);
}

TEST_F(PlatformTest, DamagedPrefsFileIsSetAsideWithAWarning) {
  ASSERT_TRUE(WriteFileAtomic(Prefs::FilePath(), "{not json"));
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("HideAllAds", 0), 0);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  EXPECT_EQ(ReadFile(Prefs::FilePath() + ".damaged-1"), "{not json");
}

TEST_F(PlatformTest, ResourcesFallBackToDefaults) {
  const std::string assets = data.File("assets");
  MakeDirectories(assets + "/resources/Kit");
  Application::AssetsPath(assets);
  WriteFileAtomic(assets + "/resources/Kit/Good.json", R"({"lanes": 3})");
  WriteFileAtomic(assets + "/resources/Kit/Bad.json", R"({"lanes": "three"})");
  EXPECT_EQ(LoadResource<Tuning>("Kit/Good").lanes, 3);
  EXPECT_FLOAT_EQ(LoadResource<Tuning>("Kit/Good").speed, 80);
  EXPECT_EQ(LoadResource<Tuning>("Kit/Bad").lanes, 5);
  EXPECT_EQ(LoadResource<Tuning>("Kit/Missing").lanes, 5);
  EXPECT_FALSE(Resources::LoadText("../../etc/passwd"));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 3);  // bad values, missing, unsafe name
  Application::AssetsPath("");
}

TEST_F(PlatformTest, AtomicWriteReplacesWholeFilesOnly) {
  const std::string path = data.File("record.json");
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  ASSERT_TRUE(WriteFileAtomic(path, "second"));
  EXPECT_EQ(*ReadFile(path), "second");
  EXPECT_FALSE(FileExists(path + ".tmp"));
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(data.File("missing/record.json"), "x", &error));
  EXPECT_NE(error.find("missing/record.json"), std::string::npos);
}

TEST_F(PlatformTest, FolderFlushesLeftToTheirThreadAreAllDoneByTheWait) {
  MakeDirectories(data.File("a"));
  MakeDirectories(data.File("b"));
  // Odd numbers go to folder a and even ones to b, so each file is rewritten ten times and ends
  // with 19 or 18.
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(WriteFileAtomic(data.File(i % 2 ? "a/f.json" : "b/f.json"), std::to_string(i)));
  // A folder that cannot be opened must not keep the wait below from returning.
  FlushFolderSoon(data.File("never made"));  // dropped quietly
  WaitForFolderFlushes();
  WaitForFolderFlushes();  // nothing pending: returns at once
  EXPECT_EQ(ReadFile(data.File("a/f.json")), "19");
  EXPECT_EQ(ReadFile(data.File("b/f.json")), "18");
}

TEST_F(PlatformTest, OnlyWebAndStoreAddressesOpen) {
  EXPECT_TRUE(Application::OpenURL("https://example.org/app?id=com.laneshift.game"));
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Application::OpenURL("$(rm -rf ~)"));
  // Refused addresses leave no entry, so the last one opened is still the first of the three.
  EXPECT_EQ(Application::OpenedURLs().back(), "https://example.org/app?id=com.laneshift.game");
}
