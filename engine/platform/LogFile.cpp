#include "engine/platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/FileSystem.h"

namespace engine {

LogFile::LogFile() {
  previous = Debug::SetSink([this](LogLevel level, std::string_view text) {
    Take(level, text);
    if (previous) previous(level, text);
  });
}

LogFile::~LogFile() {
  Debug::SetSink(std::move(previous));
  if (fd >= 0) ::close(fd);
}

bool LogFile::Open(const std::string& folder, std::size_t limit) {
  folderPath = folder;
  sizeLimit = limit > 0 ? limit : kDefaultSizeLimit;
  opened = true;
  Rotate();
  if (!Start()) {
    pending.clear();
    return false;
  }
  std::string kept;
  kept.swap(pending);
  Write(kept);
  return fd >= 0;
}

void LogFile::Take(LogLevel level, std::string_view text) {
  const std::string_view prefix = Debug::Prefix(level);
  if (!opened) {
    if (pending.size() + prefix.size() + text.size() + 1 > kPendingLimit) return;
    pending.append(prefix).append(text).push_back('\n');
    return;
  }
  if (fd < 0) return;
  // One buffer kept for every line, so a line asks nothing of the heap once it has grown.
  line.assign(prefix).append(text).push_back('\n');
  Write(line);
}

void LogFile::Write(std::string_view bytes) {
  if (fd < 0 || bytes.empty()) return;
  if (written > 0 && written + bytes.size() > sizeLimit) {
    ::close(fd);
    fd = -1;
    Rotate();
    if (!Start()) return;
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Stop("cannot be written");
    bytes.remove_prefix(static_cast<std::size_t>(n));
    written += static_cast<std::size_t>(n);
  }
}

bool LogFile::Start() {
  const std::string target = JoinPath(folderPath, kFileName);
  // Not blocking: a FIFO that came back under the name between the move and the open is
  // refused at once instead of waiting for a reader.
  fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
              0644);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
    errno = EINVAL;
  }
  if (fd < 0) {
    path = target;
    Stop("cannot be created");
    return false;
  }
  path = target;
  written = 0;
  return true;
}

void LogFile::Stop(const char* what) {
  const int reason = errno;
  if (fd >= 0) ::close(fd);
  fd = -1;
  // Not through the log: this object is its sink.
  std::fprintf(stderr, "warning: the log file %s %s (%s); the log goes on without it\n",
               path.c_str(), what, std::strerror(reason));
  path.clear();
}

void LogFile::Rotate() const {
  const std::string base = JoinPath(folderPath, kFileName);
  auto numbered = [&base](int n) { return base + "." + std::to_string(n); };
  for (int n = kKeptFiles - 1; n >= 1; --n)
    std::rename(numbered(n).c_str(), numbered(n + 1).c_str());
  std::rename(base.c_str(), numbered(1).c_str());
}

}  // namespace engine
