// Catalogue files as they may be found in an assets folder: hostile stand-ins under their names
// give the built-in entries with one warning and never block.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "game/core/CarCatalogue.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/TrackCatalogue.h"
#include "tests/game/core/CatalogueFixture.h"
#include "tests/support/BadFiles.h"

namespace {

using testing_support::BadFileCase;
using testing_support::BadFileKind;
using testing_support::PlacedBadFile;

struct Loader {
  const char* name;
  const char* file;
  std::function<std::size_t()> load;  // how many entries it gave
  std::size_t builtIn;
};

const Loader kLoaders[] = {
    {"Cars", "cars.json", [] { return catalogue::LoadCars().size(); },
     catalogue::BuiltInCars().size()},
    {"Levels", "levels.json", [] { return catalogue::LoadLevels().size(); },
     catalogue::BuiltInLevels().size()},
    {"Tracks", "tracks.json", [] { return catalogue::LoadTracks().size(); },
     catalogue::BuiltInTracks().size()},
};

class CatalogueFileTest : public CatalogueTest,
                          public testing::WithParamInterface<std::tuple<Loader, BadFileCase>> {};

TEST_P(CatalogueFileTest, GivesTheBuiltInEntriesWithOneWarning) {
  const auto& [loader, bad] = GetParam();
  const PlacedBadFile placed(bad.kind, assets.File(std::string("catalogue/") + loader.file));
  EXPECT_EQ(loader.load(), loader.builtIn);
  ASSERT_EQ(Warnings().size(), 1u);
  // A shipped file may be larger than a stored one; the warning names the asset limit.
  const std::string reason = bad.kind == BadFileKind::Huge ? "larger than 4 MiB" : bad.reason;
  EXPECT_NE(Warnings()[0].find(reason), std::string::npos) << Warnings()[0];
  EXPECT_NE(Warnings()[0].find(loader.file), std::string::npos) << Warnings()[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, CatalogueFileTest,
                         testing::Combine(testing::ValuesIn(kLoaders),
                                          testing::ValuesIn(testing_support::kBadFileCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

TEST_F(CatalogueTest, AMissingFileGivesTheBuiltInEntriesWithOneWarning) {
  for (const Loader& loader : kLoaders) {
    log.Clear();
    EXPECT_EQ(loader.load(), loader.builtIn) << loader.name;
    ASSERT_EQ(Warnings().size(), 1u) << loader.name;
    EXPECT_NE(Warnings()[0].find("is missing"), std::string::npos) << Warnings()[0];
  }
}

}  // namespace
