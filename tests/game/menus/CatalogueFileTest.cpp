// Catalogue files as they may be found in an assets folder: hostile stand-ins under their names
// give the built-in catalogue with one warning and never block.
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "game/menus/MenuCatalogue.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/support/BadFiles.h"

namespace {

using testing_support::BadFileCase;
using testing_support::BadFileKind;
using testing_support::PlacedBadFile;

class CatalogueFileTest : public menu_testing::MenuTest,
                          public testing::WithParamInterface<BadFileCase> {
 protected:
  CatalogueFileTest() { engine::MakeDirectories(assets.File("catalogue")); }
};

TEST_P(CatalogueFileTest, GivesTheBuiltInLevelsWithOneWarning) {
  const PlacedBadFile bad(GetParam().kind, assets.File("catalogue/levels.json"));
  EXPECT_EQ(menus::LoadLevelCatalogue().size(), menus::DefaultLevelCatalogue().size());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  // A shipped file may be larger than a stored one; the warning names the asset limit.
  const std::string reason =
      GetParam().kind == BadFileKind::Huge ? "larger than 4 MiB" : GetParam().reason;
  ASSERT_FALSE(log.Lines().empty());
  const std::string& line = log.Lines().back().text;
  EXPECT_NE(line.find(reason), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CatalogueFileTest,
                         testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

using CatalogueTextTest = menu_testing::MenuTest;

TEST_F(CatalogueTextTest, DeepNestingIsRefusedBeforeParsing) {
  const std::string deep =
      R"({"levels": [{"price": 5, "x": )" + std::string(64, '[') + std::string(64, ']') + "}]}";
  const std::string shallow =
      R"({"levels": [{"price": 5, "x": )" + std::string(60, '[') + std::string(60, ']') + "}]}";
  EXPECT_EQ(menus::ParseLevelCatalogue(deep).size(), menus::DefaultLevelCatalogue().size());
  ASSERT_EQ(menus::ParseLevelCatalogue(shallow).size(), 1u);
  EXPECT_EQ(menus::ParseLevelCatalogue(shallow)[0].VirtualPrice, 5);
}

}  // namespace
