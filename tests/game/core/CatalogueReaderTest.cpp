// The one error policy of the catalogue reader: a usable value is read, a missing one keeps the
// default quietly, and a wrong one keeps the default with one warning naming the file and key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/CatalogueReader.h"
#include "packages/racing/RaceTypes.h"
#include "tests/game/core/CatalogueFixture.h"

namespace {

using catalogue::CatalogueEntry;
using catalogue::CatalogueList;
using catalogue::NumberText;

// One entry, the function that reads a value from it, and the text that value must have
// afterwards. Showing results as text lets numbers, colours, flags and names share one table.
struct ValueCase {
  const char* name;
  const char* entry;
  // Reads one value from the entry into a default and shows what it holds afterwards.
  std::function<std::string(const CatalogueEntry&)> read;
  std::string value;
  std::string warning;  // the one warning expected, or empty for none
};

// The variable holds the default before the call, and Number writes to it only when the value is
// usable. The default 1 lies within the bounds 0 to 10 and is no valid value used in the table, so
// a kept default cannot be mistaken for a read one.
std::string FloatFrom(const CatalogueEntry& e) {
  float v = 1;
  e.Number("v", v, 0.0f, 10.0f);
  return NumberText(v);
}
// The int form of the same call: a number with a fraction is refused, not rounded, so 2.5 leaves
// 3.
std::string IntFrom(const CatalogueEntry& e) {
  int n = 3;
  e.Number("n", n, 1, 20);
  return std::to_string(n);
}
std::string TextFrom(const CatalogueEntry& e) {
  std::string s = "d";
  e.Text("s", s);
  return s;
}
// Alpha is shown as well, to prove that Colour does not take a fourth number from the file: [0, 1,
// 0, 0.5] still gives an alpha of 1.
std::string ColourFrom(const CatalogueEntry& e) {
  engine::Color c{0.5f, 0.25f, 1, 1};
  e.Colour("c", c);
  return NumberText(c.r) + " " + NumberText(c.g) + " " + NumberText(c.b) + " " + NumberText(c.a);
}
// The default alpha is 0.75 and not 1, which tells two outcomes apart: a colour of three numbers
// is read and becomes opaque, while a refused one keeps 0.75.
std::string ColourWithAlphaFrom(const CatalogueEntry& e) {
  engine::Color c{0.5f, 0.25f, 1, 0.75f};
  e.ColourWithAlpha("c", c);
  return NumberText(c.r) + " " + NumberText(c.g) + " " + NumberText(c.b) + " " + NumberText(c.a);
}
// The three components differ so that a partial read would show. A vector is taken whole or not at
// all: [0, 11, 0] leaves 1 2 3, not 0 2 0.
std::string VectorFrom(const CatalogueEntry& e) {
  engine::Vec3 v{1, 2, 3};
  e.Vector("p", v, -10.0f, 10.0f);
  return NumberText(v.x) + " " + NumberText(v.y) + " " + NumberText(v.z);
}
// The default is true, so only a false that was really read changes the result. The number 0 does
// not count as false.
std::string FlagFrom(const CatalogueEntry& e) {
  bool on = true;
  e.Flag("f", on);
  return on ? "true" : "false";
}
std::string RaceTypeFrom(const CatalogueEntry& e) {
  namespace racing = packages::racing;
  racing::RaceType t = racing::RaceType::Circuit;
  // The first function turns text into a value, the second turns the default back into text for
  // the warning. The match is exact, so "circuit" in small letters is refused.
  e.Name("t", t, racing::RaceTypeFromName, racing::RaceTypeName);
  return std::string(racing::RaceTypeName(t));
}
// Reads "v" through a nested block. When the block is missing or is no object, Block still gives
// an entry that can be read from, and reading it keeps the default. Only the second case warns,
// and a bad value inside is named by its path, as b.v.
std::string BlockFrom(const CatalogueEntry& e) {
  return FloatFrom(e.Block("b"));
}

// Must stay above the table: objects in one file are initialised from top to bottom, and the
// table's warnings are built from this string.
const std::string kAt = "catalogue/test.json: items[0].";

// Missing and wrong are kept apart: a key that is absent is quiet, while null counts as a wrong
// value and warns. The bounds belong to the range, so 10 is read and 12 is not. A whole number may
// be written as 4.0. The value 1e300 fits a double but not a float, and must be refused as out of
// range instead of becoming infinite.
const ValueCase kValueCases[] = {
    {"NumberInRange", R"({"v": 2.5})", FloatFrom, "2.5", ""},
    {"NumberAtItsBound", R"({"v": 10})", FloatFrom, "10", ""},
    {"NumberMissing", R"({})", FloatFrom, "1", ""},
    {"NumberOutOfRange", R"({"v": 12})", FloatFrom, "1",
     kAt + "v is not a number from 0 to 10; using 1"},
    {"NumberAsText", R"({"v": "fast"})", FloatFrom, "1",
     kAt + "v is not a number from 0 to 10; using 1"},
    {"NumberTooLargeForAFloat", R"({"v": 1e300})", FloatFrom, "1",
     kAt + "v is not a number from 0 to 10; using 1"},
    {"WholeNumber", R"({"n": 4})", IntFrom, "4", ""},
    {"WholeNumberWrittenWithAPoint", R"({"n": 4.0})", IntFrom, "4", ""},
    {"WholeNumberWithAFraction", R"({"n": 2.5})", IntFrom, "3",
     kAt + "n is not a whole number from 1 to 20; using 3"},
    {"WholeNumberBelowRange", R"({"n": 0})", IntFrom, "3",
     kAt + "n is not a whole number from 1 to 20; using 3"},
    {"WholeNumberAsNull", R"({"n": null})", IntFrom, "3",
     kAt + "n is not a whole number from 1 to 20; using 3"},
    {"Text", R"({"s": "Grüße"})", TextFrom, "Grüße", ""},
    {"EmptyText", R"({"s": ""})", TextFrom, "", ""},
    {"TextAsNumber", R"({"s": 5})", TextFrom, "d", kAt + "s is not a string; using \"d\""},
    {"Colour", R"({"c": [0.1, 0.2, 0.3]})", ColourFrom, "0.1 0.2 0.3 1", ""},
    {"ColourWithAlphaIgnored", R"({"c": [0, 1, 0, 0.5]})", ColourFrom, "0 1 0 1", ""},
    {"ColourChannelAboveOne", R"({"c": [0.1, 2, 0.3]})", ColourFrom, "0.5 0.25 1 1",
     kAt + "c is not three numbers from 0 to 1; using [0.5, 0.25, 1]"},
    {"ColourTooShort", R"({"c": [0.1, 0.2]})", ColourFrom, "0.5 0.25 1 1",
     kAt + "c is not three numbers from 0 to 1; using [0.5, 0.25, 1]"},
    {"ColourAsName", R"({"c": "red"})", ColourFrom, "0.5 0.25 1 1",
     kAt + "c is not three numbers from 0 to 1; using [0.5, 0.25, 1]"},
    {"ColourWithAlpha", R"({"c": [0, 1, 0, 0.5]})", ColourWithAlphaFrom, "0 1 0 0.5", ""},
    {"ColourWithoutAlphaIsOpaque", R"({"c": [0.1, 0.2, 0.3]})", ColourWithAlphaFrom,
     "0.1 0.2 0.3 1", ""},
    {"ColourOfFiveNumbers", R"({"c": [0, 0, 0, 0, 0]})", ColourWithAlphaFrom, "0.5 0.25 1 0.75",
     kAt + "c is not three or four numbers from 0 to 1; using [0.5, 0.25, 1, 0.75]"},
    {"AlphaAboveOne", R"({"c": [0, 0, 0, 2]})", ColourWithAlphaFrom, "0.5 0.25 1 0.75",
     kAt + "c is not three or four numbers from 0 to 1; using [0.5, 0.25, 1, 0.75]"},
    {"Vector", R"({"p": [-10, 0.5, 10]})", VectorFrom, "-10 0.5 10", ""},
    {"VectorOutOfRange", R"({"p": [0, 11, 0]})", VectorFrom, "1 2 3",
     kAt + "p is not three numbers from -10 to 10; using [1, 2, 3]"},
    {"VectorOfTwoNumbers", R"({"p": [0, 1]})", VectorFrom, "1 2 3",
     kAt + "p is not three numbers from -10 to 10; using [1, 2, 3]"},
    {"VectorWithText", R"({"p": [0, "up", 0]})", VectorFrom, "1 2 3",
     kAt + "p is not three numbers from -10 to 10; using [1, 2, 3]"},
    {"Flag", R"({"f": false})", FlagFrom, "false", ""},
    {"FlagAsNumber", R"({"f": 0})", FlagFrom, "true", kAt + "f is not true or false; using true"},
    {"KnownName", R"({"t": "Elimination"})", RaceTypeFrom, "Elimination", ""},
    {"UnknownName", R"({"t": "Sprint"})", RaceTypeFrom, "Circuit",
     kAt + "t is not one of the known names; using \"Circuit\""},
    {"NameInOtherCase", R"({"t": "circuit"})", RaceTypeFrom, "Circuit",
     kAt + "t is not one of the known names; using \"Circuit\""},
    {"BlockValue", R"({"b": {"v": 4}})", BlockFrom, "4", ""},
    {"BlockMissing", R"({})", BlockFrom, "1", ""},
    {"BlockValueNamedByItsPath", R"({"b": {"v": -1}})", BlockFrom, "1",
     kAt + "b.v is not a number from 0 to 10; using 1"},
    {"BlockThatIsNoObject", R"({"b": [4]})", BlockFrom, "1",
     kAt + "b is not an object; using its defaults"},
};

class CatalogueValueTest : public CatalogueTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(CatalogueValueTest, KeepsTheDefaultWithOneWarningNamingFileAndKey) {
  const ValueCase& c = GetParam();
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  // The row's entry is made the only item of the list, which is why the expected warnings speak of
  // items[0].
  ASSERT_TRUE(list.Parse(std::string(R"({"items": [)") + c.entry + "]}"));
  ASSERT_EQ(list.Size(), 1u);
  const CatalogueEntry entry = list.Entry(0);
  ASSERT_TRUE(entry.Present());
  // Warnings are raised while the value is read, so this must come before the log is compared.
  EXPECT_EQ(c.read(entry), c.value);
  const std::vector<std::string> expected =
      c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning};
  // The whole list is compared, so a second warning for the same value fails too.
  EXPECT_EQ(Warnings(), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CatalogueValueTest, testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole file text that gives no list, with the single warning it must cause.
struct ListCase {
  const char* name;
  std::string text;
  std::string warning;
};

// The last text is valid JSON and is refused for its depth alone: 64 brackets inside the outer
// object, the list and the entry make 67 levels, above the limit of 64. An empty text counts as
// invalid JSON, and a top-level array as a file without the list.
const ListCase kListCases[] = {
    {"NotJson", "{\"items\": [", "catalogue/test.json is not valid JSON; using the built-in items"},
    {"Empty", "", "catalogue/test.json is not valid JSON; using the built-in items"},
    {"NoList", R"({"things": []})",
     "catalogue/test.json has no \"items\" list; using the built-in items"},
    {"ListOfWrongType", R"({"items": 3})",
     "catalogue/test.json has no \"items\" list; using the built-in items"},
    {"TopLevelArray", "[]", "catalogue/test.json has no \"items\" list; using the built-in items"},
    {"TooDeep", R"({"items": [{"x": )" + std::string(64, '[') + std::string(64, ']') + "}]}",
     "catalogue/test.json is nested deeper than 64 levels; using the built-in items"},
};

class CatalogueListTest : public CatalogueTest, public testing::WithParamInterface<ListCase> {};

// After a failed Parse the list is empty, so a loop over Size reads nothing. The caller learns
// from the false result that it must use its built-in items.
TEST_P(CatalogueListTest, WithoutAListGivesOneWarningAndNothingToRead) {
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  EXPECT_FALSE(list.Parse(GetParam().text));
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_EQ(Warnings(), std::vector<std::string>{GetParam().warning});
}

INSTANTIATE_TEST_SUITE_P(Texts, CatalogueListTest, testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The 7 keeps its place in the list, so the object after it is still items[1]. Reading from an
// entry that is not present is allowed and leaves the default.
TEST_F(CatalogueTest, AnEntryThatIsNoObjectIsNotPresentAndReadsNothing) {
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  ASSERT_TRUE(list.Parse(R"({"items": [7, {"v": 2}]})"));
  ASSERT_EQ(list.Size(), 2u);
  EXPECT_FALSE(list.Entry(0).Present());
  EXPECT_EQ(FloatFrom(list.Entry(0)), "1");
  EXPECT_EQ(FloatFrom(list.Entry(1)), "2");
  EXPECT_EQ(list.Entry(1).Where(), "items[1]");
  EXPECT_TRUE(Warnings().empty());  // the catalogue words it: skipped or defaulted
}

// An object next to the list is reached by its key, so its paths begin with "extra" and carry no
// index. The list itself may be empty and Parse still succeeds.
TEST_F(CatalogueTest, AnObjectBesideTheListIsReadLikeAnEntry) {
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  ASSERT_TRUE(list.Parse(R"({"items": [], "extra": {"v": 4, "b": {"v": 11}}, "odd": 3})"));
  const CatalogueEntry extra = list.Block("extra");
  EXPECT_TRUE(extra.Present());
  EXPECT_EQ(FloatFrom(extra), "4");
  // The inner v of 11 is above FloatFrom's limit of 10, so the default 1 comes back with the first
  // of the two warnings below.
  EXPECT_EQ(BlockFrom(extra), "1");
  EXPECT_FALSE(list.Block("missing").Present());
  // Asking for the block is enough to raise the warning for a value that is no object. The missing
  // one above stays quiet.
  EXPECT_FALSE(list.Block("odd").Present());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "catalogue/test.json: extra.b.v is not a number from 0 to 10; using 1",
                            "catalogue/test.json: odd is not an object; using its defaults"}));
}

// Items gives one entry for each element, including the 5 that is no object, so places in the
// result match places in the JSON. That keeps the third part's warning at parts[2].
TEST_F(CatalogueTest, TheItemsOfAListInsideAnEntryAreReadLikeEntries) {
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  ASSERT_TRUE(list.Parse(R"({"items": [{"parts": [{"v": 2}, 5, {"v": 11}], "odd": 3}]})"));
  const CatalogueEntry entry = list.Entry(0);
  const std::vector<CatalogueEntry> parts = entry.Items("parts");
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(FloatFrom(parts[0]), "2");
  EXPECT_FALSE(parts[1].Present());
  EXPECT_EQ(parts[1].Where(), "items[0].parts[1]");
  EXPECT_EQ(FloatFrom(parts[2]), "1");
  // Both give an empty list, but only "odd", which is there with the wrong type, leaves a warning.
  EXPECT_TRUE(entry.Items("missing").empty());
  EXPECT_TRUE(entry.Items("odd").empty());
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "catalogue/test.json: items[0].parts[2].v is not a number from 0 to 10; using 1",
                "catalogue/test.json: items[0].odd is not a list; using none"}));
}

// The other side of the depth limit: 60 brackets inside the outer object, the list and the entry
// make 63 levels, which is still within 64.
TEST_F(CatalogueTest, ShallowNestingIsRead) {
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  ASSERT_TRUE(list.Parse(R"({"items": [{"v": 5, "x": )" + std::string(60, '[') +
                         std::string(60, ']') + "}]}"));
  EXPECT_EQ(FloatFrom(list.Entry(0)), "5");
  EXPECT_TRUE(Warnings().empty());
}

// Load is the path through the file, where the tests above use Parse on text. The file is written
// to the fixture's temporary assets folder, so the shipped catalogue plays no part.
TEST_F(CatalogueTest, AFileIsReadFromTheAssetsFolder) {
  Write("test.json", R"({"items": [{"v": 3}]})");
  CatalogueList list("catalogue/test.json", "items", "the built-in items");
  ASSERT_TRUE(list.Load());
  EXPECT_EQ(FloatFrom(list.Entry(0)), "3");

  CatalogueList missing("catalogue/other.json", "items", "the built-in items");
  EXPECT_FALSE(missing.Load());
  // Only the missing file warns, so the first load was quiet. This warning gives the full path in
  // the assets folder, unlike those about the contents, which give the short catalogue name.
  EXPECT_EQ(Warnings(), std::vector<std::string>{assets.File("catalogue/other.json") +
                                                 " is missing; using the built-in items"});
}

}  // namespace
