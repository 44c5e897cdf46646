// The settings file as it may be found on disk: hostile stand-ins, repeated damage, leftovers of
// an interrupted write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testing_support::AnythingAt;
using testing_support::BadFileCase;
using testing_support::IsRegularFile;
using testing_support::PlacedBadFile;

namespace {

class PrefsFileTest : public testing_support::EngineTest {
 protected:
  int Warnings() const { return log.CountLevel(LogLevel::Warning); }
  // Searches for a part of a line, so a test can check the path and the reason without fixing the
  // whole message.
  bool LogMentions(const std::string& text) const {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

class BadPrefsFileTest : public PrefsFileTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadPrefsFileTest, GivesOneWarningEmptySettingsAndIsKeptAside) {
  const std::string path = Prefs::FilePath();
  const PlacedBadFile bad(GetParam().kind, path);
  // No Reload is needed here: the settings are first read at this call, after the bad file was put
  // in place.
  EXPECT_EQ(Prefs::GetInt("Level", 3), 3);
  EXPECT_FALSE(Prefs::HasKey("a"));
  // Two lookups gave one warning, since the damage is reported when the file is loaded and not at
  // each lookup.
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(LogMentions("Settings file " + path + " is damaged (" + GetParam().reason + ")"));
  EXPECT_TRUE(LogMentions("kept it as " + path + ".damaged-1"));
  EXPECT_TRUE(AnythingAt(path + ".damaged-1"));

  Prefs::SetInt("Level", 4);  // the next save writes a plain file in its place
  EXPECT_TRUE(IsRegularFile(path));
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("Level"), 4);
  EXPECT_EQ(Warnings(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadPrefsFileTest, testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

TEST_F(PrefsFileTest, EveryDamagedFileIsKeptUnderItsOwnName) {
  ASSERT_TRUE(WriteFileAtomic(Prefs::FilePath(), "first damage"));
  EXPECT_FALSE(Prefs::HasKey("x"));
  // This save puts a new file where the damaged one was moved from, so the second damage below
  // replaces a healthy file.
  Prefs::SetInt("x", 1);
  // This text is valid JSON but an array, so it is refused for its shape and not for its syntax.
  ASSERT_TRUE(WriteFileAtomic(Prefs::FilePath(), "[\"second damage\"]"));
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("x"));
  EXPECT_EQ(ReadFile(Prefs::FilePath() + ".damaged-1"), "first damage");
  EXPECT_EQ(ReadFile(Prefs::FilePath() + ".damaged-2"), "[\"second damage\"]");
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(LogMentions("(not a JSON object)"));
}

TEST_F(PrefsFileTest, StaleTemporaryFileIsClearedAtStartAndTheSettingsLoad) {
  Prefs::SetInt("Level", 7);
  // Reload only drops the held values; the file is read at the next access. That is why the torn
  // temporary can be placed after this call and still be found by the load.
  Prefs::Reload();
  ASSERT_TRUE(WriteFileAtomic(Prefs::FilePath() + ".tmp", "{\"Level\": 8"));
  EXPECT_EQ(Prefs::GetInt("Level"), 7);  // the last whole save, not the torn one
  EXPECT_FALSE(AnythingAt(Prefs::FilePath() + ".tmp"));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(PrefsFileTest, DirectoryInTheTemporaryFilesPlaceDoesNotStopSaving) {
  Prefs::SetInt("Level", 1);
  Prefs::Reload();
  const std::string temp = Prefs::FilePath() + ".tmp";
  ASSERT_EQ(::mkdir(temp.c_str(), 0755), 0);
  ASSERT_TRUE(WriteFileAtomic(temp + "/inside", "x"));
  // This is the first access after the Reload, so the load moves the directory aside before the
  // save needs the ".tmp" name. Without that, the save would fail and log an error.
  Prefs::SetInt("Level", 2);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("Level"), 2);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(AnythingAt(temp + ".damaged-1/inside"));
}

// Settings already held are not written again; the file is swapped for a marker behind the
// settings' back, so a write shows as the marker gone.
struct Resetting {
  const char* name;
  std::function<void()> set;
  // Whether the call is expected to replace the marker.
  bool writes;
};

class PrefsRewriteTest : public PrefsFileTest, public testing::WithParamInterface<Resetting> {};

TEST_P(PrefsRewriteTest, OnlyAChangedSettingIsWritten) {
  Prefs::SetInt("Laps", 3);
  Prefs::SetFloat("Volume", 0.25f);
  Prefs::SetString("RaceType", "Circuit");
  Prefs::Reload();  // held as read back from the file
  // This lookup also forces the load while the file is still good. If it came after the marker was
  // written, the load would take the marker for a damaged file and move it away, and every case
  // would look like a write.
  ASSERT_EQ(Prefs::GetInt("Laps"), 3);
  ASSERT_TRUE(WriteFileAtomic(Prefs::FilePath(), "marker"));
  GetParam().set();
  EXPECT_EQ(ReadFile(Prefs::FilePath()) != "marker", GetParam().writes);
}

// A setting counts as unchanged only if key, type and value all match. FloatOverAnInt shows why
// the type matters: the JSON library compares 3 and 3.0 as equal, so comparing values alone would
// skip that write. NewKey uses the number already held for Laps, but under a key that is not held
// yet.
const Resetting kResettings[] = {
    {"SameInt", [] { Prefs::SetInt("Laps", 3); }, false},
    {"SameFloat", [] { Prefs::SetFloat("Volume", 0.25f); }, false},
    {"SameString", [] { Prefs::SetString("RaceType", "Circuit"); }, false},
    {"OtherInt", [] { Prefs::SetInt("Laps", 4); }, true},
    {"FloatOverAnInt", [] { Prefs::SetFloat("Laps", 3); }, true},
    {"StringOverAFloat", [] { Prefs::SetString("Volume", "0.25"); }, true},
    {"NewKey", [] { Prefs::SetInt("Opponents", 3); }, true},
};

INSTANTIATE_TEST_SUITE_P(Settings, PrefsRewriteTest, testing::ValuesIn(kResettings),
                         [](const testing::TestParamInfo<Resetting>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PrefsFileTest, AfterAFailedWriteTheSameValueIsWrittenAgain) {
  Prefs::SetInt("Laps", 3);
  // A folder in the file's place: the rename over it fails.
  const std::string path = Prefs::FilePath();
  ASSERT_TRUE(RemoveFile(path));
  // The inner folder keeps the outer one from being empty, and a rename cannot replace a folder
  // with a file.
  ASSERT_TRUE(MakeDirectories(path + "/inside"));
  Prefs::SetInt("Laps", 4);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
  // rmdir removes only empty folders, so the inner one has to go first.
  ASSERT_EQ(::rmdir((path + "/inside").c_str()), 0);
  ASSERT_EQ(::rmdir(path.c_str()), 0);
  // The value is the same as in the failed call. If that call left 4 behind as already held, this
  // one would be skipped as unchanged and the file would never be written.
  Prefs::SetInt("Laps", 4);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("Laps"), 4);
}

TEST_F(PrefsFileTest, TextReaderTakesOnlyABoundedObject) {
  nlohmann::json values = {{"kept", 1}};
  std::string reason;
  EXPECT_FALSE(Prefs::ReadText("[1]", values, &reason));
  EXPECT_EQ(reason, "not a JSON object");
  // The 64 arrays sit inside an object, which makes 65 levels, one past the limit.
  EXPECT_FALSE(Prefs::ReadText("{\"a\": " + std::string(64, '[') + std::string(64, ']') + "}",
                               values, &reason));
  EXPECT_EQ(reason, "nested deeper than 64 levels");
  // Both refusals left the caller's values as they were.
  EXPECT_EQ(values, nlohmann::json({{"kept", 1}}));
  EXPECT_TRUE(Prefs::ReadText(R"({"Level": 3})", values));
  // An accepted text replaces the values instead of merging into them, so "kept" is gone.
  EXPECT_EQ(values, nlohmann::json({{"Level", 3}}));
}

}  // namespace
