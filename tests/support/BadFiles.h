#pragma once
// Hostile stand-ins for a file the game reads, one of each kind, for table tests of the loaders.
// A FIFO is placed together with a guard that holds its other end ready: if a loader under test
// ever opened it for a blocking read, the guard's writer meets it and closes at once, so the read
// ends with end-of-file instead of hanging the test. No sleeping, no timing.
#include <memory>
#include <string>
#include <thread>

#include "tests/support/TestEngine.h"

namespace testing_support {

enum class BadFileKind {
  Fifo,
  LinkToDevZero,
  Directory,
  Huge,         // 50 MB (sparse, so it costs no disk)
  DeepNesting,  // a JSON object holding arrays 10,000 levels deep (about 20 KB)
};

struct BadFileCase {
  const char* name;
  BadFileKind kind;
  const char* reason;  // what the loader's warning says about it
};

inline const BadFileCase kBadFileCases[] = {
    {"Fifo", BadFileKind::Fifo, "a FIFO, not a regular file"},
    {"LinkToDevZero", BadFileKind::LinkToDevZero, "a device, not a regular file"},
    {"Directory", BadFileKind::Directory, "a directory, not a regular file"},
    {"Huge", BadFileKind::Huge, "larger than 1 MiB"},
    {"DeepNesting", BadFileKind::DeepNesting, "nested deeper than 64 levels"},
};

// For INSTANTIATE_TEST_SUITE_P's name generator.
inline std::string BadFileCaseName(const ::testing::TestParamInfo<BadFileCase>& info) {
  return info.param.name;
}

// Puts a bad file of the kind at path for as long as it lives (the loader may move it).
class PlacedBadFile {
 public:
  PlacedBadFile(BadFileKind kind, const std::string& path);
  ~PlacedBadFile();
  PlacedBadFile(const PlacedBadFile&) = delete;
  PlacedBadFile& operator=(const PlacedBadFile&) = delete;

 private:
  TempFolder side;     // holds a second name of the FIFO that no loader touches
  std::string anchor;  // that name; empty for other kinds
  std::thread writer;
};

// Whether something of any kind (a dangling link or a directory included) is at path.
bool AnythingAt(const std::string& path);
bool IsRegularFile(const std::string& path);

}  // namespace testing_support
