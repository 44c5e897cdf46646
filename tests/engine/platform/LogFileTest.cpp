// The development log's file: what it holds, how the old files move along at a start and past
// the size limit, and what it does with hostile things under its name or an unwritable folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/LogFile.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testing_support::AnythingAt;
using testing_support::BadFileCase;
using testing_support::IsRegularFile;
using testing_support::PlacedBadFile;

namespace {

class LogFileTest : public testing_support::EngineTest {
 protected:
  std::string Name(int kept = 0) const {
    const std::string base = data.File(std::string(LogFile::kFileName));
    return kept ? base + "." + std::to_string(kept) : base;
  }
  std::string Text(int kept = 0) const { return ReadFile(Name(kept)).value_or("(missing)"); }
  // One start of the game that logs a single line.
  void RunOnce(const std::string& line) {
    LogFile file;
    ASSERT_TRUE(file.Open(data.Path()));
    Debug::Log(line);
  }
};

TEST_F(LogFileTest, HoldsEveryLineWithItsPrefixIncludingThoseBeforeOpen) {
  LogFile file;
  Debug::Log("before the folder is known");
  ASSERT_TRUE(file.Open(data.Path()));
  Debug::Log("Trigger");
  Debug::LogWarning("Endless settings: 'allowedHits' is not a number; using the default");
  Debug::LogError("something broke");
  EXPECT_EQ(file.Path(), Name());
  EXPECT_EQ(Text(),
            "before the folder is known\n"
            "Trigger\n"
            "warning: Endless settings: 'allowedHits' is not a number; using the default\n"
            "error: something broke\n");
  // The sink before it still sees every line.
  EXPECT_TRUE(log.Contains("Trigger"));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(LogFileTest, EachStartMovesTheOldFilesAlongAndDropsTheOldest) {
  for (int run = 1; run <= LogFile::kKeptFiles + 2; ++run) RunOnce("run " + std::to_string(run));
  const int last = LogFile::kKeptFiles + 2;
  EXPECT_EQ(Text(), "run " + std::to_string(last) + "\n");
  for (int kept = 1; kept <= LogFile::kKeptFiles; ++kept)
    EXPECT_EQ(Text(kept), "run " + std::to_string(last - kept) + "\n") << kept;
  EXPECT_FALSE(AnythingAt(Name(LogFile::kKeptFiles + 1)));
}

TEST_F(LogFileTest, AFileGrownPastItsLimitMovesAlongWhileTheGameRuns) {
  LogFile file;
  ASSERT_TRUE(file.Open(data.Path(), 100));
  const std::string line(29, 'x');  // 30 bytes with its newline
  for (int i = 0; i < 10; ++i) Debug::Log(line);
  // 3 lines fill a file; the tenth line starts the fourth, and only three old files are kept.
  EXPECT_EQ(Text(), line + "\n");
  for (int kept = 1; kept <= LogFile::kKeptFiles; ++kept)
    EXPECT_EQ(Text(kept), line + "\n" + line + "\n" + line + "\n") << kept;
  EXPECT_FALSE(AnythingAt(Name(LogFile::kKeptFiles + 1)));
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheFileLeavesTheLogGoingWithoutIt) {
  const std::string notAFolder = data.File("plain");
  ASSERT_TRUE(WriteFileAtomic(notAFolder, "a file where the folder should be"));
  LogFile file;
  EXPECT_FALSE(file.Open(notAFolder));
  EXPECT_TRUE(file.Path().empty());
  Debug::Log("still logged");
  EXPECT_TRUE(log.Contains("still logged"));
}

class LogFileBadNameTest : public LogFileTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(LogFileBadNameTest, IsMovedAlongAndAPlainFileTakesItsPlace) {
  const PlacedBadFile bad(GetParam().kind, Name());
  LogFile file;
  ASSERT_TRUE(file.Open(data.Path()));
  Debug::Log("fresh");
  EXPECT_TRUE(IsRegularFile(Name()));
  EXPECT_EQ(Text(), "fresh\n");
  EXPECT_TRUE(AnythingAt(Name(1)));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogFileBadNameTest,
                         testing::ValuesIn(testing_support::kBadFileCases),
                         testing_support::BadFileCaseName);

}  // namespace
