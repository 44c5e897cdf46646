#pragma once
// Reading a file that came from outside the program (the data folder, the assets) without
// letting it cost more than a small, fixed amount of time and memory. Only regular files are
// read: a FIFO, device, socket or directory under the name is refused before it is opened, and
// the open itself never waits (O_NONBLOCK), so a name swapped for a FIFO in between cannot block
// either. The size is checked against the limit before anything is read. Nothing here throws or
// logs, so it may run on any thread; callers word the log line.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Files the game itself writes: save file, settings, receipts, caches (a full save is ~2 KiB).
inline constexpr std::size_t kStoredFileLimit = std::size_t{1} << 20;
// Files shipped with the game: catalogues, tuning and settings assets.
inline constexpr std::size_t kAssetFileLimit = std::size_t{4} << 20;

enum class FileProblem {
  None,        // read whole
  Missing,     // nothing under the name (a dangling link included)
  NotRegular,  // a FIFO, device, socket or directory
  TooLarge,    // more bytes than the limit
  Unreadable   // the system refused the read (permissions, I/O error, link loop)
};

struct BoundedRead {
  std::optional<std::string> text;  // set exactly when problem is None
  FileProblem problem = FileProblem::None;
  // Completes "<file> is …" in a log line: "a FIFO, not a regular file", "larger than 1 MiB",
  // "unreadable (Permission denied)". Empty when read.
  std::string reason;

  bool Missing() const { return problem == FileProblem::Missing; }
};

// The whole file at path if it is a regular file of at most maxBytes bytes. Links are followed,
// so a link to a regular file reads as that file and a link to a device is refused.
BoundedRead ReadBoundedFile(const std::string& path, std::size_t maxBytes);

// "1 MiB", "4 KiB", "100 bytes": a limit as a log line shows it.
std::string SizeText(std::size_t bytes);

}  // namespace engine
