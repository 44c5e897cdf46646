/*
 * Checks how the car and level lists in a save record are lengthened to a wanted count, and which
 * of the new records start unlocked. One table of cases drives both lists through GrowPlayers and
 * GrowLevels, which must give the same flags and the same number of added records. A separate test
 * sets only one of the two bulk flags to show that the lists do not share it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/SaveData.h"
#include "game/core/UnlockRecords.h"

namespace {

// Reduces the records to their flags, so that a whole list can be compared with a literal from the
// case table.
std::vector<bool> Unlocked(const std::vector<PlayerData>& records) {
  std::vector<bool> out;
  for (const auto& r : records) out.push_back(r.isUnlocked);
  return out;
}
std::vector<bool> Unlocked(const std::vector<LevelData>& records) {
  std::vector<bool> out;
  for (const auto& r : records) out.push_back(r.isUnlocked);
  return out;
}

// The cases below fill this by position, so the order of the members matters.
struct GrowCase {
  const char* name;
  std::vector<bool> existing;
  bool bulkFlag;
  std::size_t count;
  std::vector<bool> expected;
  // What the grow call returns: count less the existing size, or 0 if the list is already long
  // enough. Growing 2 to 4 gives 2, and asking for 2 of 3 gives 0.
  std::size_t added;
};

class UnlockRecordsTest : public ::testing::TestWithParam<GrowCase> {};

TEST_P(UnlockRecordsTest, CarsAndLevelsGrowAlike) {
  const GrowCase& c = GetParam();
  SaveData save;
  for (bool unlocked : c.existing) {
    // The 2 marks records that were there before growth; added ones must have 0.
    save.PlayersData.emplace_back(unlocked, 2);
    save.LevelDatas.emplace_back(unlocked, 2);
  }
  // The flag reaches only records added afterwards: {true, false} grown to 4 becomes {true, false,
  // true, true}, with the second still locked.
  save.UnlockCars = c.bulkFlag;
  save.UnlockLevels = c.bulkFlag;
  EXPECT_EQ(UnlockRecords::GrowPlayers(save, c.count), c.added);
  EXPECT_EQ(UnlockRecords::GrowLevels(save, c.count), c.added);
  EXPECT_EQ(Unlocked(save.PlayersData), c.expected);
  EXPECT_EQ(Unlocked(save.LevelDatas), c.expected);
  for (std::size_t i = c.existing.size(); i < save.PlayersData.size(); ++i) {
    EXPECT_EQ(save.PlayersData[i].watchedVideo, 0);
    EXPECT_EQ(save.LevelDatas[i].watchedVideo, 0);
  }
  for (std::size_t i = 0; i < c.existing.size(); ++i)
    EXPECT_EQ(save.PlayersData[i].watchedVideo, 2);
}

// The first record is unlocked only when the list was empty. {false, true} grown to 4 keeps its
// locked first record and gains two locked ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockRecordsTest,
    ::testing::Values(
        GrowCase{"FreshListUnlocksOnlyTheFirst", {}, false, 3, {true, false, false}, 3},
        GrowCase{
            "GrownListAddsLockedRecords", {false, true}, false, 4, {false, true, false, false}, 2},
        GrowCase{"LongerListIsLeftAlone", {false, true, false}, false, 2, {false, true, false}, 0},
        GrowCase{"BulkFlagUnlocksAFreshList", {}, true, 3, {true, true, true}, 3},
        GrowCase{"BulkFlagUnlocksRecordsAddedLater",
                 {true, false},
                 true,
                 4,
                 {true, false, true, true},
                 2},
        GrowCase{"ZeroCountAddsNothing", {}, true, 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With two records each, the cars are both unlocked by their flag, while the levels fall back to
// unlocking just the first.
TEST(UnlockRecordsFlags, EachListFollowsItsOwnFlag) {
  SaveData save;
  save.UnlockCars = true;
  UnlockRecords::GrowPlayers(save, 2);
  UnlockRecords::GrowLevels(save, 2);
  EXPECT_EQ(Unlocked(save.PlayersData), (std::vector<bool>{true, true}));
  EXPECT_EQ(Unlocked(save.LevelDatas), (std::vector<bool>{true, false}));
}

}  // namespace
