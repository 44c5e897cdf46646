// Texts painted into images with the built-in stroke font.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SignPainter.h"

namespace {
using engine::PaintSign;
using engine::SignStyle;
using engine::TextureImage;

// The bounds are inclusive and start inverted, so the first inked pixel sets all four. An image
// without ink leaves them inverted, so they mean something only once ink is known to exist. Height
// adds 1 because both end rows count: rows 6 to 53 are 48.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int Height() const { return y1 - y0 + 1; }
};

class SignPainterTest : public ::testing::Test {
 protected:
  // Ink tells strokes from background by red alone, so it works only while the ink has full red
  // and the background none, as set here.
  SignPainterTest() {
    style.capHeight = 48;
    style.padding = 6;
    style.ink = {1, 0.8f, 0, 1};
    style.background = {0, 0, 0.2f, 1};
  }
  // Pixels lie row by row, four bytes each. The widening comes before the multiplication, so the
  // index is computed in std::size_t. The pointer goes into the image's own buffer: the image must
  // outlive it, and x and y must lie inside.
  static const std::uint8_t* At(const TextureImage& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  }
  // Pixels with more ink than background (the red channel: the ink has it, the background not).
  static std::vector<bool> Ink(const TextureImage& image) {
    std::vector<bool> ink(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        ink[static_cast<std::size_t>(y) * image.width + x] = At(image, x, y)[0] > 127;
    return ink;
  }
  static Box InkBox(const TextureImage& image) {
    Box b;
    // Scans the mask from Ink, so antialiased pixels count only when more than half inked, and the
    // box may be slightly tighter than the painted edge.
    const std::vector<bool> ink = Ink(image);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (ink[static_cast<std::size_t>(y) * image.width + x]) {
          b.x0 = std::min(b.x0, x);
          b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x);
          b.y1 = std::max(b.y1, y);
        }
    return b;
  }
  SignStyle style;
};

TEST_F(SignPainterTest, EveryGlyphOfTheFontPaintsAShapeOfItsOwn) {
  const std::string font = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-.:!/";
  std::set<std::vector<bool>> shapes;
  for (const char c : font) {
    SCOPED_TRACE(std::string(1, c));
    EXPECT_TRUE(engine::SignFontHas(c));
    const TextureImage image = PaintSign(std::string(1, c), style);
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width) * image.height * 4);
    const std::vector<bool> ink = Ink(image);
    EXPECT_GT(std::count(ink.begin(), ink.end(), true), 20);
    // Painted inside the padding, never cut off at the image's edge.
    const Box box = InkBox(image);
    EXPECT_GE(box.x0, style.padding);
    EXPECT_GE(box.y0, style.padding);
    // The box's right and bottom edges are inclusive, so the last column allowed is width -
    // padding - 1, hence the strict comparison.
    EXPECT_LT(box.x1, image.width - style.padding);
    EXPECT_LT(box.y1, image.height - style.padding);
    std::vector<bool> shape = ink;
    shape.push_back(image.width & 1);  // keeps same-looking shapes of other widths apart
    shapes.insert(shape);
  }
  // The set keeps equal shapes once, so two glyphs painted alike would leave fewer shapes than
  // characters.
  EXPECT_EQ(shapes.size(), font.size());
}

TEST_F(SignPainterTest, TheImageFitsTheTextAndItsPadding) {
  struct Case {
    std::string text;
    std::string longer;
  };
  for (const Case& c :
       std::vector<Case>{{"", "1"}, {"+1", "+10"}, {"+10 s", "+10 SEC"}, {"I", "II"}}) {
    SCOPED_TRACE(c.text);
    const TextureImage shorter = PaintSign(c.text, style), longer = PaintSign(c.longer, style);
    EXPECT_LT(shorter.width, longer.width);
    // The height depends on the style and not on the text, so signs of one style line up whatever
    // they say.
    EXPECT_EQ(shorter.height, longer.height);
    // The padding counts on both sides: with 6 the image is 12 pixels wider than the measured
    // text.
    EXPECT_EQ(shorter.width, engine::SignTextWidth(c.text, style.capHeight) + 2 * style.padding);
  }
  const TextureImage empty = PaintSign("", style);
  const std::vector<bool> ink = Ink(empty);
  EXPECT_EQ(std::count(ink.begin(), ink.end(), true), 0);
  EXPECT_GE(empty.width, 1);
  EXPECT_GE(empty.height, 1);
}

TEST_F(SignPainterTest, ACharacterTheFontLacksLeavesTheGapOfASpace) {
  for (const std::string odd : {"?", "\x7f", "\xc3\xa9", "\t"}) {
    SCOPED_TRACE(odd);
    EXPECT_FALSE(engine::SignFontHas(odd[0]));
    // The font works byte by byte, so a character of two UTF-8 bytes leaves two gaps. One space
    // per byte, not per visible character, makes the expected text.
    std::string spaces(odd.size(), ' ');
    const TextureImage withOdd = PaintSign("A" + odd + "1", style);
    const TextureImage withSpaces = PaintSign("A" + spaces + "1", style);
    EXPECT_EQ(withOdd.width, withSpaces.width);
    EXPECT_EQ(withOdd.rgba, withSpaces.rgba);
  }
}

TEST_F(SignPainterTest, LowerCaseLettersAreSmallCapitalsOnTheSameBaseline) {
  const Box capital = InkBox(PaintSign("S", style));
  const Box small = InkBox(PaintSign("s", style));
  // Image rows count downwards, so y1 is the foot of the letter; one pixel is allowed for
  // rounding. The heights are compared separately, because a small letter with the same foot must
  // start lower.
  EXPECT_NEAR(small.y1, capital.y1, 1);
  EXPECT_LT(small.Height(), capital.Height() * 0.8);
  EXPECT_GT(small.Height(), capital.Height() * 0.6);
}

TEST_F(SignPainterTest, InkOutlineAndBackgroundKeepTheirColours) {
  style.outlineWidth = 4;
  style.outline = {0, 1, 0, 1};
  const TextureImage image = PaintSign("I", style);
  const int centreX = image.width / 2, centreY = image.height / 2;
  const std::uint8_t* ink = At(image, centreX, centreY);
  EXPECT_EQ(ink[0], 255);
  // Colour parts from 0 to 1 become bytes by multiplying by 255: 0.8 gives 204, and the
  // background's blue of 0.2 gives 51.
  EXPECT_EQ(ink[1], 204);
  EXPECT_EQ(ink[2], 0);
  EXPECT_EQ(ink[3], 255);
  const std::uint8_t* corner = At(image, 0, 0);
  EXPECT_EQ(corner[0], 0);
  EXPECT_EQ(corner[2], 51);
  // Beside the stroke, inside the outline's reach: the outline's green.
  const int strokeHalf = static_cast<int>(style.strokeWidth * style.capHeight / 2);
  const std::uint8_t* rim = At(image, centreX + strokeHalf + 2, centreY);
  EXPECT_EQ(rim[0], 0);
  EXPECT_EQ(rim[1], 255);
}

TEST_F(SignPainterTest, OnATransparentBackgroundOnlyTheStrokesAreOpaque) {
  // The invisible background is white on purpose: if its colour were mixed into the edges, their
  // blue would rise above 0 and the check below would fail.
  style.background = {1, 1, 1, 0};
  const TextureImage image = PaintSign("+", style);
  EXPECT_EQ(At(image, 0, 0)[3], 0);
  EXPECT_EQ(At(image, image.width / 2, image.height / 2)[3], 255);
  // Antialiased edges keep the ink's colour, only less opaque.
  int partial = 0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    if (image.rgba[i + 3] > 0 && image.rgba[i + 3] < 255) {
      ++partial;
      EXPECT_EQ(image.rgba[i], 255);
      EXPECT_EQ(image.rgba[i + 2], 0);
    }
  // Without this the test would pass even if no edge pixel were partly opaque and the loop had
  // checked nothing.
  EXPECT_GT(partial, 0);
}

TEST_F(SignPainterTest, TheSameTextPaintsTheSamePixels) {
  // Painting depends only on the text and style, so equal requests give equal bytes and a painted
  // sign can be reused.
  EXPECT_EQ(PaintSign("+10 s", style).rgba, PaintSign("+10 s", style).rgba);
  EXPECT_NE(PaintSign("+10 s", style).rgba, PaintSign("+15 s", style).rgba);
}

}  // namespace
