/*
 * Checks how rich text markup is split into the visible text and a list of styled runs, and that
 * tags which don't form a valid pair stay visible as typed. A table of cases goes through
 * RichTextParser and StripRichText, a long input tests the parser with thousands of unclosed tags,
 * and the last test reads texts back through UISystem. The small helpers at the top build the
 * expected styles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

TextStyle Bold() {
  TextStyle s;
  s.bold = true;
  return s;
}
TextStyle Italic() {
  TextStyle s;
  s.italic = true;
  return s;
}
// The flag is set beside the colour because a style carries both, and runs are compared as whole
// styles.
TextStyle Colored(Color c, bool bold = false) {
  TextStyle s;
  s.hasColor = true;
  s.color = c;
  s.bold = bold;
  return s;
}
TextStyle Sized(int size) {
  TextStyle s;
  s.size = size;
  return s;
}

// Runs hold a start, an end and a style. The offsets are bytes into the plain text, not the
// markup, and the end is exclusive.
struct Case {
  const char* name;
  std::string markup;
  std::string plain;
  std::vector<TextRun> runs;
};

class RichTextCases : public testing::TestWithParam<Case> {};

TEST_P(RichTextCases, SplitsIntoVisibleTextAndRuns) {
  const Case& c = GetParam();
  RichTextParser parser;
  parser.Parse(c.markup);
  EXPECT_EQ(parser.Plain(), c.plain);
  EXPECT_EQ(parser.Runs(), c.runs);
  // The shortcut must agree with the parser, or a text could be reported differently from how it
  // is split.
  EXPECT_EQ(StripRichText(c.markup), c.plain);
}

const Color kRed{1, 0, 0, 1};
// Hex alpha 80 is 128 of 255, which is slightly more than a half, so 0.5 would not compare equal.
const Color kHalfGreen{0, 1, 0, 128.0f / 255.0f};

// Neighbouring text of equal style is one run, so the two red letters give {0, 2}. A closing tag
// pairs with the nearest open tag of its kind: in "<b>a<b>b</b>" the first <b> stays as text. In
// "<b><i>x</b></i>" the bold pair is taken and both italic tags stay visible. In the last case "·"
// takes two bytes, so the italic run starts at 9, and "ü" takes it to 11.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    testing::Values(
        Case{"Empty", "", "", {}}, Case{"NoTags", "Close in 4 s", "Close in 4 s", {{0, 12, {}}}},
        Case{"BoldWord",
             "Read our <b>privacy policy</b> now",
             "Read our privacy policy now",
             {{0, 9, {}}, {9, 23, Bold()}, {23, 27, {}}}},
        Case{"ColourWithAlphaAndUpperCaseHex",
             "<color=#00FF0080>go</color>!",
             "go!",
             {{0, 2, Colored(kHalfGreen)}, {2, 3, {}}}},
        Case{"NamedColourAndQuotes",
             "<color=\"red\">x</color><color=#F00>y</color>",
             "xy",
             {{0, 2, Colored(kRed)}}},
        Case{"Nested",
             "a<color=#FF0000>b<b>c</b></color><size=20><i>d</i></size>",
             "abcd",
             {{0, 1, {}},
              {1, 2, Colored(kRed)},
              {2, 3, Colored(kRed, true)},
              {3, 4,
               [] {
                 // Size and italic are combined by hand, as no helper sets both.
                 TextStyle s = Sized(20);
                 s.italic = true;
                 return s;
               }()}}},
        Case{"InnerSizeWins",
             "<size=10>a<size=30>b</size>c</size>",
             "abc",
             {{0, 1, Sized(10)}, {1, 2, Sized(30)}, {2, 3, Sized(10)}}},
        Case{"UnknownTagIsText", "<u>x</u>", "<u>x</u>", {{0, 8, {}}}},
        Case{"UnclosedTagIsText", "<b>bold forever", "<b>bold forever", {{0, 15, {}}}},
        Case{"StrayCloseIsText", "plain</b>", "plain</b>", {{0, 9, {}}}},
        Case{"CrossedTagStaysText", "<b><i>x</b></i>", "<i>x</i>", {{0, 4, Bold()}, {4, 8, {}}}},
        Case{"BadValuesAreText",
             "<color=#12345>a</color><size=0>b</size><size=big>c</size><b=1>d</b>",
             "<color=#12345>a</color><size=0>b</size><size=big>c</size><b=1>d</b>",
             {{0, 67, {}}}},
        Case{"LoneBracketsAndComparisons",
             "1 < 2 > 0 <<b>>x</b>",
             "1 < 2 > 0 <>x",
             {{0, 11, {}}, {11, 13, Bold()}}},
        Case{"ClosedAfterStrayOpenOfSameKind",
             "<b>a<b>b</b>",
             "<b>ab",
             {{0, 4, {}}, {4, 5, Bold()}}},
        Case{"EmptyPairLeavesNoRun", "<i></i>x", "x", {{0, 1, {}}}},
        Case{"Utf8Untouched", "AdMob · <i>ü</i>", "AdMob · ü", {{0, 9, {}}, {9, 11, Italic()}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(RichTextParserTest, LongMarkupOfManyTagsEnds) {
  std::string markup;
  // This leaves 6000 opening tags with no closing one, a heavy load for a parser that searches
  // ahead for each partner.
  for (int i = 0; i < 2000; ++i) markup += "<b><color=#FFFFFF><size=12>";
  markup += "x";
  RichTextParser parser;
  parser.Parse(markup);
  ASSERT_EQ(parser.Runs().size(), 1u);
  // Since no tag is closed, none is removed: the plain text is as long as the markup and forms a
  // single unstyled run.
  EXPECT_EQ(parser.Plain().size(), markup.size());
}

class RichTextReportTest : public ui_testing::UITest {};

TEST_F(RichTextReportTest, ReadOutTextsLeaveTagsOutUnlessRichTextIsOff) {
  GameObject& canvas = MakeCanvas("Canvas");
  MakeElement("PrivacyText", canvas, {960, 540}, {800, 200})
      .AddComponent<Text>("Read our <b>privacy policy</b>.");
  MakeElement("RawText", canvas, {960, 200}, {800, 200})
      .AddComponent<Text>("<b>as typed</b>")
      .RichText(false);
  // Texts come back in hierarchy order, so index 0 is the privacy text and index 1 the raw one.
  // With rich text off, the tags are part of what the player sees and must be reported.
  const auto texts = UISystem::Get().VisibleTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].second, "Read our privacy policy.");
  EXPECT_EQ(texts[1].second, "<b>as typed</b>");
}

}  // namespace
