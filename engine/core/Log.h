#pragma once
// Development log: plain lines at three levels, no timestamps. Lines at or above the echo level
// go to stderr, every line goes to the installed sink (the game's log file, or a test reading
// the lines). Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2 };

class Debug {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Log(std::string_view line);
  static void LogWarning(std::string_view line);
  static void LogError(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  // Replaces the sink; returns the previous one.
  static Sink SetSink(Sink sink);
  // Whether lines are also echoed to stderr (default true).
  static void SetEcho(bool echo);
  // The lowest level echoed to stderr (default Log: every line).
  static void SetEchoLevel(LogLevel level);
  // The text a line of the level is echoed with: "", "warning: " or "error: ".
  static std::string_view Prefix(LogLevel level);
  // Lines written per level since start or the last ResetCounts().
  static std::array<int, 3> Counts();
  static void ResetCounts();
};

// Records every line while alive; restores the previous sink when destroyed.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines; }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  int CountLevel(LogLevel level) const;
  void Clear() { lines.clear(); }

 private:
  std::vector<Line> lines;
  Debug::Sink previous;
};

}  // namespace engine
