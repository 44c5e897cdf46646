/*
 * Follows the save file through writing, loading, editing, damage and failed writes. SaveRecord
 * makes a record live and writes it as JSON with a seal, a SHA-256 hash in hex; LoadFresh reads
 * the file into a default record as a new process would. A file that reads well but whose seal
 * does not match is reset to defaults, while one that cannot be read as a record is first kept
 * under another name. Both cases leave a newly sealed file. SaveProgress needs a live record, so
 * tests set one before they save.
 */
#include <sys/stat.h>

#include <regex>

#include "tests/game/core/CoreTestSupport.h"

using nlohmann::ordered_json;

namespace {
class MVDataBaseTest : public CoreTest {};

// Checks just the form, 64 lowercase hex digits, not whether the hash fits a record.
bool IsSeal(const std::string& text) {
  return std::regex_match(text, std::regex("[0-9a-f]{64}"));
}

// A saved record equals the one it came from; the seal is the only field the save adds.
SaveData WithSealOf(SaveData record, const SaveData& sealed) {
  // Taking over the other record's seal makes it equal in the comparison, so the result says
  // nothing about the seal itself; tests that care check it separately.
  record.hashOfSaveData = sealed.hashOfSaveData;
  return record;
}
}  // namespace

// With no file present, loading writes one at once, so even the first start leaves a sealed save
// behind.
TEST_F(MVDataBaseTest, FirstStartWritesSealedDefaults) {
  LoadFresh();
  ordered_json file = SaveJson();
  EXPECT_EQ(file["Coins"], 5);
  EXPECT_EQ(file["GameTime"], 1);
  for (const char* volume :
       {"GameVolume", "GamePlayMusic", "MainMenuMusic", "MusicVolume", "SFXVolume", "SplashSound"})
    EXPECT_EQ(file[volume], 1.0) << volume;
  EXPECT_EQ(file["PlayersData"], ordered_json::array());
  EXPECT_EQ(file["LevelDatas"], ordered_json::array());
  EXPECT_EQ(file["crossPromo"]["BannerAdData"], ordered_json::array());
  EXPECT_TRUE(IsSeal(file["hashOfSaveData"].get<std::string>()));
  // The seal is stored in the live record as well as in the file.
  EXPECT_EQ(file["hashOfSaveData"], SaveData::Instance()->hashOfSaveData);
  EXPECT_EQ(Warnings(), 0);
  // The success line belongs to a file that was read, and here there was none.
  EXPECT_FALSE(LogMentions("Game save file successfully loaded from: "));
}

// The order matters to whoever reads the file, so it is parsed with ordered_json, which keeps
// members as written; plain nlohmann::json would sort them by name.
TEST_F(MVDataBaseTest, FileListsMembersInRecordOrderAndPrintsFloatsShortest) {
  SaveRecord(FilledRecord());
  const std::string text = SaveText();
  std::vector<std::string> keys;
  const ordered_json file = SaveJson();
  for (const auto& [key, value] : file.items()) keys.push_back(key);
  EXPECT_EQ(keys.front(), "FirstTime");
  EXPECT_EQ(keys[9], "Coins");
  // Positions count from 0: of the 29 members, crossPromo is the last but one and the seal comes
  // last.
  EXPECT_EQ(keys[27], "crossPromo");
  EXPECT_EQ(keys.back(), "hashOfSaveData");
  EXPECT_EQ(keys.size(), 29u);
  // Widening 0.7f to double would print 0.699999988079071. The search text also fixes the
  // indentation of two spaces.
  EXPECT_NE(text.find("\n  \"GameVolume\": 0.7,\n"), std::string::npos) << text;
  SaveRecord(SaveData());
  // A whole number keeps its decimal part, so the member still reads as a float.
  EXPECT_NE(SaveText().find("\n  \"GameVolume\": 1.0,\n"), std::string::npos);
}

// FilledRecord sets fields away from their defaults, and LoadFresh starts from a default record,
// so a field lost in writing or in reading makes the comparison fail.
TEST_F(MVDataBaseTest, SaveThenLoadRestoresEveryField) {
  const SaveData filled = FilledRecord();
  SaveRecord(filled);
  LoadFresh();
  EXPECT_EQ(*SaveData::Instance(), WithSealOf(filled, *SaveData::Instance()));
  EXPECT_TRUE(IsSeal(SaveData::Instance()->hashOfSaveData));
  EXPECT_EQ(Warnings(), 0);
  EXPECT_TRUE(log.Contains("Game save file successfully loaded from: " + SavePath()));
}

// The log entry is the complete text of the file, seal included, since Contains matches whole
// entries.
TEST_F(MVDataBaseTest, SaveWritesTheFileTextToTheLog) {
  SaveRecord(FilledRecord());
  EXPECT_TRUE(log.Contains(SaveText()));
}

// The first save starts from a record without a seal, the second from one that holds it. Identical
// files show that the old seal does not feed into the new one.
TEST_F(MVDataBaseTest, TwoSavesOfAnUnchangedRecordGiveIdenticalFiles) {
  SaveRecord(FilledRecord());
  const std::string first = SaveText();
  ASSERT_TRUE(MVDataBase::SaveProgress());
  EXPECT_EQ(SaveText(), first);
}

// One change made to a saved file by hand, and whether the load answers it with a reset.
struct HandEdit {
  const char* name;
  std::function<void(ordered_json&)> edit;
  bool resets;
};

class HandEditTest : public CoreTest, public testing::WithParamInterface<HandEdit> {};

// Saves a filled record, edits the JSON, writes it back without renewing the seal and loads it.
// Edits to sealed members must bring back the defaults, while members outside the seal keep their
// edited values.
TEST_P(HandEditTest, SealDecidesWhetherAnEditSurvives) {
  const SaveData filled = FilledRecord();
  SaveRecord(filled);
  ordered_json file = SaveJson();
  GetParam().edit(file);
  WriteSave(file.dump(2));
  LoadFresh();

  if (GetParam().resets) {
    // The whole record goes back to defaults, not just the edited member.
    EXPECT_EQ(WithSealOf(SaveData(), *SaveData::Instance()), *SaveData::Instance());
    EXPECT_EQ(log.Count(kModifiedWarning), 1);
    EXPECT_EQ(Warnings(), 1);
    ordered_json rewritten = SaveJson();
    EXPECT_EQ(rewritten["Coins"], 5);
    EXPECT_TRUE(IsSeal(rewritten["hashOfSaveData"].get<std::string>()));
    // Acts out a second start: without clearing the log, the warning of the first load would be
    // counted again.
    CoreTest::ResetSingletons();
    log.Clear();
    LoadFresh();  // the rewritten file is sealed
    EXPECT_EQ(Warnings(), 0);
  } else {
    SaveData expected = filled;
    // Taken from the edited file, so one branch serves each accepted edit. For UnknownMember both
    // values are simply the saved ones, and the extra member has no place in the record.
    expected.MusicVolume = file["MusicVolume"].get<float>();
    expected.CurrentIconAdNumber = file["CurrentIconAdNumber"].get<int>();
    EXPECT_EQ(*SaveData::Instance(), WithSealOf(expected, *SaveData::Instance()));
    EXPECT_EQ(Warnings(), 0);
  }
  // Holds for both outcomes: a file that is reset for its seal was still read, unlike a damaged
  // one.
  EXPECT_TRUE(log.Contains("Game save file successfully loaded from: " + SavePath()));
}

// The members here are spread over plain values, lists and the nested crossPromo, to show that the
// seal covers them at each depth. A removed or empty seal counts as a mismatch, not as a file from
// before sealing.
INSTANTIATE_TEST_SUITE_P(
    Edits, HandEditTest,
    testing::Values(
        HandEdit{"Coins", [](ordered_json& f) { f["Coins"] = 99999; }, true},
        HandEdit{"GameVolume", [](ordered_json& f) { f["GameVolume"] = 0.5; }, true},
        HandEdit{"CarUnlocked", [](ordered_json& f) { f["PlayersData"][1]["isUnlocked"] = true; },
                 true},
        HandEdit{"LevelAdded",
                 [](ordered_json& f) {
                   f["LevelDatas"].push_back({{"isUnlocked", true}, {"watchedVideo", 0}});
                 },
                 true},
        HandEdit{"PromoUrl", [](ordered_json& f) { f["crossPromo"]["MyAppPageUrl"] = "x"; }, true},
        HandEdit{"SealRemoved", [](ordered_json& f) { f.erase("hashOfSaveData"); }, true},
        HandEdit{"SealEmpty", [](ordered_json& f) { f["hashOfSaveData"] = ""; }, true},
        HandEdit{"SealUppercase",
                 [](ordered_json& f) {
                   std::string seal = f["hashOfSaveData"];
                   // Digits stay as they are and a to f become capitals. The value is the same
                   // hash, but seals are compared as text, so it no longer matches.
                   for (char& c : seal) c = static_cast<char>(std::toupper(c));
                   f["hashOfSaveData"] = seal;
                 },
                 true},
        HandEdit{"MusicVolume", [](ordered_json& f) { f["MusicVolume"] = 0.25; }, false},
        HandEdit{"CurrentIconAdNumber", [](ordered_json& f) { f["CurrentIconAdNumber"] = 42; },
                 false},
        HandEdit{"UnknownMember", [](ordered_json& f) { f["CheatMode"] = true; }, false}),
    [](const testing::TestParamInfo<HandEdit>& info) { return std::string(info.param.name); });

// The seal is checked against the record that was read, not against the bytes of the file, so
// order and spacing are free to change.
TEST_F(MVDataBaseTest, ReformattedAndReorderedFileIsAccepted) {
  const SaveData filled = FilledRecord();
  SaveRecord(filled);
  // nlohmann::json sorts members by name: a different order and a different indentation.
  WriteSave(nlohmann::json::parse(SaveText()).dump(4));
  LoadFresh();
  EXPECT_EQ(*SaveData::Instance(), WithSealOf(filled, *SaveData::Instance()));
  EXPECT_EQ(Warnings(), 0);
}

// The first load gives the seal of a default record. A file holding nothing but that seal loads as
// defaults, the same contents the seal was made from, so it matches.
TEST_F(MVDataBaseTest, MissingMembersKeepDefaultsAndASealOverThemHolds) {
  LoadFresh();
  const std::string seal = SaveData::Instance()->hashOfSaveData;
  WriteSave(ordered_json{{"hashOfSaveData", seal}}.dump());
  log.Clear();
  LoadFresh();
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(SaveData::Instance()->Coins, 5);
}

// A file text that cannot be read as a record, either because it is no JSON object or because a
// member has the wrong type or range.
struct DamagedFile {
  const char* name;
  std::string text;
};

class DamagedFileTest : public CoreTest, public testing::WithParamInterface<DamagedFile> {};

// Damage is treated apart from a broken seal: the text is kept beside the save as .damaged-1, and
// the single warning names that file instead of speaking of a modification.
TEST_P(DamagedFileTest, IsKeptAsideAndProgressStartsFromSealedDefaults) {
  WriteSave(GetParam().text);
  LoadFresh();
  EXPECT_EQ(WithSealOf(SaveData(), *SaveData::Instance()), *SaveData::Instance());
  // ReadFile gives no value for a missing file, so even in the Empty case the kept file has to
  // exist.
  EXPECT_EQ(engine::ReadFile(SavePath() + ".damaged-1"), GetParam().text);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(LogMentions(SavePath() + ".damaged-1"));
  EXPECT_FALSE(log.Contains(kModifiedWarning));
  EXPECT_FALSE(LogMentions("Game save file successfully loaded from: "));
  log.Clear();
  LoadFresh();  // what was written in its place is a good save
  EXPECT_EQ(Warnings(), 0);
}

// Breaks off after a complete number, with the closing brace missing. The members before the break
// are fine, yet none is taken over: coins go back to 5, not 4.
const std::string kTruncated = "{\n  \"FirstTime\": 0,\n  \"GameVolume\": 1.0,\n  \"Coins\": 4";

// One bad member is enough to reject the file. 3000000000 is above the int limit of 2147483647,
// 1e300 is above the float limit of about 3.4e38, and 5.5 is not rounded to an int. BinaryBytes
// passes its length because the text contains a zero byte, where a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    testing::Values(DamagedFile{"Empty", ""}, DamagedFile{"NotJson", "{not json"},
                    DamagedFile{"Truncated", kTruncated}, DamagedFile{"Array", "[1, 2]"},
                    DamagedFile{"Number", "5"}, DamagedFile{"IntAsText", R"({"Coins": "five"})"},
                    DamagedFile{"IntOutOfRange", R"({"Coins": 3000000000})"},
                    DamagedFile{"IntWithFraction", R"({"Coins": 5.5})"},
                    DamagedFile{"FloatOutOfRange", R"({"GameVolume": 1e300})"},
                    DamagedFile{"BoolAsInt", R"({"RemoveAds": 1})"},
                    DamagedFile{"ListAsObject", R"({"PlayersData": {}})"},
                    DamagedFile{"ListItemNotObject", R"({"LevelDatas": [true]})"},
                    DamagedFile{"NestedWrongType",
                                R"({"crossPromo": {"IconAdData": [{"GameName": 3}]}})"},
                    DamagedFile{"BinaryBytes", std::string("\xff\xfe\0{", 4)}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

// The number goes up to the next free one, so later damage does not overwrite what was kept
// before.
TEST_F(MVDataBaseTest, EveryDamagedFileIsKeptUnderItsOwnName) {
  WriteSave("first damage");
  LoadFresh();
  WriteSave("second damage");
  LoadFresh();
  EXPECT_EQ(engine::ReadFile(SavePath() + ".damaged-1"), "first damage");
  EXPECT_EQ(engine::ReadFile(SavePath() + ".damaged-2"), "second damage");
}

// The new text goes to a temporary file first, so a failure there cannot touch the existing save.
TEST_F(MVDataBaseTest, FailedWriteKeepsRecordAndOldFileAndTheNextSaveRetries) {
  SaveRecord(FilledRecord());
  const std::string before = SaveText();
  // A folder where the temporary file must go makes every write fail.
  ASSERT_EQ(::mkdir((SavePath() + ".tmp").c_str(), 0755), 0);
  SaveData::Instance()->Coins = 77;
  EXPECT_FALSE(MVDataBase::SaveProgress());
  EXPECT_EQ(Errors(), 1);
  ASSERT_FALSE(log.Lines().empty());
  // The error is the last entry and names the save path, so the log tells which file could not be
  // written.
  EXPECT_NE(log.Lines().back().text.find(SavePath()), std::string::npos);
  EXPECT_EQ(SaveText(), before);  // never a damaged or empty file
  // The unsaved change stays in memory, which is what lets the next save write it.
  EXPECT_EQ(SaveData::Instance()->Coins, 77);

  // With the folder gone the same call succeeds; the failed attempt left nothing that blocks it.
  ASSERT_EQ(::rmdir((SavePath() + ".tmp").c_str()), 0);
  EXPECT_TRUE(MVDataBase::SaveProgress());
  EXPECT_EQ(SaveJson()["Coins"], 77);
}

// A save asked for before the game manager loaded the file must not put defaults over the
// player's progress, nor leave a record behind that would make the load be skipped.
TEST_F(MVDataBaseTest, SaveBeforeTheRecordIsLoadedWritesNothing) {
  SaveRecord(FilledRecord());
  const std::string before = SaveText();
  // Drops the record but leaves the file, the state of a process that has not loaded yet.
  SaveData::ResetForTests();
  log.Clear();
  EXPECT_FALSE(MVDataBase::SaveProgress());
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(SaveText(), before);
  // InitializeGame loads only while this is null, so the refused save must not create a record.
  EXPECT_EQ(SaveData::Instance(), nullptr);
  GameManager::Instance()->InitializeGame();
  EXPECT_EQ(SaveData::Instance()->Coins, FilledRecord().Coins);
}

// SaveObjectCreator copies the record and puts three members at fixed values: volume 1.0, icon
// counter 0 and an empty seal. Play can thus change the first two without making a seal invalid.
TEST_F(MVDataBaseTest, SealCopyLeavesOutVolumeIconCounterAndSeal) {
  SaveData live = FilledRecord();
  live.hashOfSaveData = "abc";
  const SaveData copy = live.SaveObjectCreator();
  EXPECT_EQ(copy.MusicVolume, 1.0f);
  EXPECT_EQ(copy.CurrentIconAdNumber, 0);
  EXPECT_EQ(copy.hashOfSaveData, "");
  // Built from the live record with just those three changed, so the comparison also shows that
  // nothing else was left out of the copy.
  SaveData expected = live;
  expected.MusicVolume = 1.0f;
  expected.CurrentIconAdNumber = 0;
  expected.hashOfSaveData.clear();
  EXPECT_EQ(copy, expected);

  SaveData::Instance(live);
  // The three members are still written, with their fixed values. Leaving them out or changing
  // these values would give another text, and with it another hash for existing saves.
  const std::string sealed = MVDataBase::SaveObjectJSON();
  EXPECT_NE(sealed.find("\"MusicVolume\": 1.0,"), std::string::npos);
  EXPECT_NE(sealed.find("\"CurrentIconAdNumber\": 0,"), std::string::npos);
  EXPECT_NE(sealed.find("\"hashOfSaveData\": \"\""), std::string::npos);
}

// Uses the known SHA-256 results for the empty text and abc. The third text has five letters but
// seven bytes in UTF-8, so hashing another encoding would give a different result.
TEST_F(MVDataBaseTest, HashIsLowercaseSha256OfUtf8Bytes) {
  EXPECT_EQ(MVDataBase::HashGenerator(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(MVDataBase::HashGenerator("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(MVDataBase::HashGenerator("Grüße"),
            "f83e039796c6453a10f5519e39fd113901572316a1a8ea07cb525d2801dfd074");
}

TEST_F(MVDataBaseTest, PathAndDelete) {
  EXPECT_EQ(MVDataBase::GetSavePath(), SavePath());
  // No file exists yet, so this call shows that deleting twice or too early does no harm.
  MVDataBase::DeleteProgress();  // nothing to delete is fine
  LoadFresh();
  ASSERT_TRUE(engine::FileExists(SavePath()));
  MVDataBase::DeleteProgress();
  EXPECT_FALSE(engine::FileExists(SavePath()));
}
