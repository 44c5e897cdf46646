/*
 * Checks how the free-ride track list is read from JSON, how bad fields and entries are replaced
 * or dropped with a warning, and when the built-in list takes over. The first tests pass text
 * straight to ParseTracks, while the later ones switch to the shipped assets and go through
 * LoadTracks. The last one also loads the levels, because a track and a level with the same index
 * belong together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LevelCatalogue.h"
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
  // Four entries give three tracks, since the nameless one is dropped. D is fourth in the text but
  // lands at index 2, and its default product is counted from there: level3, not level4.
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
  // The indexes in the warnings are positions in the JSON array, not in the result, so tracks[2]
  // here is the dropped entry and not D. The order of the messages is checked too.
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "catalogue/tracks.json: tracks[1].raceType is not one of the known names; using "
                "\"Circuit\"",
                "catalogue/tracks.json: tracks[1].laps is not a whole number from 1 to 20; using 3",
                "catalogue/tracks.json: tracks[2] has no name; skipped"}));
}

TEST_F(CatalogueTest, WithoutANamedTrackTheBuiltInTracksAreUsed) {
  for (const char* bad : {"", "[]", R"({"tracks": [{"laps": 2}]})"}) {
    // The log keeps growing between passes, so an earlier input's warnings would satisfy the
    // checks for the next.
    log.Clear();
    const auto tracks = catalogue::ParseTracks(bad);
    ASSERT_EQ(tracks.size(), catalogue::BuiltInTracks().size()) << bad;
    EXPECT_EQ(tracks[1].name, "Canyon Run");
    EXPECT_EQ(tracks[1].productId, "com.nbx.duelrun.level2");
    EXPECT_FALSE(Warnings().empty()) << bad;
    // Only the last warning is compared, because an input can cause others first: the nameless
    // track is reported as skipped before the list is given up.
    EXPECT_NE(Warnings().back().find("using the built-in tracks"), std::string::npos) << bad;
  }
}

TEST_F(CatalogueTest, TheShippedTracksReadWithoutComplaint) {
  UseShippedAssets();
  EXPECT_GE(catalogue::LoadTracks().size(), 3u);
  EXPECT_TRUE(Warnings().empty());
}

// Free-ride track N races on level N's circuit, so its name names a place of that circuit's
// scenery and of no other.
TEST_F(CatalogueTest, EachShippedTrackIsNamedForTheSceneryItRacesThrough) {
  using catalogue::TrackScenery;
  // The words are matched as case-sensitive substrings. A scenery without a row here goes
  // unchecked, because a level of that kind expects no match in the other rows.
  const struct {
    TrackScenery scenery;
    std::vector<std::string> places;
  } kPlaces[] = {
      {TrackScenery::Hills, {"Meadow", "Valley", "Hill", "Green"}},
      {TrackScenery::Desert, {"Desert", "Canyon", "Dune", "Mesa"}},
      {TrackScenery::Snow, {"Alpine", "Snow", "Glacier", "Frost"}},
      {TrackScenery::Night, {"Night", "City", "Neon"}},
  };
  UseShippedAssets();
  const auto tracks = catalogue::LoadTracks();
  const auto levels = catalogue::LoadLevels();
  // The loop uses a track's index to look up its level, so more tracks than levels would read past
  // the end.
  ASSERT_LE(tracks.size(), levels.size());
  for (std::size_t i = 0; i < tracks.size(); ++i)
    for (const auto& kind : kPlaces) {
      bool named = false;
      for (const std::string& place : kind.places)
        named = named || tracks[i].name.find(place) != std::string::npos;
      // The check works both ways. On a Desert level, "Canyon Run" matches the Desert row and no
      // other; "Night Canyon" would fail at the Night row.
      EXPECT_EQ(named, kind.scenery == levels[i].scenery)
          << tracks[i].name << " races through " << levels[i].name;
    }
}

}  // namespace
