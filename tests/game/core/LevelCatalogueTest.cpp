/*
 * Checks how level entries are read from JSON and what replaces the parts that are wrong. A wrong
 * price, lap count or race type falls back to the built-in level at the same position, a wrong
 * track value to the default of LevelEntry, and an unusable list to the twelve built-in levels.
 * Track corners go on through TrackCorners into a CircuitLine, which shows whether they form a
 * circuit. Warnings are compared in full, so their order and wording are part of what is tested.
 */
#include <gtest/gtest.h>

#include "game/core/LevelCatalogue.h"
#include "tests/game/core/CatalogueFixture.h"

namespace {

using catalogue::LevelEntry;
namespace racing = packages::racing;

// Uses values away from the defaults seen in the warnings below, such as radius 30 instead of 45,
// so that a key which is not read shows up.
TEST_F(CatalogueTest, LevelsAreReadWithTheirPricesAndRaces) {
  const auto levels = catalogue::ParseLevels(R"({"levels": [
    {"name": "Hills", "price": 300, "videos": 4, "productId": "x", "laps": 3, "opponents": 5,
     "raceType": "Elimination", "aiDifficulty": "Hard", "reward": 250,
     "track": {"straight": 200, "radius": 30, "roadWidth": 14, "road": [0.1, 0.1, 0.1],
               "ground": [0.2, 0.3, 0.2], "sky": [0.5, 0.6, 0.7]}}]})");
  ASSERT_EQ(levels.size(), 1u);
  const LevelEntry& l = levels[0];
  EXPECT_EQ(l.name, "Hills");
  EXPECT_EQ(l.price, 300);
  EXPECT_EQ(l.videos, 4);
  EXPECT_EQ(l.productId, "x");
  EXPECT_EQ(l.laps, 3);
  EXPECT_EQ(l.opponents, 5);
  EXPECT_EQ(l.raceType, racing::RaceType::Elimination);
  EXPECT_EQ(l.aiDifficulty, racing::AiDifficulty::Hard);
  EXPECT_EQ(l.reward, 250);
  EXPECT_EQ(l.straight, 200);
  EXPECT_EQ(l.radius, 30);
  EXPECT_EQ(l.roadWidth, 14);
  // The file gives three numbers per colour, and alpha becomes 1.
  EXPECT_EQ(l.ground, (engine::Color{0.2f, 0.3f, 0.2f, 1}));
  EXPECT_EQ(l.sky, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
  EXPECT_TRUE(Warnings().empty());
}

// Dropping a bad entry would move the later levels up by one and give them another level's number.
// Four entries therefore stay four levels, even though the third is just the number 7.
TEST_F(CatalogueTest, NoLevelIsSkippedSinceItsPositionIsItsNumber) {
  const auto levels = catalogue::ParseLevels(R"({"levels": [
    {"price": 0}, {"price": -5, "laps": 0, "raceType": "Sprint"}, 7,
    {"price": 300, "track": {"radius": 500, "sky": "blue"}}]})");
  ASSERT_EQ(levels.size(), 4u);
  // Positions count from 0, so this is the level shown as number 2, with price 500 and 2 laps as
  // the warnings say.
  const LevelEntry second = catalogue::BuiltInLevel(1);
  EXPECT_EQ(levels[1].price, second.price);  // the built-in level's values
  EXPECT_EQ(levels[1].laps, second.laps);
  EXPECT_EQ(levels[1].raceType, racing::RaceType::Circuit);
  // The entry is not an object, so the whole built-in level stands in for it, with the name and
  // reward of number 3: 100 * 3 = 300.
  EXPECT_EQ(levels[2].name, "Level 3");
  EXPECT_EQ(levels[2].reward, 300);
  EXPECT_EQ(levels[2].productId, "com.nbx.duelrun.level3");
  // A wrong value inside track costs just that value: the price of the same entry is kept, while
  // radius 500 lies above the limit of 200 and becomes 45.
  EXPECT_EQ(levels[3].price, 300);
  EXPECT_EQ(levels[3].radius, LevelEntry{}.radius);
  EXPECT_EQ(levels[3].sky, LevelEntry{}.sky);
  EXPECT_EQ(
      Warnings(),
      (std::vector<std::string>{
          "catalogue/levels.json: levels[1].price is not a whole number from 0 to 100000000; "
          "using 500",
          "catalogue/levels.json: levels[1].laps is not a whole number from 1 to 20; using 2",
          "catalogue/levels.json: levels[1].raceType is not one of the known names; using "
          "\"Circuit\"",
          "catalogue/levels.json: levels[2] is not an object; using the built-in level",
          "catalogue/levels.json: levels[3].track.radius is not a number from 20 to 200; using 45",
          "catalogue/levels.json: levels[3].track.sky is not three numbers from 0 to 1; using "
          "[0.55, 0.72, 0.9]"}));
}

// Covers text that does not parse, a list of the wrong type and an empty list. An empty list
// counts as unusable too, so the game is never left without levels.
TEST_F(CatalogueTest, WithoutALevelTheBuiltInLevelsAreUsed) {
  for (const char* bad : {"not json", R"({"levels": 3})", R"({"levels": []})"}) {
    // The warnings are read from the log, so those of the previous round must go before counting
    // one per text.
    log.Clear();
    const auto levels = catalogue::ParseLevels(bad);
    ASSERT_EQ(levels.size(), 12u) << bad;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].name, "Level " + std::to_string(i + 1));
      // Rewards run from 100 to 1200 and prices from 0 to 5500, which leaves the first level free.
      EXPECT_EQ(levels[i].reward, 100 * static_cast<int>(i + 1));
      EXPECT_EQ(levels[i].price, 500 * static_cast<int>(i));
    }
    ASSERT_EQ(Warnings().size(), 1u) << bad;
    EXPECT_NE(Warnings()[0].find("using the built-in levels"), std::string::npos) << bad;
  }
}

// The four levels stand for a good circuit, too few corners, single bad corners, and corners that
// are not a list. One bad corner is repaired or skipped, but a line that cannot be a circuit is
// given up for the oval.
TEST_F(CatalogueTest, ALevelsTrackIsACircuitThroughItsCornersWithItsScenery) {
  const auto levels = catalogue::ParseLevels(R"({"levels": [
    {"track": {"scenery": "snow", "corners": [{"x": 0, "z": 150, "radius": 40},
      {"x": 120, "z": 160, "radius": 30, "height": 3}, {"x": 100, "z": -40, "radius": 35}]}},
    {"track": {"scenery": "moon", "corners": [{"x": 0, "z": 0}, {"x": 10, "z": 0}]}},
    {"track": {"corners": [{"x": 0, "z": 150}, 4, {"x": 120, "z": 160, "radius": 3},
                           {"x": 100, "z": -40, "height": -1}]}},
    {"track": {"straight": 120, "radius": 40, "corners": "round"}}]})");
  ASSERT_EQ(levels.size(), 4u);
  ASSERT_EQ(levels[0].corners.size(), 3u);
  EXPECT_EQ(levels[0].scenery, catalogue::TrackScenery::Snow);
  EXPECT_EQ(levels[0].corners[1].x, 120);
  EXPECT_EQ(levels[0].corners[1].z, 160);
  EXPECT_EQ(levels[0].corners[1].radius, 30);
  EXPECT_EQ(levels[0].corners[1].height, 3);
  // The third corner gives no height, so it lies at 0.
  EXPECT_EQ(levels[0].corners[2].height, 0);
  const packages::racing::CircuitLine line(catalogue::TrackCorners(levels[0]));
  EXPECT_TRUE(line.Usable());
  // Two corners make no circuit: the oval instead; a wrong corner value keeps its default.
  EXPECT_TRUE(levels[1].corners.empty());
  EXPECT_EQ(levels[1].scenery, catalogue::TrackScenery::Hills);
  // Four entries leave three corners because the second is no object. The later ones move up, so
  // corners[1] here is corners[2] of the file, and the warnings count by the file's positions. Its
  // radius of 3 is below the minimum of 14 and becomes 30.
  ASSERT_EQ(levels[2].corners.size(), 3u);
  EXPECT_EQ(levels[2].corners[1].radius, packages::racing::CircuitCorner{}.radius);
  EXPECT_EQ(levels[2].corners[2].height, 0);
  EXPECT_TRUE(levels[3].corners.empty());
  const packages::racing::CircuitLine oval(catalogue::TrackCorners(levels[3]));
  // The oval is two straights and two half circles: 2 * 120 + 2 * pi * 40 is about 491.33. The
  // tolerance leaves room for float rounding.
  EXPECT_NEAR(oval.Length(), 2 * 120 + 2 * 3.14159265f * 40, 0.05f);
  EXPECT_EQ(
      Warnings(),
      (std::vector<std::string>{
          "catalogue/levels.json: levels[1].track has corners that make no circuit (the line has "
          "2 corners; a circuit needs at least 3); using the oval",
          "catalogue/levels.json: levels[1].track.scenery is not one of the known names; using "
          "\"hills\"",
          "catalogue/levels.json: levels[2].track.corners[1] is not an object; skipped",
          "catalogue/levels.json: levels[2].track.corners[2].radius is not a number from 14 to "
          "400; using 30",
          "catalogue/levels.json: levels[2].track.corners[3].height is not a number from 0 to 20; "
          "using 0",
          "catalogue/levels.json: levels[3].track.corners is not a list; using none"}));
}

// Guards the shipped catalogue: a typing error in it would be replaced quietly in the game, with
// just a warning, but fails here.
TEST_F(CatalogueTest, TheShippedLevelsReadWithoutComplaint) {
  UseShippedAssets();
  const auto levels = catalogue::LoadLevels();
  EXPECT_EQ(levels.size(), 12u);
  EXPECT_EQ(levels[0].name, "Green Hills 1");
  // Every level races a circuit of its own, not the oval.
  for (const LevelEntry& level : levels) EXPECT_GE(level.corners.size(), 4u) << level.name;
  EXPECT_EQ(levels[0].scenery, catalogue::TrackScenery::Hills);
  EXPECT_EQ(levels[3].scenery, catalogue::TrackScenery::Night);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
