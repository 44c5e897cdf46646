/*
 * Feeds JSON text to the track catalogue parser and checks which tracks survive, which defaults
 * fill the gaps and when the built-in list takes over, then loads the catalogue from the assets
 * folder.
 */
#include <gtest/gtest.h>

#include "game/levels/TrackCatalogue.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using TrackCatalogueTest = menu_testing::MenuTest;

TEST_F(TrackCatalogueTest, TracksAreReadByNameAndBadOnesSkipped) {
  // A sets every value, B has an unknown race type, C has zero laps and D gives only a name. B and
  // C are dropped with one log line each, leaving A and D.
  const auto tracks = levels::ParseTrackCatalogue(R"({"tracks": [
    {"name": "A", "raceType": "Elimination", "aiDifficulty": "Meduim", "laps": 2, "aiCount": 3,
     "price": 50, "realPrice": 0.99, "videos": 1, "productId": "a"},
    {"name": "B", "raceType": "Sprint"},
    {"name": "C", "laps": 0},
    {"name": "D"}]})");
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].raceType, ModeSelection::RaceType::Elimination);
  EXPECT_EQ(tracks[0].aiDifficulty, ModeSelection::AIDifficulty::Meduim);
  EXPECT_EQ(tracks[0].laps, 2);
  EXPECT_EQ(tracks[0].VitualPrice, 50);
  EXPECT_EQ(tracks[1].Levelname, "D");
  EXPECT_EQ(tracks[1].laps, 3);  // the record's defaults
  EXPECT_EQ(tracks[1].aiCount, 4);
  EXPECT_EQ(LinesStartingWith("Track catalogue: track"), 2);
}

TEST_F(TrackCatalogueTest, AnUnusableFileGivesTheBuiltInTracks) {
  // Empty text, a list at the top level and a track without a name each leave no usable track.
  for (const char* bad : {"", "[]", R"({"tracks": [{"laps": 2}]})"}) {
    log.Clear();
    EXPECT_EQ(levels::ParseTrackCatalogue(bad).size(), levels::DefaultTrackCatalogue().size());
    EXPECT_GE(log.CountLevel(engine::LogLevel::Warning), 1) << bad;
  }
  // Goes back to the assets path in use before the fixture changed it, so that the load below
  // reads from there.
  engine::Application::AssetsPath(previousAssets);
  log.Clear();
  EXPECT_GE(levels::LoadTrackCatalogue().size(), 3u);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
