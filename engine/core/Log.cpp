/*
 * Counts each line, echoes it to stderr when it passes the echo level, then hands it to the one
 * installed sink; the three level-named calls all end in Write. The sink, echo settings and
 * counters are function-local statics, built on first use, so a static initialiser elsewhere can
 * already log. LogCapture puts itself in front of the current sink and passes lines on, so nested
 * captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
LogLevel& EchoLevel() {
  static LogLevel level = LogLevel::Log;
  return level;
}
std::array<int, 3>& LevelCounts() {
  static std::array<int, 3> counts{};
  return counts;
}
}  // namespace

void Debug::Log(std::string_view line) {
  Write(LogLevel::Log, line);
}
void Debug::LogWarning(std::string_view line) {
  Write(LogLevel::Warning, line);
}
void Debug::LogError(std::string_view line) {
  Write(LogLevel::Error, line);
}

void Debug::Write(LogLevel level, std::string_view line) {
  // The level doubles as the array index. Counting comes before the echo test, so muted lines are
  // counted too.
  LevelCounts()[static_cast<int>(level)]++;
  if (Echo() && level >= EchoLevel()) {
    const std::string_view prefix = Prefix(level);
    // A string_view need not end in a null, so each length is passed explicitly.
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                 static_cast<int>(line.size()), line.data());
  }
  if (auto& sink = CurrentSink()) sink(level, line);
}

Debug::Sink Debug::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Debug::SetEcho(bool echo) {
  Echo() = echo;
}
void Debug::SetEchoLevel(LogLevel level) {
  EchoLevel() = level;
}
std::string_view Debug::Prefix(LogLevel level) {
  static constexpr std::string_view prefixes[] = {"", "warning: ", "error: "};
  return prefixes[static_cast<int>(level)];
}
std::array<int, 3> Debug::Counts() {
  return LevelCounts();
}
void Debug::ResetCounts() {
  LevelCounts() = {};
}

LogCapture::LogCapture() {
  // The lambda keeps this, so the capture must stay at one address while installed.
  previous = Debug::SetSink([this](LogLevel level, std::string_view text) {
    lines.push_back({level, std::string(text)});
    if (previous) previous(level, text);
  });
}

LogCapture::~LogCapture() {
  Debug::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& line : lines)
    if (line.text == text) ++n;
  return n;
}

int LogCapture::CountLevel(LogLevel level) const {
  int n = 0;
  for (const auto& line : lines)
    if (line.level == level) ++n;
  return n;
}

}  // namespace engine
