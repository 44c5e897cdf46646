/*
 * Checks how the best endless distance and the best lap of each track are kept, written to
 * Bests.json and read back. Bests works through static calls on state shared by the whole process,
 * so the fixture reloads it around each test, and a test that wants its own file must write it
 * before the first query. The parameterised suites then go from a single wrong entry, which costs
 * only itself, through unreadable text, which is set aside, to bad files placed under the name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/FileSystem.h"
#include "game/core/Bests.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/BadFiles.h"

namespace {

using testing_support::BadFileCase;
using testing_support::PlacedBadFile;

// Reload in the constructor drops what an earlier test recorded, and in the destructor what this
// one did. The base is built first and destroyed last, so both reloads run while its data folder
// member exists. The file is read at the first query after a reload and not in the reload itself:
// tests write Bests.json after construction and still see its values.
class BestsTest : public CoreTest {
 protected:
  BestsTest() { Bests::Reload(); }
  ~BestsTest() override { Bests::Reload(); }

  std::string Path() const { return data.File("Bests.json"); }
  // A failed ASSERT returns only from this helper. The calling test is marked as failed but runs
  // on.
  void WriteBests(const std::string& text) const {
    ASSERT_TRUE(engine::WriteFileAtomic(Path(), text));
  }
  // A missing file reads as JSON null, so a comparison fails with a message instead of the parse
  // throwing on empty text.
  nlohmann::json FileJson() const {
    return nlohmann::json::parse(engine::ReadFile(Path()).value_or("null"));
  }
};

// Asking for bests must not create the file as a side effect.
TEST_F(BestsTest, NoFileMeansNoBestsAndNoWarning) {
  EXPECT_EQ(Bests::EndlessDistance(), 0);
  EXPECT_FALSE(Bests::BestLap("1").has_value());
  EXPECT_EQ(Warnings(), 0);
  EXPECT_FALSE(engine::FileExists(Path()));
}

// A longer distance is better but a shorter lap is. Equalling a best does not count: 1962.3 is
// refused the second time.
TEST_F(BestsTest, OnlyABetterRunOrLapIsKeptAndWrittenBesideTheSave) {
  EXPECT_TRUE(Bests::RecordEndlessDistance(1962.3f));
  EXPECT_FALSE(Bests::RecordEndlessDistance(1500));
  EXPECT_FALSE(Bests::RecordEndlessDistance(1962.3f));
  EXPECT_TRUE(Bests::RecordLap("1", 45.6f));
  EXPECT_FALSE(Bests::RecordLap("1", 50));
  EXPECT_TRUE(Bests::RecordLap("1", 44.2f));
  EXPECT_TRUE(Bests::RecordLap("3", 70));
  // The literal 1962.3 is parsed as a double, so this holds only if the file has the short
  // decimal. The float widened to a double would be 1962.300048828125 and compare unequal.
  EXPECT_EQ(FileJson(), nlohmann::json::parse(
                            R"({"endlessDistance": 1962.3, "bestLaps": {"1": 44.2, "3": 70}})"));
  EXPECT_EQ(engine::ReadFile(Path()).value_or("").find("1962.300"), std::string::npos);

  // From here the values must come from the file, since the reload forgets those in memory.
  Bests::Reload();
  EXPECT_FLOAT_EQ(Bests::EndlessDistance(), 1962.3f);
  EXPECT_FLOAT_EQ(*Bests::BestLap("1"), 44.2f);
  EXPECT_FLOAT_EQ(*Bests::BestLap("3"), 70);
  EXPECT_FALSE(engine::FileExists(Path() + ".tmp"));
}

TEST_F(BestsTest, EveryLapRecordIsOnDiskAtOnceAndAnyTrackNameReadsBack) {
  // The quote, backslash and tab must be escaped in JSON, so this name breaks the file if it is
  // written raw.
  const std::string odd = "Quote \" back\\slash\ttab";
  // Each lap is a record when its turn comes: either the first for its track, or faster than the
  // last, as 60.125 after 61.5 and 45 after 59.25. That is why RecordLap must return true
  // throughout the loop.
  const struct {
    const char* track;
    float seconds;
  } laps[] = {{"2", 61.5f}, {"1", 59.25f}, {"2", 60.125f}, {"10", 1e-3f}, {"1", 45}};
  for (const auto& lap : laps) {
    ASSERT_TRUE(Bests::RecordLap(lap.track, lap.seconds));
    // Reads the file again after each lap, so a write put off until later would fail here.
    EXPECT_FLOAT_EQ(FileJson()["bestLaps"][lap.track].get<float>(), lap.seconds) << lap.track;
  }
  ASSERT_TRUE(Bests::RecordLap(odd, 33.3f));
  EXPECT_FLOAT_EQ(FileJson()["bestLaps"][odd].get<float>(), 33.3f);
  // Tracks "2", "1", "10" and the odd name; a repeated track replaces its entry.
  EXPECT_EQ(FileJson()["bestLaps"].size(), 4u);
  // A distance never recorded is left out of the file, not written as 0.
  EXPECT_FALSE(FileJson().contains("endlessDistance"));

  Bests::Reload();
  EXPECT_FLOAT_EQ(*Bests::BestLap("1"), 45);
  EXPECT_FLOAT_EQ(*Bests::BestLap("2"), 60.125f);
  EXPECT_FLOAT_EQ(*Bests::BestLap("10"), 1e-3f);
  EXPECT_FLOAT_EQ(*Bests::BestLap(odd), 33.3f);
  EXPECT_FALSE(Bests::BestLap("3").has_value());
  EXPECT_EQ(Warnings(), 0);
}

// A lap of 0 seconds could never be beaten if it were accepted, as lower wins. A refused value
// must not cause a write either.
TEST_F(BestsTest, NoRunOrLapOfNoLengthIsABest) {
  EXPECT_FALSE(Bests::RecordEndlessDistance(0));
  EXPECT_FALSE(Bests::RecordEndlessDistance(-3));
  EXPECT_FALSE(Bests::RecordLap("1", 0));
  EXPECT_FALSE(engine::FileExists(Path()));
}

// The save text is compared as a whole before and after a new best, so even a rewrite that changed
// only its layout would show.
TEST_F(BestsTest, TheSaveFileIsNeitherReadNorTouched) {
  SaveRecord(FilledRecord());
  const std::string before = SaveText();
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(Bests::RecordEndlessDistance(800));
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(SaveData::Instance()->Coins, FilledRecord().Coins);
}

// One text for Bests.json and what must survive of it. A distance of 0 stands for no best, and
// lapOne tells whether track "1" has a lap.
struct EntryCase {
  const char* what;
  const char* text;
  float distance;
  bool lapOne;
  const char* warning;  // empty: no warning
};

class BestsEntryTest : public BestsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BestsEntryTest, AWrongEntryCostsOnlyItself) {
  const EntryCase& c = GetParam();
  WriteBests(c.text);
  EXPECT_FLOAT_EQ(Bests::EndlessDistance(), c.distance) << c.what;
  EXPECT_EQ(Bests::BestLap("1").has_value(), c.lapOne) << c.what;
  const std::string warning = c.warning;
  EXPECT_EQ(Warnings(), warning.empty() ? 0 : 1) << c.what;
  if (!warning.empty()) {
    EXPECT_TRUE(LogMentions(warning)) << c.what;
  }
  // Text that parses to an object stays where it is, even with wrong entries. Only text that
  // cannot be used at all is moved aside.
  EXPECT_FALSE(engine::FileExists(Path() + ".damaged-1")) << c.what;
}

// In most rows a good entry stands beside the bad one, to show that it survives: with the distance
// as text, the lap of 40 is still read.
const EntryCase kEntries[] = {
    {"whole", R"({"endlessDistance": 10, "bestLaps": {"1": 40}})", 10, true, ""},
    {"distance is text", R"({"endlessDistance": "far", "bestLaps": {"1": 40}})", 0, true,
     "'endlessDistance' is not a positive number"},
    {"negative distance", R"({"endlessDistance": -5})", 0, false,
     "'endlessDistance' is not a positive number"},
    {"lap of no time", R"({"endlessDistance": 10, "bestLaps": {"1": 0}})", 10, false,
     "'bestLaps.1' is not a positive number of seconds"},
    {"laps not an object", R"({"endlessDistance": 10, "bestLaps": [40]})", 10, false,
     "'bestLaps' is not an object"},
    {"unknown key", R"({"endlessDistance": 10, "coins": 99999})", 10, false,
     "'coins' is not a best"},
};
// The index names the test because gtest allows no spaces in a name and the case descriptions have
// them.
INSTANTIATE_TEST_SUITE_P(Entries, BestsEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::to_string(info.index); });

struct DamagedCase {
  const char* what;
  const char* text;
  const char* reason;
};

class BestsDamagedTextTest : public BestsTest, public ::testing::WithParamInterface<DamagedCase> {};

// The first query reads the file, finds it unusable and moves it to ".damaged-1", so the checks on
// the log and the copy must follow it.
TEST_P(BestsDamagedTextTest, IsKeptAsideWithOneWarningAndTheBestsStartEmpty) {
  WriteBests(GetParam().text);
  EXPECT_EQ(Bests::EndlessDistance(), 0);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(LogMentions(GetParam().reason));
  EXPECT_EQ(engine::ReadFile(Path() + ".damaged-1").value_or(""), GetParam().text);
  // The next best is written over the place the damaged file took.
  EXPECT_TRUE(Bests::RecordEndlessDistance(12));
  EXPECT_FLOAT_EQ(FileJson()["endlessDistance"].get<float>(), 12);
}

const DamagedCase kDamagedTexts[] = {
    {"not JSON", "{\"endlessDistance\": 1", "not valid JSON"},
    {"a list", "[1, 2]", "not a JSON object"},
    {"empty", "", "not valid JSON"},
};
INSTANTIATE_TEST_SUITE_P(Texts, BestsDamagedTextTest, ::testing::ValuesIn(kDamagedTexts),
                         [](const auto& info) { return std::to_string(info.index); });

class BestsBadFileTest : public BestsTest, public ::testing::WithParamInterface<BadFileCase> {};

// The bad file is placed after the fixture's reload, so the first query is what meets it.
// Recording a best must then leave a regular file at that path, whatever stood there before.
TEST_P(BestsBadFileTest, NeverBlocksNorCrashesAndLeavesOneWarning) {
  PlacedBadFile bad(GetParam().kind, Path());
  EXPECT_EQ(Bests::EndlessDistance(), 0);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(LogMentions(GetParam().reason));
  EXPECT_TRUE(Bests::RecordEndlessDistance(5));
  EXPECT_TRUE(testing_support::IsRegularFile(Path()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BestsBadFileTest,
                         ::testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

}  // namespace
