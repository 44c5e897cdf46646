#include "engine/platform/StoredFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Enough for any real history of damage; a folder holding more costs a start no more than this.
constexpr int kMaxDamagedCopies = 1000;

bool NameTaken(const std::string& path) {
  struct stat st {};
  // lstat: a dangling link or a directory under the name takes it as much as a file does.
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

std::string KeepDamagedCopy(const std::string& path) {
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    const std::string kept = path + ".damaged-" + std::to_string(n);
    if (NameTaken(kept)) continue;
    return std::rename(path.c_str(), kept.c_str()) == 0 ? kept : std::string();
  }
  return {};
}

void ClearStaleTemporary(const std::string& path) {
  const std::string temp = path + ".tmp";
  struct stat st {};
  if (::lstat(temp.c_str(), &st) != 0) return;
  if (!S_ISDIR(st.st_mode) ? ::unlink(temp.c_str()) == 0 : ::rmdir(temp.c_str()) == 0) {
    Debug::Log("Removed " + temp + " left by an interrupted write");
    return;
  }
  const std::string kept = KeepDamagedCopy(temp);
  Debug::LogWarning(temp + " stands in the way of writing " + path + "; " +
                    (kept.empty() ? "it could not be moved" : "moved it to " + kept));
}

}  // namespace engine
