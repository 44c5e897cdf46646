#pragma once
// The development log's file: every line of the log, with the prefix stderr would give it
// ("warning: ", "error: "), in "<folder>/laneshift.log". Opening it moves the last runs' files
// along (laneshift.log to laneshift.log.1, .1 to .2, up to kKeptFiles, the oldest dropped), and
// a file that grows past its size limit is moved along the same way while the game runs, so the
// folder never holds much more than (kKeptFiles + 1) times the limit. Whatever lay under the
// name (a FIFO, a directory, a link) is moved along like a file, so opening never blocks.
//
// While it lives it is the log's sink (the sink before it still gets every line). Lines logged
// before Open are kept (up to kPendingLimit bytes) and written first. If the file cannot be
// made or written, one line on stderr says so and the log goes on without it. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class LogFile {
 public:
  static constexpr std::string_view kFileName = "laneshift.log";
  static constexpr int kKeptFiles = 3;
  static constexpr std::size_t kDefaultSizeLimit = 1u << 20;
  static constexpr std::size_t kPendingLimit = 256u << 10;

  LogFile();
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Moves the old files along and starts a fresh file in the folder. False when it cannot.
  bool Open(const std::string& folder, std::size_t sizeLimit = kDefaultSizeLimit);
  // The open file's path; empty before Open or after a failure.
  const std::string& Path() const { return path; }

 private:
  void Take(LogLevel level, std::string_view text);
  void Write(std::string_view bytes);
  bool Start();
  void Stop(const char* what);
  void Rotate() const;

  Debug::Sink previous;
  std::string folderPath;
  std::string path;
  std::string pending;
  std::string line;
  std::size_t sizeLimit = kDefaultSizeLimit;
  std::size_t written = 0;
  int fd = -1;
  bool opened = false;
};

}  // namespace engine
