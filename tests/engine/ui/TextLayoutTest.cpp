/*
 * Lays short strings out with a fake font whose metrics are simple fractions of the pixel size, so
 * that expected positions can be worked out by hand. A table row pairs an input with what Lay
 * should leave in the TextLayout, which is then read back through Glyphs, Lines and Caret; a
 * separate test reads the Runs. One TextLayout serves a whole table, so a row also fails if
 * something of the row before it is left over. Inputs with nothing to show must make Lay return
 * false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// A font whose glyphs are half as wide as their size ('W' as wide), lines 1.25 sizes tall with
// an ascent of one size, and "AV" kerned one pixel tighter.
class FixedMetrics final : public FontMetrics {
 public:
  float Advance(std::uint32_t cp, int px) override { return cp == 'W' ? px : px * 0.5f; }
  float Kerning(std::uint32_t l, std::uint32_t r, int) override {
    return l == 'A' && r == 'V' ? -1.0f : 0.0f;
  }
  float LineHeight(int px) override { return px * 1.25f; }
  float Ascent(int px) override { return static_cast<float>(px); }
};

// The part of a laid glyph that the table compares. The run index is left out here and checked in
// the test of runs.
struct GlyphAt {
  std::uint32_t codePoint;
  float x, baseline;
  // Compares floats exactly, which holds because the expected positions are whole pixels.
  bool operator==(const GlyphAt&) const = default;
};

std::vector<GlyphAt> GlyphsOf(const TextLayout& layout) {
  std::vector<GlyphAt> out;
  for (const LaidGlyph& g : layout.Glyphs()) out.push_back({g.codePoint, g.x, g.baseline});
  return out;
}

// Fields not set here keep their TextLayoutInput defaults; a test that needs another scale, wrap,
// rich or caret value changes the returned copy.
TextLayoutInput Input(const char* text, Rect area, TextAnchor alignment = TextAnchor::UpperLeft) {
  TextLayoutInput in;
  in.text = text;
  in.fontSize = 20;  // 20 px at scale 1: glyphs 10 px wide, lines 25 px tall
  in.area = area;
  in.alignment = alignment;
  return in;
}

struct Case {
  const char* name;
  TextLayoutInput input;
  std::vector<GlyphAt> glyphs;
  std::size_t lines;
};

TEST(TextLayoutTest, PlacesGlyphsForWrapAlignmentRunsAndUtf8) {
  // With wrapping off the line runs past the 25 px area and the space stays as a glyph. The
  // wrapped row with the same text has no glyph for the space it breaks at.
  auto wrapOff = Input("ab cd", {0, 0, 25, 100});
  wrapOff.wrap = false;
  auto plain = Input("<b>x</b>", {0, 0, 200, 100});
  plain.rich = false;
  auto scaled = Input("ab", {0, 0, 100, 100});
  scaled.scale = 2;
  // In a 25 px wide area two 10 px glyphs fit and a third would end at 30, so "abcde" breaks into
  // 2, 2 and 1. Baselines start at the ascent, 20, and go down 25 a line: 20, 45, 70. Lower right
  // puts "ab" at 100 - 20 = 80 and its baseline at 100 - 25 + 20 = 95. In "AVA" only the first
  // pair is kerned, so V stands at 10 - 1 = 9 and the last A at 19.
  const std::vector<Case> cases = {
      {"upper left", Input("Hi", {10, 20, 100, 50}), {{'H', 10, 40}, {'i', 20, 40}}, 1},
      {"wraps at the space",
       Input("ab cd", {0, 0, 25, 100}),
       {{'a', 0, 20}, {'b', 10, 20}, {'c', 0, 45}, {'d', 10, 45}},
       2},
      {"no wrap overflows",
       wrapOff,
       {{'a', 0, 20}, {'b', 10, 20}, {' ', 20, 20}, {'c', 30, 20}, {'d', 40, 20}},
       1},
      {"a long word breaks where it must",
       Input("abcde", {0, 0, 25, 100}),
       {{'a', 0, 20}, {'b', 10, 20}, {'c', 0, 45}, {'d', 10, 45}, {'e', 0, 70}},
       3},
      {"line break", Input("a\nb", {0, 0, 200, 100}), {{'a', 0, 20}, {'b', 0, 45}}, 2},
      // 20 px wide, 25 px tall in 100×100: top 37.5, baseline rounded from 57.5.
      {"middle centre",
       Input("ab", {0, 0, 100, 100}, TextAnchor::MiddleCenter),
       {{'a', 40, 58}, {'b', 50, 58}},
       1},
      {"lower right",
       Input("ab", {0, 0, 100, 100}, TextAnchor::LowerRight),
       {{'a', 80, 95}, {'b', 90, 95}},
       1},
      {"centred lines each centred",
       Input("W\nab", {0, 0, 100, 100}, TextAnchor::UpperCenter),
       {{'W', 40, 20}, {'a', 40, 45}, {'b', 50, 45}},
       2},
      // Bold strikes twice one pixel apart, so it advances one more; the size run is 40 px and
      // makes the line 50 px tall.
      {"rich runs",
       Input("a<b>b</b><size=40>c</size>", {0, 0, 200, 100}),
       {{'a', 0, 40}, {'b', 10, 40}, {'c', 21, 40}},
       1},
      {"markup shown as typed",
       plain,
       {{'<', 0, 20},
        {'b', 10, 20},
        {'>', 20, 20},
        {'x', 30, 20},
        {'<', 40, 20},
        {'/', 50, 20},
        {'b', 60, 20},
        {'>', 70, 20}},
       1},
      {"utf-8",
       Input("\xC3\xA9\xE2\x82\xAC!", {0, 0, 200, 100}),
       {{0xE9, 0, 20}, {0x20AC, 10, 20}, {'!', 20, 20}},
       1},
      {"kerning within a run",
       Input("AVA", {0, 0, 200, 100}),
       {{'A', 0, 20}, {'V', 9, 20}, {'A', 19, 20}},
       1},
      {"no kerning across runs",
       Input("A<i>V</i>", {0, 0, 200, 100}),
       {{'A', 0, 20}, {'V', 10, 20}},
       1},
      {"scaled", scaled, {{'a', 0, 40}, {'b', 20, 40}}, 1},
  };
  FixedMetrics metrics;
  TextLayout layout;
  for (const Case& c : cases) {
    // A failed layout ends the table here, since the checks below read its result.
    ASSERT_TRUE(layout.Lay(c.input, metrics)) << c.name;
    EXPECT_EQ(GlyphsOf(layout), c.glyphs) << c.name;
    EXPECT_EQ(layout.Lines().size(), c.lines) << c.name;
    // No row sets a caret, so none may be reported.
    EXPECT_FALSE(layout.Caret()) << c.name;
  }
}

// Three letters in three styles give three runs. The full red byte ff becomes a channel of 1, and
// only the bold run has an offset for its second strike.
TEST(TextLayoutTest, RunsCarryStyleSizeAndBoldOffset) {
  FixedMetrics metrics;
  TextLayout layout;
  ASSERT_TRUE(layout.Lay(
      Input("a<color=#ff0000><b>b</b></color><size=48>c</size>", {0, 0, 400, 100}), metrics));
  const auto& runs = layout.Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].px, 20);
  EXPECT_EQ(runs[0].boldOffset, 0);
  EXPECT_TRUE(runs[1].style.hasColor);
  EXPECT_EQ(runs[1].style.color.r, 1);
  EXPECT_EQ(runs[1].boldOffset, 1);
  EXPECT_EQ(runs[2].px, 48);
  EXPECT_EQ(runs[2].boldOffset, 0);
  // With one glyph to a run, the third glyph must point at the third run.
  EXPECT_EQ(layout.Glyphs()[2].run, 2);
}

// The caret index counts code points of the text, neither bytes nor glyphs. "\xC3\xA9x" with caret
// 1 stands after two bytes, at 5 + 10 = 15. In "a\nb" caret 3 is past the line break, which has no
// glyph, so beforeGlyph is 2, the number of glyphs.
TEST(TextLayoutTest, CaretStandsAtItsCodePoint) {
  struct CaretCase {
    const char* name;
    const char* text;
    int caret;
    Rect box;
    std::size_t beforeGlyph;
  };
  // Caret 2 px wide (at least), 90 % of the line's 25 px.
  const std::vector<CaretCase> cases = {
      {"before the first", "ab", 0, {5, 0, 2, 22.5f}, 0},
      {"between", "ab", 1, {15, 0, 2, 22.5f}, 1},
      {"at the end", "ab", 2, {25, 0, 2, 22.5f}, 2},
      {"after a multi-byte code point", "\xC3\xA9x", 1, {15, 0, 2, 22.5f}, 1},
      {"on the second line", "a\nb", 3, {15, 25, 2, 22.5f}, 2},
      {"in an empty field", "", 0, {5, 0, 2, 22.5f}, 0},
  };
  FixedMetrics metrics;
  TextLayout layout;
  for (const CaretCase& c : cases) {
    TextLayoutInput in = Input(c.text, {5, 0, 200, 100});
    in.rich = false;
    in.caret = c.caret;
    // Lay succeeds even for the empty text here, because a caret is asked for; without one the
    // same text returns false, as the last test shows.
    ASSERT_TRUE(layout.Lay(in, metrics)) << c.name;
    ASSERT_TRUE(layout.Caret()) << c.name;
    EXPECT_EQ(layout.Caret()->box, c.box) << c.name;
    EXPECT_EQ(layout.Caret()->beforeGlyph, c.beforeGlyph) << c.name;
  }
}

// Empty text, text that is only tags, and a size of 1 px at scale 1 are refused, and the refusal
// leaves no glyphs behind.
TEST(TextLayoutTest, NothingToLayOut) {
  FixedMetrics metrics;
  TextLayout layout;
  EXPECT_FALSE(layout.Lay(Input("", {0, 0, 100, 100}), metrics));
  EXPECT_FALSE(layout.Lay(Input("<b></b>", {0, 0, 100, 100}), metrics));  // tags only
  auto tiny = Input("ab", {0, 0, 100, 100});
  tiny.fontSize = 1;  // under two pixels
  EXPECT_FALSE(layout.Lay(tiny, metrics));
  EXPECT_TRUE(layout.Glyphs().empty());
}

}  // namespace
