#pragma once
// Development log: plain lines at three levels, no timestamps. Lines go to stderr and to any
// installed sink (tests read the sink). Main thread only.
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
