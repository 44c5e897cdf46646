/*
 * Places one kind of entry that a loader should refuse at a path and leaves it there; the
 * destructor only winds up the FIFO's thread. That thread blocks in its open until a reader turns
 * up, so the destructor opens the FIFO itself and then joins. A failed step throws before the
 * thread starts, so no running thread is left behind.
 */
#include "tests/support/BadFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/platform/FileSystem.h"

namespace testing_support {
namespace {

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("cannot place a bad file: " + what);
}

std::string DeepNesting() {
  constexpr int kDepth = 10000;
  // Comes to 6 + 10000 + 10000 + 1 = 20007 bytes, far below 1 MiB, so the depth and not the size
  // gets it refused.
  return "{\"a\": " + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
}

}  // namespace

PlacedBadFile::PlacedBadFile(BadFileKind kind, const std::string& path) {
  switch (kind) {
    case BadFileKind::Fifo:
      anchor = side.File("fifo");
      Check(::mkfifo(anchor.c_str(), 0600) == 0, "mkfifo " + anchor);
      // A hard link gives the same FIFO a second name, so the destructor can still reach it
      // through anchor after path is moved.
      Check(::link(anchor.c_str(), path.c_str()) == 0, "link " + path);
      // Blocks until some reader opens the FIFO: a loader by mistake, or the destructor.
      writer = std::thread([fifo = anchor] {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
      });
      break;
    case BadFileKind::LinkToDevZero:
      Check(::symlink("/dev/zero", path.c_str()) == 0, "symlink " + path);
      break;
    case BadFileKind::Directory:
      Check(::mkdir(path.c_str(), 0755) == 0, "mkdir " + path);
      Check(engine::WriteFileAtomic(path + "/inside.json", "{}"), "a file inside " + path);
      break;
    case BadFileKind::Huge: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      Check(fd >= 0, "create " + path);
      const bool sized = ::ftruncate(fd, off_t{50} * 1000 * 1000) == 0;
      ::close(fd);
      Check(sized, "truncate " + path);
      break;
    }
    case BadFileKind::DeepNesting:
      Check(engine::WriteFileAtomic(path, DeepNesting()), "write " + path);
      break;
  }
}

PlacedBadFile::~PlacedBadFile() {
  if (!writer.joinable()) return;
  // A reader of our own releases the writer's open, whether or not a loader already did.
  const int reader = ::open(anchor.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The reader stays open until the join, because the writer may not have reached its own open yet
  // and would then block for good.
  writer.join();
  if (reader >= 0) ::close(reader);
}

bool AnythingAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace testing_support
