/*
 * Checks the catalogue parsers on inline JSON and on the shipped asset files. Broken entries must
 * be dropped with a log line while the good ones survive, and a level catalogue with nothing
 * usable must give way to the default one.
 */
#include <gtest/gtest.h>

#include "game/menus/MenuCatalogue.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using MenuCatalogueTest = menu_testing::MenuTest;

TEST_F(MenuCatalogueTest, ShowroomExtrasComeFromBarsOrFallBackToTheStats) {
  const auto extras = menus::ParseShowroomExtras(R"({"cars": [
    {"name": "A", "stats": {"speed": 0.5}, "rimColor": [0.1, 0.2, 0.3], "realPrice": 1.5,
     "bars": {"Speed": 0.9, "Fuel": 2.0}},
    {"name": "B", "stats": {"speed": 0.5, "handling": 0.25}},
    {"name": "C", "bars": "fast"},
    {"description": "no name"}]})");
  // A and B survive. C is refused for bars that are not an object and the last entry for its
  // missing name, which makes the two log lines counted below.
  ASSERT_EQ(extras.size(), 2u);
  EXPECT_FLOAT_EQ(extras[0].bars.Speed, 0.9f);
  EXPECT_FLOAT_EQ(extras[0].bars.SpeedLow, 0.4f);  // from the stats
  EXPECT_FLOAT_EQ(extras[0].bars.Fuel, 1.0f);      // clamped to a full bar
  EXPECT_FLOAT_EQ(extras[0].rimColor.g, 0.2f);
  EXPECT_FLOAT_EQ(extras[0].realPrice, 1.5f);
  EXPECT_FLOAT_EQ(extras[1].bars.handling, 0.25f);
  EXPECT_EQ(LinesStartingWith("Showroom: car"), 2);
}

TEST_F(MenuCatalogueTest, LevelsSkipBadEntriesAndFallBackWhenNothingIsLeft) {
  const auto levels = menus::ParseLevelCatalogue(
      R"({"levels": [{"price": 0}, {"price": -5}, {"price": 300, "videos": 4, "productId": "x"}]})");
  // A price of 0 is accepted and -5 is dropped, so the entry priced 300 moves from index 2 to
  // index 1.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].VirtualPrice, 300);
  EXPECT_EQ(levels[1].TotalVideotoUnlock, 4);
  EXPECT_EQ(levels[1].ProductId, "x");
  EXPECT_EQ(LinesStartingWith("Level catalogue: level 1 skipped"), 1);

  for (const char* bad : {"not json", R"({"levels": 3})", R"({"levels": [{"price": "free"}]})"}) {
    // Cleared each round, so a warning from an earlier input cannot satisfy the check for this
    // one.
    log.Clear();
    EXPECT_EQ(menus::ParseLevelCatalogue(bad).size(), menus::DefaultLevelCatalogue().size()) << bad;
    EXPECT_GE(log.CountLevel(engine::LogLevel::Warning), 1) << bad;
  }
}

TEST_F(MenuCatalogueTest, TheShippedCataloguesParseWithoutComplaint) {
  // Leaves the fixture's temporary assets for the saved path, so the real files are read.
  engine::Application::AssetsPath(previousAssets);
  EXPECT_GE(menus::LoadLevelCatalogue().size(), 10u);
  EXPECT_GE(menus::LoadShowroomExtras().size(), 3u);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
