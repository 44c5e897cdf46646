/*
 * Builds a one-track catalogue for each pairing of seven race types and four difficulties,
 * converts it with MenuTracks and checks that the menu's record carries the same values.
 */
#include <gtest/gtest.h>

#include "game/levels/MenuTracks.h"

namespace {

namespace racing = packages::racing;

TEST(MenuTracksTest, EveryTrackValueReachesTheRaceSetupScreen) {
  for (int type = 0; type <= 6; ++type) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
      catalogue::TrackEntry track;
      track.name = "Loop";
      track.image = "track_loop";
      track.raceType = racing::RaceType(type);
      track.aiDifficulty = racing::AiDifficulty(difficulty);
      track.laps = 4;
      track.aiCount = 6;
      track.price = 800;
      track.videos = 2;
      track.productId = "level.two";
      const ModeSelection::MenuTrack menu = levels::MenuTracks({track}).at(0);
      // The menu and the racing package have separate enums. Race types are matched by name, but
      // difficulties by number, so reordering either difficulty enum breaks the conversion.
      EXPECT_EQ(ModeSelection::ToString(menu.raceType), racing::RaceTypeName(track.raceType));
      EXPECT_EQ(static_cast<int>(menu.aiDifficulty), difficulty);
      EXPECT_EQ(menu.Levelname, "Loop");
      EXPECT_EQ(menu.image, "track_loop");
      EXPECT_EQ(menu.laps, 4);
      EXPECT_EQ(menu.aiCount, 6);
      EXPECT_EQ(menu.VitualPrice, 800);
      EXPECT_EQ(menu.VideosToUnlock, 2);
      EXPECT_EQ(menu.ProductId, "level.two");
    }
  }
}

}  // namespace
