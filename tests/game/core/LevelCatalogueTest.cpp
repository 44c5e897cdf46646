#include <gtest/gtest.h>

#include "game/core/LevelCatalogue.h"
#include "tests/game/core/CatalogueFixture.h"

namespace {

using catalogue::LevelEntry;
namespace racing = packages::racing;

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
  EXPECT_EQ(l.ground, (engine::Color{0.2f, 0.3f, 0.2f, 1}));
  EXPECT_EQ(l.sky, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(CatalogueTest, NoLevelIsSkippedSinceItsPositionIsItsNumber) {
  const auto levels = catalogue::ParseLevels(R"({"levels": [
    {"price": 0}, {"price": -5, "laps": 0, "raceType": "Sprint"}, 7,
    {"price": 300, "track": {"radius": 500, "sky": "blue"}}]})");
  ASSERT_EQ(levels.size(), 4u);
  const LevelEntry second = catalogue::BuiltInLevel(1);
  EXPECT_EQ(levels[1].price, second.price);  // the built-in level's values
  EXPECT_EQ(levels[1].laps, second.laps);
  EXPECT_EQ(levels[1].raceType, racing::RaceType::Circuit);
  EXPECT_EQ(levels[2].name, "Level 3");
  EXPECT_EQ(levels[2].reward, 300);
  EXPECT_EQ(levels[2].productId, "com.nbx.duelrun.level3");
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

TEST_F(CatalogueTest, WithoutALevelTheBuiltInLevelsAreUsed) {
  for (const char* bad : {"not json", R"({"levels": 3})", R"({"levels": []})"}) {
    log.Clear();
    const auto levels = catalogue::ParseLevels(bad);
    ASSERT_EQ(levels.size(), 12u) << bad;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].name, "Level " + std::to_string(i + 1));
      EXPECT_EQ(levels[i].reward, 100 * static_cast<int>(i + 1));
      EXPECT_EQ(levels[i].price, 500 * static_cast<int>(i));
    }
    ASSERT_EQ(Warnings().size(), 1u) << bad;
    EXPECT_NE(Warnings()[0].find("using the built-in levels"), std::string::npos) << bad;
  }
}

TEST_F(CatalogueTest, TheShippedLevelsReadWithoutComplaint) {
  UseShippedAssets();
  const auto levels = catalogue::LoadLevels();
  EXPECT_EQ(levels.size(), 12u);
  EXPECT_EQ(levels[0].name, "Green Hills 1");
  EXPECT_EQ(levels[0].straight, 140);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
