/*
 * Paints the shop pictures at 64 by 64 pixels and compares names, pixels and covered area, with no
 * engine or scene running.
 */
#include <gtest/gtest.h>

#include <set>

#include "scenes/art/ShopPictures.h"

namespace {

using scenes::art::kShopPictures;
using scenes::art::PaintShopPicture;
using scenes::art::ShopPictureName;

// Opaque pixels of a picture.
int Covered(const engine::TextureImage& image) {
  // Pixels are four bytes with the alpha last, so the loop starts at byte 3 and moves by 4.
  // Half-clear edge pixels count only above 128.
  int n = 0;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] > 128;
  return n;
}

TEST(ShopPicturesTest, EachPictureIsItsOwnShapeOnATransparentSquare) {
  std::set<std::string> names;
  // Sets drop duplicates, so two pictures that share a name or all their pixels leave the set
  // smaller than the list.
  std::set<std::vector<std::uint8_t>> looks;
  for (auto picture : kShopPictures) {
    const engine::TextureImage image = PaintShopPicture(picture, 64);
    const std::string name = ShopPictureName(picture);
    ASSERT_EQ(image.width, 64) << name;
    ASSERT_EQ(image.rgba.size(), 64u * 64u * 4u) << name;
    EXPECT_EQ(image.rgba[3], 0) << name << ": the corner shows what lies beneath";
    const int covered = Covered(image);
    // Of 4096 pixels, more than 409 and fewer than 3686 must be opaque, which rules out a nearly
    // empty picture and a filled square.
    EXPECT_GT(covered, 64 * 64 / 10) << name;
    EXPECT_LT(covered, 64 * 64 * 9 / 10) << name;
    names.insert(name);
    looks.insert(image.rgba);
  }
  EXPECT_EQ(names.size(), std::size(kShopPictures));
  EXPECT_EQ(looks.size(), std::size(kShopPictures));
}

TEST(ShopPicturesTest, TheCoinPilesGrowWithThePack) {
  using scenes::art::ShopPicture;
  const int small = Covered(PaintShopPicture(ShopPicture::CoinsSmall, 64));
  const int medium = Covered(PaintShopPicture(ShopPicture::CoinsMedium, 64));
  const int large = Covered(PaintShopPicture(ShopPicture::CoinsLarge, 64));
  EXPECT_LT(small, medium);
  EXPECT_LT(medium, large);
}

}  // namespace
