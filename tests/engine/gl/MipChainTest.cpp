// A texture's smaller levels are the means of the blocks they cover, down to one pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/gl/internal/MipChain.h"

namespace {
using engine::gl::HalveLevel;
using engine::gl::MipChain;

// Spreads each value over red, green and blue with alpha 255, so one number stands for a pixel.
std::vector<std::uint8_t> Grey(const std::vector<int>& values) {
  std::vector<std::uint8_t> rgba;
  for (int v : values)
    for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<std::uint8_t>(c == 3 ? 255 : v));
  return rgba;
}

struct HalvingCase {
  const char* name;
  int width, height;
  std::vector<int> pixels;
  int wantWidth, wantHeight;
  std::vector<int> want;
};

TEST(MipChain, EachPixelIsTheRoundedMeanOfItsBlock) {
  // The first mean is 61 / 4 = 15.25, rounded to 15; in the single column (0 + 255) / 2 = 127.5
  // goes up to 128. A side of 1 stays 1, so there only two pixels are averaged.
  const HalvingCase cases[] = {
      {"two by two", 2, 2, {0, 10, 20, 31}, 1, 1, {15}},
      {"four by two", 4, 2, {0, 0, 100, 100, 0, 0, 200, 200}, 2, 1, {0, 150}},
      {"odd width repeats the last column", 3, 2, {9, 9, 90, 9, 9, 90}, 1, 1, {9}},
      {"a single row", 4, 1, {10, 20, 30, 40}, 2, 1, {15, 35}},
      {"a single column", 1, 4, {0, 255, 255, 255}, 1, 2, {128, 255}},
      {"white stays white", 2, 2, {255, 255, 255, 255}, 1, 1, {255}},
  };
  for (const HalvingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto level = HalveLevel(Grey(c.pixels).data(), c.width, c.height);
    EXPECT_EQ(level.width, c.wantWidth);
    EXPECT_EQ(level.height, c.wantHeight);
    EXPECT_EQ(level.rgba, Grey(c.want));
  }
}

TEST(MipChain, ChannelsAreFilteredApart) {
  // Each colour is 255 in one pixel of four: 63.75 becomes 64. Alpha is 510 / 4 = 127.5, so 128.
  // The red pixel counts in full although its alpha is 0, as colours are not weighted by alpha.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 0,   0, 255, 0, 255,
                                          0,   0, 255, 0, 0, 0,   0, 255};
  const auto level = HalveLevel(rgba.data(), 2, 2);
  EXPECT_EQ(level.rgba, (std::vector<std::uint8_t>{64, 64, 64, 128}));
}

TEST(MipChain, GoesDownToOnePixelAsOpenGlCountsLevels) {
  // An even fill must come through every level unchanged, so rounding may not drift from one level
  // to the next.
  const std::vector<std::uint8_t> rgba(64 * 16 * 4, 77);
  // The chain leaves out the source's own level, which is why a 1x1 picture gives an empty one.
  const auto levels = MipChain(rgba.data(), 64, 16);
  ASSERT_EQ(levels.size(), 6u);  // 32x8, 16x4, 8x2, 4x1, 2x1, 1x1
  EXPECT_EQ(levels[0].width, 32);
  EXPECT_EQ(levels[0].height, 8);
  EXPECT_EQ(levels[3].width, 4);
  EXPECT_EQ(levels[3].height, 1);
  EXPECT_EQ(levels.back().width, 1);
  EXPECT_EQ(levels.back().height, 1);
  for (const auto& level : levels) EXPECT_EQ(level.rgba, std::vector<std::uint8_t>(level.rgba.size(), 77));
  EXPECT_TRUE(MipChain(rgba.data(), 1, 1).empty());
}

}  // namespace
