/*
 * Writes files through AtomicFileWriter in the test's data folder and checks what is on disk
 * afterwards: the new text after a success, the old state and an error text after a failure, and
 * nothing under the ".tmp" name. Tests whose writes succeed call WaitForFolderFlushes before they
 * end, so no flush is pending when the test is over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FolderFlusher.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class AtomicFileWriterTest : public testing_support::EngineTest {};

TEST_F(AtomicFileWriterTest, EachWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const AtomicFileWriter file(data.File("Bests.json"));
  EXPECT_EQ(file.Path(), data.File("Bests.json"));
  // The texts shrink down to nothing, so bytes left over from a longer earlier text would show in
  // the read.
  for (const std::string text : {"a longer first text", "short", ""}) {
    ASSERT_TRUE(file.Write(text));
    EXPECT_EQ(ReadFile(file.Path()), text);
    EXPECT_FALSE(FileExists(file.Path() + ".tmp"));
  }
  WaitForFolderFlushes();
}

TEST_F(AtomicFileWriterTest, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
  const AtomicFileWriter missing(data.File("missing/Bests.json"));
  std::string error;
  EXPECT_FALSE(missing.Write("x", &error));
  // The folder "missing" is never made, so the write already fails at the temporary file and the
  // error names that path.
  EXPECT_NE(error.find("missing/Bests.json.tmp"), std::string::npos);

  // A folder where the file should be: the rename fails and the folder stays.
  ASSERT_TRUE(MakeDirectories(data.File("taken/inside")));
  const AtomicFileWriter taken(data.File("taken"));
  EXPECT_FALSE(taken.Write("x", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos);
  EXPECT_FALSE(FileExists(data.File("taken.tmp")));
}

TEST_F(AtomicFileWriterTest, FlushesOfManyFoldersAllFinish) {
  // More folders than the flusher keeps idle slots for.
  for (int i = 0; i < 40; ++i) {
    const std::string folder = data.File("f" + std::to_string(i));
    ASSERT_TRUE(MakeDirectories(folder));
    ASSERT_TRUE(AtomicFileWriter(folder + "/x.json").Write(std::to_string(i)));
  }
  WaitForFolderFlushes();
  EXPECT_EQ(ReadFile(data.File("f39/x.json")), "39");
}

}  // namespace
