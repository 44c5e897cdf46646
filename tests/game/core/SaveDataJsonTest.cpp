/*
 * Exercises the JSON form of the save record in both directions. Read fills a record the caller
 * passes in and can report the reason for a failure through an optional string, while Write turns
 * a record into text. The reading tests start from a filled or a default record, so kept and
 * replaced members can be told apart, and the last test sends Write's output back through Read.
 */
#include <cmath>
#include <limits>

#include "game/core/SaveDataJson.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {
class SaveDataJsonTest : public CoreTest {};
}  // namespace

TEST_F(SaveDataJsonTest, ReadingOverwritesPresentMembersAndReplacesListsWhole) {
  SaveData record = FilledRecord();
  std::string error;
  ASSERT_TRUE(SaveDataJson::Read(R"({"Coins": 9, "PlayersData": [{"watchedVideo": 4}],
      "crossPromo": {"IconAdData": []}, "NotAMember": [1], "hashOfSaveData": null})",
                                 record, &error))
      << error;
  // Starting from the same filled record makes the comparison cover the members the JSON leaves
  // out, which must survive. NotAMember changes nothing, and a null string reads as empty.
  SaveData expected = FilledRecord();
  expected.Coins = 9;
  expected.PlayersData = {PlayerData(false, 4)};  // a member missing from an item is its default
  expected.crossPromo.IconAdData.clear();
  expected.hashOfSaveData.clear();
  EXPECT_EQ(record, expected);
}

TEST_F(SaveDataJsonTest, FailedReadLeavesTheRecordUntouchedAndNamesTheMember) {
  SaveData record = FilledRecord();
  std::string error;
  // Coins is valid and comes before the bad member, so a reader that stored values as it went
  // would leave 1 behind.
  EXPECT_FALSE(
      SaveDataJson::Read(R"({"Coins": 1, "LevelDatas": [{"isUnlocked": "yes"}]})", record, &error));
  EXPECT_EQ(record, FilledRecord());
  EXPECT_EQ(error, "member LevelDatas[0].isUnlocked is not a bool");
}

TEST_F(SaveDataJsonTest, IntegersAreAcceptedForFloatsAndInt32LimitsHold) {
  SaveData record;
  ASSERT_TRUE(SaveDataJson::Read(R"({"GameVolume": 0, "Coins": -2147483648, "Level": 2147483647})",
                                 record));
  EXPECT_EQ(record.GameVolume, 0.0f);
  EXPECT_EQ(record.Coins, std::numeric_limits<int>::min());
  EXPECT_EQ(record.Level, std::numeric_limits<int>::max());
  // One past either int32 limit is refused, not wrapped: 2147483648 would otherwise turn into
  // -2147483648.
  EXPECT_FALSE(SaveDataJson::Read(R"({"Level": 2147483648})", record));
  EXPECT_FALSE(SaveDataJson::Read(R"({"Coins": -2147483649})", record));
}

TEST_F(SaveDataJsonTest, WhatTheWriterPrintsTheReaderTakesBack) {
  SaveData odd = FilledRecord();
  odd.GameVolume = std::numeric_limits<float>::quiet_NaN();  // would print as null
  odd.SFXVolume = std::numeric_limits<float>::max();
  odd.SplashSound = std::numeric_limits<float>::denorm_min();
  // The byte c3 opens a two-byte UTF-8 sequence, but a space follows it.
  odd.crossPromo.MyAppPageUrl = std::string("bad \xc3 utf-8");  // would make the writer throw
  const std::string text = SaveDataJson::Write(odd);
  SaveData back;
  std::string error;
  ASSERT_TRUE(SaveDataJson::Read(text, back, &error)) << error << "\n" << text;
  EXPECT_EQ(back.GameVolume, 0.0f);
  EXPECT_EQ(back.SFXVolume, std::numeric_limits<float>::max());
  EXPECT_EQ(back.SplashSound, std::numeric_limits<float>::denorm_min());
  // The texts are compared, not the records, because NaN has become 0 on the way and back no
  // longer equals odd.
  EXPECT_EQ(SaveDataJson::Write(back), text);
}
