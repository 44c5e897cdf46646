// The save file as it may be found on disk: hostile stand-ins under its name and what an
// interrupted save leaves behind.
#include <sys/stat.h>

#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/BadFiles.h"

using testing_support::AnythingAt;
using testing_support::BadFileCase;
using testing_support::IsRegularFile;
using testing_support::PlacedBadFile;

namespace {

class SaveFileOnDiskTest : public CoreTest {
 protected:
  // Copying the live hash into plain defaults lets one equality cover the other members without
  // the test having to work out a hash.
  SaveData DefaultsSealedAs(const SaveData& live) const {
    SaveData defaults;
    defaults.hashOfSaveData = live.hashOfSaveData;
    return defaults;
  }
};

class BadSaveFileTest : public SaveFileOnDiskTest,
                        public testing::WithParamInterface<BadFileCase> {};

// Runs once for each kind of bad file. The warning must carry that kind's own reason, so a file
// rejected on other grounds fails the test.
TEST_P(BadSaveFileTest, GivesOneWarningSealedDefaultsAndIsKeptAside) {
  const PlacedBadFile bad(GetParam().kind, SavePath());
  LoadFresh();
  EXPECT_EQ(*SaveData::Instance(), DefaultsSealedAs(*SaveData::Instance()));
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(Errors(), 0);
  EXPECT_TRUE(LogMentions("Save file " + SavePath() + " is damaged (" + GetParam().reason +
                          "); kept it as " + SavePath() + ".damaged-1"));
  // What was moved aside need only exist, whatever its kind, but the save path itself must hold a
  // regular file again.
  EXPECT_TRUE(AnythingAt(SavePath() + ".damaged-1"));
  EXPECT_TRUE(IsRegularFile(SavePath()));

  // Without clearing the log, the first load's warning would be counted against the second.
  log.Clear();
  LoadFresh();  // the defaults written in its place load as a good save
  EXPECT_EQ(Warnings(), 0);
  EXPECT_TRUE(LogMentions("Game save file successfully loaded from: " + SavePath()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadSaveFileTest, testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

TEST_F(SaveFileOnDiskTest, TemporaryFileLeftByAKillIsClearedAndTheLastSaveLoads) {
  SaveRecord(FilledRecord());
  // The text breaks off after a comma, as a write cut short would leave it. It must neither
  // replace the good save nor cause a warning.
  ASSERT_TRUE(engine::WriteFileAtomic(SavePath() + ".tmp", "{\n  \"FirstTime\": 0,"));
  LoadFresh();
  EXPECT_EQ(SaveData::Instance()->Coins, FilledRecord().Coins);
  EXPECT_FALSE(AnythingAt(SavePath() + ".tmp"));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(SaveFileOnDiskTest, DirectoryInTheTemporaryFilesPlaceIsMovedAsideAtStart) {
  SaveRecord(FilledRecord());
  const std::string temp = SavePath() + ".tmp";
  ASSERT_EQ(::mkdir(temp.c_str(), 0755), 0);
  // A file inside makes the directory non-empty, so a plain rmdir could not clear it, and shows
  // later that the contents moved along with it.
  ASSERT_TRUE(engine::WriteFileAtomic(temp + "/inside", "x"));
  LoadFresh();
  EXPECT_EQ(SaveData::Instance()->Coins, FilledRecord().Coins);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(AnythingAt(temp + ".damaged-1/inside"));

  // With the temporary name free again, saving has to work: 77 must come back from the stored
  // JSON.
  SaveData::Instance()->Coins = 77;
  EXPECT_TRUE(MVDataBase::SaveProgress());
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(SaveJson()["Coins"], 77);
}

TEST_F(SaveFileOnDiskTest, TextReaderRefusesDeepNestingBeforeParsing) {
  SaveData record;
  record.Coins = 9;
  std::string reason;
  // The outer object is one level and the 64 brackets add 64 more, so the text is 65 deep, one
  // over the limit.
  const std::string deep =
      R"({"PlayersData": )" + std::string(64, '[') + std::string(64, ']') + "}";
  EXPECT_EQ(MVDataBase::ReadSaveText(deep, record, &reason), SaveTextVerdict::Unreadable);
  EXPECT_EQ(reason, "nested deeper than 64 levels");
  EXPECT_EQ(record.Coins, 9);
  // 1 << 20 is 1048576 bytes and one more crosses the limit. The reason must name the size,
  // although blanks alone are no valid JSON either.
  EXPECT_EQ(MVDataBase::ReadSaveText(std::string((1 << 20) + 1, ' '), record, &reason),
            SaveTextVerdict::Unreadable);
  EXPECT_EQ(reason, "larger than 1 MiB");
}

}  // namespace
