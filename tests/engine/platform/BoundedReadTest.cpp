/*
 * Checks the chain that takes a stored file from disk to JSON with limits at each step.
 * ReadBoundedFile yields either the text or a problem with its reason; ParseBoundedJson then
 * applies a size limit and a depth limit before the text is parsed. The remaining tests cover what
 * happens to files that fail: KeepDamagedCopy moves them to a numbered name, and
 * ClearStaleTemporary frees the ".tmp" name beside a file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testing_support::AnythingAt;
using testing_support::BadFileCase;
using testing_support::IsRegularFile;
using testing_support::PlacedBadFile;

namespace {

class BoundedReadTest : public testing_support::EngineTest {};

// Whatever the kind, the file is refused with its reason, either by the reader or by the JSON
// bounds; nothing is read whole and nothing blocks.
class BadFileReadTest : public BoundedReadTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileReadTest, IsRefusedWithItsReason) {
  const std::string path = data.File("input.json");
  const PlacedBadFile bad(GetParam().kind, path);
  const BoundedRead file = ReadBoundedFile(path, kStoredFileLimit);
  // A kind the reader turns away brings its reason along. A kind it can read has no reason yet, so
  // its text goes to the parser, which fills in the same variable.
  std::string reason = file.reason;
  if (file.text)
    EXPECT_TRUE(ParseBoundedJson(*file.text, kStoredFileLimit, &reason).is_discarded());
  EXPECT_EQ(reason, GetParam().reason);
  // Something does stand at the path, so the refusal must not pass for an absent file.
  EXPECT_FALSE(file.Missing());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadFileReadTest, testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

TEST_F(BoundedReadTest, ReadsARegularFileUpToTheLimitAndThroughALink) {
  const std::string path = data.File("exact.json");
  ASSERT_TRUE(WriteFileAtomic(path, std::string(100, 'x')));
  // The limit is inclusive: 100 bytes pass a limit of 100 and fail a limit of 99.
  EXPECT_EQ(ReadBoundedFile(path, 100).text, std::string(100, 'x'));
  const BoundedRead over = ReadBoundedFile(path, 99);
  EXPECT_EQ(over.problem, FileProblem::TooLarge);
  EXPECT_EQ(over.reason, "larger than 99 bytes");
  EXPECT_FALSE(over.text);

  ASSERT_EQ(::symlink(path.c_str(), data.File("link.json").c_str()), 0);
  EXPECT_EQ(ReadBoundedFile(data.File("link.json"), 100).text, std::string(100, 'x'));
  ASSERT_TRUE(WriteFileAtomic(data.File("empty.json"), ""));
  // An empty file gives a text that is present and empty, whereas a refused file gives no text at
  // all.
  EXPECT_EQ(ReadBoundedFile(data.File("empty.json"), 100).text, "");
}

TEST_F(BoundedReadTest, MissingAndUnreadableFilesAreToldApart) {
  EXPECT_TRUE(ReadBoundedFile(data.File("absent.json"), 100).Missing());
  // The link exists but its target does not, which counts as missing just like a plain absent
  // name.
  ASSERT_EQ(::symlink("absent.json", data.File("dangling.json").c_str()), 0);
  EXPECT_TRUE(ReadBoundedFile(data.File("dangling.json"), 100).Missing());
  // A link that names itself can never be resolved. The system reports that differently from an
  // absent file, so it must come out as unreadable and not as missing.
  ASSERT_EQ(::symlink("loop.json", data.File("loop.json").c_str()), 0);
  const BoundedRead loop = ReadBoundedFile(data.File("loop.json"), 100);
  EXPECT_EQ(loop.problem, FileProblem::Unreadable);
  // Searching backwards from position 0 makes this a prefix test; the detail after the bracket is
  // left open.
  EXPECT_EQ(loop.reason.rfind("unreadable (", 0), 0u) << loop.reason;
}

struct DepthCase {
  const char* name;
  std::string text;
  bool within;  // of a limit of 3
};

class JsonDepthTest : public testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepthTest, CountsOnlyBracketsOutsideStrings) {
  EXPECT_EQ(JsonDepthWithin(GetParam().text, 3), GetParam().within);
}

// Depth is the number of brackets open at once, of either kind. OneOver opens { [ { [ and reaches
// 4, while the siblings close before the next one opens and stay at 3. In
// EscapedBackslashEndsTheString the quote after the two backslashes does end the string, so the
// outer bracket and the three after it count as 4. StrayClosersDoNotHideDepth needs a count that
// stops at zero: at minus 4, the four openers would only bring it back to 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDepthTest,
    testing::Values(DepthCase{"Flat", R"({"a": 1, "b": [1, 2]})", true},
                    DepthCase{"AtTheLimit", R"({"a": [{"b": 1}]})", true},
                    DepthCase{"OneOver", R"({"a": [{"b": []}]})", false},
                    DepthCase{"SiblingsDoNotAdd", "[[[]],[[]],[[]]]", true},
                    DepthCase{"BracketsInAString", R"({"a": "[[[[[[{{{{"})", true},
                    DepthCase{"EscapedQuoteKeepsTheString", R"({"a": "\"[[[[[["})", true},
                    DepthCase{"EscapedBackslashEndsTheString", R"(["\\", [[[]]]])", false},
                    DepthCase{"StrayClosersDoNotHideDepth", "]]]][[[[", false},
                    DepthCase{"UnterminatedString", R"(["[[[[)", true}),
    [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

TEST_F(BoundedReadTest, BoundedParseRefusesBeforeParsingAndNamesTheReason) {
  std::string reason;
  EXPECT_EQ(ParseBoundedJson(R"({"a": [1]})", 100, &reason),
            nlohmann::json::parse(R"({"a": [1]})"));
  // Blanks alone are not valid JSON either, so getting the size as the reason shows that the size
  // is checked first.
  EXPECT_TRUE(ParseBoundedJson(std::string(101, ' '), 100, &reason).is_discarded());
  EXPECT_EQ(reason, "larger than 100 bytes");
  // These 130 bytes are well under the size limit, so only the depth can refuse them: 65 levels
  // are one too many, and the 64 below still parse.
  EXPECT_TRUE(
      ParseBoundedJson(std::string(65, '[') + std::string(65, ']'), 1000, &reason).is_discarded());
  EXPECT_EQ(reason, "nested deeper than 64 levels");
  EXPECT_FALSE(ParseBoundedJson(std::string(64, '[') + std::string(64, ']'), 1000).is_discarded());
  EXPECT_TRUE(ParseBoundedJson("{not json", 100, &reason).is_discarded());
  EXPECT_EQ(reason, "not valid JSON");
  EXPECT_TRUE(ParseBoundedJson<nlohmann::ordered_json>("[", 100).is_discarded());
}

TEST_F(BoundedReadTest, DamagedCopiesAreNumberedAndNeverOverwritten) {
  const std::string path = data.File("record.json");
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  EXPECT_EQ(KeepDamagedCopy(path), path + ".damaged-1");
  // A name taken by anything, even a dangling link, is skipped.
  ASSERT_EQ(::symlink("nowhere", (path + ".damaged-2").c_str()), 0);
  // The first call moved the file away instead of copying it, so its name is free for a directory,
  // which is set aside in the same way.
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  EXPECT_EQ(KeepDamagedCopy(path), path + ".damaged-3");
  EXPECT_EQ(ReadFile(path + ".damaged-1"), "first");
  EXPECT_FALSE(AnythingAt(path));
  EXPECT_EQ(KeepDamagedCopy(path), "");  // nothing left to move
}

TEST_F(BoundedReadTest, StaleTemporaryFileIsRemovedAndADirectoryMovedAside) {
  const std::string path = data.File("record.json");
  ASSERT_TRUE(WriteFileAtomic(path + ".tmp", "half a save"));
  // A plain leftover is simply deleted, and without a warning, because an interrupted save is an
  // expected event.
  ClearStaleTemporary(path);
  EXPECT_FALSE(AnythingAt(path + ".tmp"));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);

  ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
  ASSERT_TRUE(WriteFileAtomic(path + ".tmp/inside", "x"));
  // A directory may hold something worth keeping, so it is moved aside with its contents and
  // reported once. The save below then finds the ".tmp" name free.
  ClearStaleTemporary(path);
  EXPECT_FALSE(AnythingAt(path + ".tmp"));
  EXPECT_EQ(ReadFile(path + ".tmp.damaged-1/inside"), "x");
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  EXPECT_TRUE(WriteFileAtomic(path, "whole"));

  log.Clear();
  ClearStaleTemporary(path);  // nothing there: nothing said
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
