// The race setup screen's previews draw the circuit a track races: each level's picture is its
// own, the road in the level's colour runs through it, and corners that make no circuit get the
// seeded loop instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/core/LevelCatalogue.h"
#include "scenes/art/TrackArt.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

// Pixels within a few levels of the colour, as the picture rounds it.
int PixelsNear(const engine::TextureImage& image, const engine::Color& c) {
  int count = 0;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const int r = static_cast<int>(c.r * 255 + 0.5f), g = static_cast<int>(c.g * 255 + 0.5f),
              b = static_cast<int>(c.b * 255 + 0.5f);
    count += std::abs(image.rgba[i] - r) <= 2 && std::abs(image.rgba[i + 1] - g) <= 2 &&
             std::abs(image.rgba[i + 2] - b) <= 2;
  }
  return count;
}

class TrackArtTest : public scene_testing::SceneTest {};

TEST_F(TrackArtTest, EachLevelsPreviewShowsItsOwnCircuitInItsColours) {
  const std::vector<catalogue::LevelEntry> levels = catalogue::LoadLevels();
  std::vector<engine::TextureImage> pictures;
  for (const catalogue::LevelEntry& level : levels) {
    pictures.push_back(
        scenes::art::TrackPicture(catalogue::TrackCorners(level), level.road, level.ground));
    const engine::TextureImage& picture = pictures.back();
    ASSERT_EQ(picture.width, 256);
    ASSERT_EQ(picture.height, 128);
    const engine::Color road{level.road.r * 1.3f, level.road.g * 1.3f, level.road.b * 1.3f, 1};
    // A road a few pixels wide along a lap of a few hundred pixels.
    EXPECT_GT(PixelsNear(picture, road), 400) << level.name;
    for (std::size_t other = 0; other + 1 < pictures.size(); ++other)
      EXPECT_NE(pictures[other].rgba, picture.rgba) << level.name << " and " << levels[other].name;
  }
}

TEST_F(TrackArtTest, CornersThatMakeNoCircuitGetTheSeededLoop) {
  const std::vector<packages::racing::CircuitCorner> two = {{0, 0, 20}, {100, 0, 20}};
  const engine::TextureImage fallback =
      scenes::art::TrackPicture(two, {0.2f, 0.2f, 0.2f, 1}, {0.3f, 0.5f, 0.3f, 1});
  EXPECT_EQ(fallback.rgba, scenes::art::TrackPicture("", 0).rgba);
}

}  // namespace
