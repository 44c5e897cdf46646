#include <gtest/gtest.h>

#include "game/core/TrackCatalogue.h"
#include "tests/game/core/CatalogueFixture.h"

namespace {

namespace racing = packages::racing;

TEST_F(CatalogueTest, TracksAreReadByNameAndNamelessOnesSkipped) {
  const auto tracks = catalogue::ParseTracks(R"({"tracks": [
    {"name": "A", "image": "track_a", "raceType": "Elimination", "aiDifficulty": "Meduim",
     "laps": 2, "aiCount": 3, "price": 50, "videos": 1, "productId": "a"},
    {"name": "B", "raceType": "Sprint", "laps": 0},
    {"laps": 2},
    {"name": "D"}]})");
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0].image, "track_a");
  EXPECT_EQ(tracks[0].raceType, racing::RaceType::Elimination);
  EXPECT_EQ(tracks[0].aiDifficulty, racing::AiDifficulty::Meduim);
  EXPECT_EQ(tracks[0].laps, 2);
  EXPECT_EQ(tracks[0].aiCount, 3);
  EXPECT_EQ(tracks[0].price, 50);
  EXPECT_EQ(tracks[0].videos, 1);
  EXPECT_EQ(tracks[0].productId, "a");
  EXPECT_EQ(tracks[1].raceType, racing::RaceType::Circuit);  // the defaults
  EXPECT_EQ(tracks[1].laps, 3);
  EXPECT_EQ(tracks[2].name, "D");
  EXPECT_EQ(tracks[2].aiCount, 4);
  EXPECT_EQ(tracks[2].productId, "com.nbx.duelrun.level3");  // track N is level N's product
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "catalogue/tracks.json: tracks[1].raceType is not one of the known names; using "
                "\"Circuit\"",
                "catalogue/tracks.json: tracks[1].laps is not a whole number from 1 to 20; using 3",
                "catalogue/tracks.json: tracks[2] has no name; skipped"}));
}

TEST_F(CatalogueTest, WithoutANamedTrackTheBuiltInTracksAreUsed) {
  for (const char* bad : {"", "[]", R"({"tracks": [{"laps": 2}]})"}) {
    log.Clear();
    const auto tracks = catalogue::ParseTracks(bad);
    ASSERT_EQ(tracks.size(), catalogue::BuiltInTracks().size()) << bad;
    EXPECT_EQ(tracks[1].name, "Canyon Run");
    EXPECT_EQ(tracks[1].productId, "com.nbx.duelrun.level2");
    EXPECT_FALSE(Warnings().empty()) << bad;
    EXPECT_NE(Warnings().back().find("using the built-in tracks"), std::string::npos) << bad;
  }
}

TEST_F(CatalogueTest, TheShippedTracksReadWithoutComplaint) {
  UseShippedAssets();
  EXPECT_GE(catalogue::LoadTracks().size(), 3u);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
