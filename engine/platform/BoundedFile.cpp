#include "engine/platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

BoundedRead Refused(FileProblem problem, std::string reason) {
  BoundedRead out;
  out.problem = problem;
  out.reason = std::move(reason);
  return out;
}

BoundedRead Unreadable(int error) {
  return Refused(FileProblem::Unreadable, std::string("unreadable (") + std::strerror(error) + ")");
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// Refusals that only need the file's description.
std::optional<BoundedRead> CheckStat(const struct stat& st, std::size_t maxBytes) {
  if (!S_ISREG(st.st_mode))
    return Refused(FileProblem::NotRegular, KindOf(st.st_mode) + ", not a regular file");
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
    return Refused(FileProblem::TooLarge, "larger than " + SizeText(maxBytes));
  return std::nullopt;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd; }

 private:
  int fd;
};

}  // namespace

BoundedRead ReadBoundedFile(const std::string& path, std::size_t maxBytes) {
  // stat before open: opening a device or a FIFO may itself have effects or wait.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Refused(FileProblem::Missing, "missing");
    return Unreadable(errno);
  }
  if (auto refused = CheckStat(st, maxBytes)) return *refused;

  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT) return Refused(FileProblem::Missing, "missing");
    return Unreadable(errno);
  }
  // The name may have changed between stat and open; what counts is what was opened.
  if (::fstat(file.Get(), &st) != 0) return Unreadable(errno);
  if (auto refused = CheckStat(st, maxBytes)) return *refused;

  // Read one byte past the limit: a file growing while it is read is caught too, and files
  // whose reported size is 0 (as under /proc) are still bounded.
  const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  std::string text;
  text.resize(std::min(cap, static_cast<std::size_t>(st.st_size) + 1));
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (text.size() >= cap) break;
      text.resize(std::min(cap, text.size() * 2));
    }
    const ssize_t n = ::read(file.Get(), text.data() + filled, text.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Unreadable(errno);
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  if (filled > maxBytes) return Refused(FileProblem::TooLarge, "larger than " + SizeText(maxBytes));
  text.resize(filled);
  BoundedRead out;
  out.text = std::move(text);
  return out;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = kKiB * kKiB;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace engine
