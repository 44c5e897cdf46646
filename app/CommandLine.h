#pragma once
// The game's command line (see README.md). Parsing never exits: it answers the options or a
// message for the usage error. A run length that gives no frame, or more than kMaxFrames, is a
// usage error.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/GestureOptions.h"
#include "app/ReplayOptions.h"

namespace app {

// The longest scripted run: about six months of play at 60 frames a second, far past any real
// run, and small enough that a frame count never overflows.
inline constexpr long kMaxFrames = 1'000'000'000;

struct TimedAction {
  std::string name;  // a virtual button or key for --press, a button object for --click
  double time = 0;   // simulated seconds since start
};

// A virtual button or key held from `from` until `to` simulated seconds (--hold NAME@FROM-TO).
struct HeldAction {
  std::string name;
  double from = 0;
  double to = 0;
};

struct Options {
  bool headless = false;
  bool help = false;
  std::string dataDir;
  std::string assetsDir;
  std::string scene = "SplashScreen";
  std::optional<std::uint64_t> seed;
  std::optional<double> seconds;
  std::optional<long> frames;
  double fps = 60;
  bool autopilot = false;
  std::vector<TimedAction> presses;
  std::vector<TimedAction> clicks;
  std::vector<HeldAction> holds;
  std::vector<PointerGesture> gestures;  // --tap and --swipe, in the order given
  std::optional<std::string> report;     // a file path, or "-" for standard output
  std::optional<std::string> screenshot;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Every line of the development log on stderr, not only its warnings and errors.
  bool verbose = false;
  // --record, --replay, --replay-speed and --daily.
  ReplayOptions replay;

  // Frames a scripted run renders: --frames, or --seconds at --fps; 0 when neither is given.
  // A parsed command line always gives 1 to kMaxFrames when either is given.
  long FrameBudget() const;
};

using ParseResult = std::variant<Options, std::string>;

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
