// Feeds arbitrary bytes to the command-line parser as an argument list, split at NUL bytes the
// way no argument can hold one. An error is a non-empty message. Options that are not a help
// request obey the usage rules (one run length at most, headless runs have one and no
// screenshot, numbers in their ranges), and written back as arguments they parse to the same
// options again.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

namespace {

using app::Options;
using app::TimedAction;

// Empty input means no arguments at all. Otherwise n NUL bytes give n + 1 arguments, empty ones
// included: a, NUL, NUL, b gives "a", "" and "b", and a trailing NUL adds an empty last argument.
std::vector<std::string> SplitAtNul(std::string_view bytes) {
  std::vector<std::string> args;
  if (bytes.empty()) return args;
  std::size_t start = 0;
  while (true) {
    const std::size_t nul = bytes.find('\0', start);
    // Without a further NUL, nul is npos and the count is larger than what remains; substr cuts it
    // to the end of the bytes. A start equal to the size is still valid and gives an empty string.
    args.emplace_back(bytes.substr(start, nul - start));
    if (nul == std::string_view::npos) return args;
    start = nul + 1;
  }
}

// Without a precision, to_chars writes a floating-point value as the shortest text that reads back
// as exactly the same value. The round trip depends on this, since Same compares numbers with ==.
template <class T>
std::string Number(T value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) std::abort();
  return std::string(text, end);
}

// Writes parsed options back as arguments. Flags, optional values and folders appear only when
// set, while scene, fps, width and height are written even at their defaults. A new option has to
// be added both here and to Same, or the round trip would not check it.
std::vector<std::string> Arguments(const Options& o) {
  std::vector<std::string> args;
  auto option = [&](const char* name, const std::string& value) {
    args.push_back(name);
    args.push_back(value);
  };
  if (o.headless) args.push_back("--headless");
  if (o.help) args.push_back("--help");
  if (o.autopilot) args.push_back("--autopilot");
  if (o.fullscreen) args.push_back("--fullscreen");
  if (!o.dataDir.empty()) option("--data-dir", o.dataDir);
  if (!o.assetsDir.empty()) option("--assets", o.assetsDir);
  option("--scene", o.scene);
  if (o.seed) option("--seed", Number(*o.seed));
  if (o.seconds) option("--seconds", Number(*o.seconds));
  if (o.frames) option("--frames", Number(*o.frames));
  option("--fps", Number(o.fps));
  option("--width", Number(o.width));
  option("--height", Number(o.height));
  for (const TimedAction& p : o.presses) option("--press", p.name + "@" + Number(p.time));
  for (const TimedAction& c : o.clicks) option("--click", c.name + "@" + Number(c.time));
  if (o.report) option("--report", *o.report);
  if (o.screenshot) option("--screenshot", *o.screenshot);
  if (o.replay.recordFile) option("--record", *o.replay.recordFile);
  if (o.replay.replayFile) option("--replay", *o.replay.replayFile);
  // Left out at 1, so the round trip also requires that the parser's default speed is 1.
  if (o.replay.replaySpeed != 1) option("--replay-speed", Number(o.replay.replaySpeed));
  if (o.replay.dailyDate) option("--daily", *o.replay.dailyDate);
  return args;
}

bool Same(const std::vector<TimedAction>& a, const std::vector<TimedAction>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].time != b[i].time) return false;
  return true;
}

bool Same(const Options& a, const Options& b) {
  return a.headless == b.headless && a.help == b.help && a.dataDir == b.dataDir &&
         a.assetsDir == b.assetsDir && a.scene == b.scene && a.seed == b.seed &&
         a.seconds == b.seconds && a.frames == b.frames && a.fps == b.fps &&
         a.autopilot == b.autopilot && Same(a.presses, b.presses) && Same(a.clicks, b.clicks) &&
         a.report == b.report && a.screenshot == b.screenshot && a.width == b.width &&
         a.height == b.height && a.fullscreen == b.fullscreen &&
         a.replay.recordFile == b.replay.recordFile && a.replay.replayFile == b.replay.replayFile &&
         a.replay.replaySpeed == b.replay.replaySpeed && a.replay.dailyDate == b.replay.dailyDate;
}

// Zero is an allowed time, and isfinite rules out infinity, which the lower bound alone would let
// through.
void ExpectTimed(const std::vector<TimedAction>& actions) {
  for (const TimedAction& t : actions) {
    FUZZ_EXPECT(!t.name.empty());
    FUZZ_EXPECT(std::isfinite(t.time) && t.time >= 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto parsed = app::ParseCommandLine(SplitAtNul(fuzz_support::Text(bytes, size)));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    FUZZ_EXPECT(!error->empty());
    return 0;
  }
  const Options& o = std::get<Options>(parsed);
  FUZZ_EXPECT(!o.scene.empty());
  FUZZ_EXPECT(std::isfinite(o.fps) && o.fps >= 1 && o.fps <= 1000);
  FUZZ_EXPECT(o.width >= 64 && o.width <= 16384 && o.height >= 64 && o.height <= 16384);
  FUZZ_EXPECT(!o.seconds || (std::isfinite(*o.seconds) && *o.seconds > 0));
  FUZZ_EXPECT(!o.frames || *o.frames > 0);
  FUZZ_EXPECT(!o.report || !o.report->empty());
  FUZZ_EXPECT(!o.screenshot || !o.screenshot->empty());
  ExpectTimed(o.presses);
  ExpectTimed(o.clicks);
  // Only the rules on combining options are waived for a help request; the range checks above and
  // the round trip below still apply to it.
  if (!o.help) {
    FUZZ_EXPECT(!(o.seconds && o.frames));
    // A replay runs as long as its recording.
    FUZZ_EXPECT(!o.headless || o.seconds || o.frames || o.replay.replayFile);
    FUZZ_EXPECT(!(o.headless && o.screenshot));
  }

  const auto again = app::ParseCommandLine(Arguments(o));
  // If the second parse answers with an error message, get_if gives null and the expectation fails
  // before anything is dereferenced.
  const auto* reparsed = std::get_if<Options>(&again);
  FUZZ_EXPECT(reparsed && Same(*reparsed, o));
  return 0;
}
