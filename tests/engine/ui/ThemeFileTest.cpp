/*
 * Writes small theme files into a temporary assets folder and checks both the Theme that LoadTheme
 * returns and the lines it logs. Good values replace defaults one at a time, a wrong value costs a
 * warning and keeps its default, and a damaged or unreadable file gives the whole default theme.
 * The parameterised suites run one test body over a table of bad inputs. One test goes through
 * CurrentTheme instead, which finds its file by the process-wide assets path, so the fixture saves
 * that path and puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ThemeFile.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using engine::LogLevel;
using engine::ui::Theme;

class ThemeFileTest : public testing_support::EngineTest {
 protected:
  // The path is only remembered here, not changed: LoadTheme is given its folder directly. The
  // font file holds plain text, which is enough for a theme that names it to load without a
  // warning.
  ThemeFileTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::MakeDirectories(assets.File("ui"));
    engine::MakeDirectories(assets.File("fonts"));
    engine::WriteFileAtomic(assets.File("fonts/Other.ttf"), "a font");
  }
  // The assets path outlives the fixture, so a test that changed it must not leave it pointing at
  // the temporary folder.
  ~ThemeFileTest() override { engine::Application::AssetsPath(previousAssets); }

  std::string ThemePath() const { return assets.File("ui/theme.json"); }
  // Replaces any earlier theme file of the same test, then loads from the folder without going
  // through CurrentTheme.
  Theme Read(const std::string& text) {
    engine::WriteFileAtomic(ThemePath(), text);
    return engine::ui::LoadTheme(assets.Path());
  }
  int Warnings() const { return log.CountLevel(LogLevel::Warning); }
  // An empty log gives an empty string, because back() on an empty container is undefined.
  std::string LastLine() const { return log.Lines().empty() ? "" : log.Lines().back().text; }

  testing_support::TempFolder assets;
  std::string previousAssets;
};

// Reads from the assets path that was in force before the test, not from the temporary folder.
TEST_F(ThemeFileTest, ShippedThemeIsTheBuiltInLook) {
  // Every screen was laid out with the defaults: the shipped file must not change a pixel.
  const Theme shipped = engine::ui::LoadTheme(previousAssets);
  EXPECT_TRUE(shipped == Theme{});
  EXPECT_EQ(Warnings(), 0);
  // A missing file is reported at Log level and also gives the defaults, so no such line means
  // that the file was really found.
  EXPECT_EQ(log.CountLevel(LogLevel::Log), 0) << LastLine();
}

TEST_F(ThemeFileTest, ValuesInTheFileReplaceTheDefaultsAndTheRestStay) {
  const Theme theme = Read(R"({"palette": {"panel": [0.5, 0.25, 0, 0.75], "rim": [1, 0, 0]},
                               "sizes": {"caption": 50, "rimWidth": 0},
                               "font": "fonts/Other.ttf"})");
  EXPECT_EQ(Warnings(), 0) << LastLine();
  EXPECT_EQ(theme.palette.panel, (Color{0.5f, 0.25f, 0, 0.75f}));
  EXPECT_EQ(theme.palette.rim, (Color{1, 0, 0, 1}));  // no alpha: opaque
  EXPECT_EQ(theme.sizes.caption, 50);
  EXPECT_EQ(theme.sizes.rimWidth, 0);
  EXPECT_EQ(theme.font, "fonts/Other.ttf");
  // Starting from the defaults and changing just the five values the file names, the comparison
  // also catches a value that changed without being named.
  Theme expected;
  expected.palette.panel = theme.palette.panel;
  expected.palette.rim = theme.palette.rim;
  expected.sizes.caption = 50;
  expected.sizes.rimWidth = 0;
  expected.font = "fonts/Other.ttf";
  EXPECT_TRUE(theme == expected);
}

// Two wrong values, a colour given as text and a size of 0, give two warnings, while the good
// button colour between them is still taken.
TEST_F(ThemeFileTest, AWrongValueBesideGoodOnesCostsOnlyItself) {
  const Theme theme =
      Read(R"({"palette": {"panel": "navy", "button": [0, 1, 0, 1]}, "sizes": {"caption": 0}})");
  EXPECT_EQ(Warnings(), 2);
  EXPECT_EQ(theme.palette.panel, Theme{}.palette.panel);
  EXPECT_EQ(theme.palette.button, (Color{0, 1, 0, 1}));
  EXPECT_EQ(theme.sizes.caption, Theme{}.sizes.caption);
}

// Having no theme file is a normal state, so it is told once at Log level, with the path that was
// looked for.
TEST_F(ThemeFileTest, MissingFileIsTheBuiltInThemeWithoutAWarning) {
  const Theme theme = engine::ui::LoadTheme(assets.Path());
  EXPECT_TRUE(theme == Theme{});
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(log.CountLevel(LogLevel::Log), 1);
  EXPECT_NE(LastLine().find(ThemePath()), std::string::npos) << LastLine();
}

// The result of Read is dropped; the call only puts the file in place. The assets path has to be
// set before the first CurrentTheme, since that call fixes the theme.
TEST_F(ThemeFileTest, TheRunningEngineReadsTheAssetsFolderOnce) {
  Read(R"({"palette": {"text": [0, 0, 1, 1]}})");
  engine::Application::AssetsPath(assets.Path());
  EXPECT_EQ(engine::ui::CurrentTheme().palette.text, (Color{0, 0, 1, 1}));
  // The file now says red. Blue coming back shows that the file is not read again, and the equal
  // addresses below show that callers share one object.
  engine::WriteFileAtomic(ThemePath(), R"({"palette": {"text": [1, 0, 0, 1]}})");
  EXPECT_EQ(engine::ui::CurrentTheme().palette.text, (Color{0, 0, 1, 1}));
  EXPECT_EQ(&engine::ui::CurrentTheme(), &engine::ui::CurrentTheme());
}

// One row of the table: a file text with a single fault and the key that the warning must name.
struct WrongValue {
  const char* name;
  const char* text;
  const char* key;  // as the warning names it
};

class WrongThemeValueTest : public ThemeFileTest, public testing::WithParamInterface<WrongValue> {};

TEST_P(WrongThemeValueTest, OneWarningNamesTheFileAndTheKeyAndTheDefaultStays) {
  const Theme theme = Read(GetParam().text);
  EXPECT_TRUE(theme == Theme{});
  // Fatal, because the checks below take the last log line to be that one warning.
  ASSERT_EQ(Warnings(), 1);
  EXPECT_NE(LastLine().find(ThemePath()), std::string::npos) << LastLine();
  // The quotes are part of the search, so a row that expects 'palette' is not satisfied by a
  // warning about 'palette.panel'.
  EXPECT_NE(LastLine().find(std::string("'") + GetParam().key + "'"), std::string::npos)
      << LastLine();
}

// Each text is well-formed JSON with one fault, so the whole theme must equal the default.
// Channels run from 0 to 1, which rules out 255 and -0.1. Font sizes must be whole numbers above 0
// and below some upper bound, and a number written as text is not converted. Unknown keys are
// reported too, even when their section is empty.
const WrongValue kWrongValues[] = {
    {"ColourIsAName", R"({"palette": {"panel": "navy"}})", "palette.panel"},
    {"ColourOfTwoNumbers", R"({"palette": {"panel": [0.1, 0.2]}})", "palette.panel"},
    {"ColourOfFiveNumbers", R"({"palette": {"dim": [0, 0, 0, 0.5, 1]}})", "palette.dim"},
    {"ChannelAboveOne", R"({"palette": {"button": [255, 160, 26]}})", "palette.button"},
    {"NegativeChannel", R"({"palette": {"hudPanel": [0, -0.1, 0, 1]}})", "palette.hudPanel"},
    {"ChannelIsText", R"({"palette": {"text": [1, "1", 1]}})", "palette.text"},
    {"UnknownColour", R"({"palette": {"pannel": [0, 0, 0]}})", "palette.pannel"},
    {"PaletteIsAList", R"({"palette": [[0, 0, 0]]})", "palette"},
    {"FontSizeZero", R"({"sizes": {"caption": 0}})", "sizes.caption"},
    {"FontSizeFraction", R"({"sizes": {"hudCaption": 44.5}})", "sizes.hudCaption"},
    {"FontSizeHuge", R"({"sizes": {"screenTitle": 100000}})", "sizes.screenTitle"},
    {"FontSizeIsText", R"({"sizes": {"adCaption": "36"}})", "sizes.adCaption"},
    {"NegativeRim", R"({"sizes": {"rimWidth": -6}})", "sizes.rimWidth"},
    {"RimIsText", R"({"sizes": {"rimWidth": "wide"}})", "sizes.rimWidth"},
    {"UnknownSize", R"({"sizes": {"title": 84}})", "sizes.title"},
    {"SizesIsANumber", R"({"sizes": 40})", "sizes"},
    {"FontOutsideTheAssets", R"({"font": "../fonts/UI.ttf"})", "font"},
    {"FontAbsolute", R"({"font": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})", "font"},
    {"FontNotThere", R"({"font": "fonts/Missing.ttf"})", "font"},
    {"FontIsANumber", R"({"font": 12})", "font"},
    {"UnknownSection", R"({"colours": {}})", "colours"},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, WrongThemeValueTest, testing::ValuesIn(kWrongValues),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedText {
  const char* name;
  const char* text;
};

class DamagedThemeTextTest : public ThemeFileTest,
                             public testing::WithParamInterface<DamagedText> {};

// When the text as a whole cannot be used there is no key to name, so the warning gives the path
// and says that the default theme is used.
TEST_P(DamagedThemeTextTest, OneWarningAndTheWholeBuiltInTheme) {
  const Theme theme = Read(GetParam().text);
  EXPECT_TRUE(theme == Theme{});
  ASSERT_EQ(Warnings(), 1);
  EXPECT_NE(LastLine().find(ThemePath() + " is "), std::string::npos) << LastLine();
  EXPECT_NE(LastLine().find("using the default theme"), std::string::npos) << LastLine();
}

// The last two rows are valid JSON, but their top level is not an object.
const DamagedText kDamagedTexts[] = {
    {"Truncated", R"({"palette": {"panel": [0, 0,)"},
    {"Empty", ""},
    {"AList", R"([{"palette": {}}])"},
    {"AString", R"("theme")"},
};

INSTANTIATE_TEST_SUITE_P(Texts, DamagedThemeTextTest, testing::ValuesIn(kDamagedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

class BadThemeFileTest : public ThemeFileTest,
                         public testing::WithParamInterface<testing_support::BadFileCase> {};

TEST_P(BadThemeFileTest, OneWarningAndTheBuiltInThemeWithoutBlocking) {
  // Puts the bad file where the theme is expected and stays alive through the load. Read would not
  // do here, as it writes its own text to the same path.
  const testing_support::PlacedBadFile bad(GetParam().kind, ThemePath());
  const Theme theme = engine::ui::LoadTheme(assets.Path());
  EXPECT_TRUE(theme == Theme{});
  ASSERT_EQ(Warnings(), 1);
  EXPECT_NE(LastLine().find("UI theme: " + ThemePath() + " is "), std::string::npos) << LastLine();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadThemeFileTest, testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

}  // namespace
