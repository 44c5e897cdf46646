/*
 * Turns the argument list into Options, or into the text of a usage error. ParseCommandLine walks
 * the arguments once, offers each to ParseReplayOption first, and stops at the first bad one.
 * Checks that involve several options wait until the walk is over, because the options may come in
 * any order. The helpers judge single values, and FrameBudget later turns the accepted run length
 * into a frame count.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {
namespace {
// The whole text must be the number: "12x" leaves ptr short of end and fails, and so does an empty
// text. std::from_chars skips no leading spaces, takes no plus sign and ignores the locale. It
// does read "inf" and "nan" as floating-point values, which is why the callers test std::isfinite
// themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseTimed(const std::string& text, TimedAction& out) {
  const auto at = text.rfind('@');
  if (at == std::string::npos || at == 0) return false;
  out.name = text.substr(0, at);
  // out.name is already set when this fails, so out is only meaningful after true.
  return ParseNumber(text.substr(at + 1), out.time) && std::isfinite(out.time) && out.time >= 0;
}

// NAME@FROM-TO with 0 <= FROM < TO.
bool ParseHeld(const std::string& text, HeldAction& out) {
  const auto at = text.rfind('@');
  if (at == std::string::npos || at == 0) return false;
  const std::string span = text.substr(at + 1);
  const auto dash = span.find('-');
  if (dash == std::string::npos) return false;
  out.name = text.substr(0, at);
  return ParseNumber(span.substr(0, dash), out.from) &&
         ParseNumber(span.substr(dash + 1), out.to) && std::isfinite(out.from) &&
         std::isfinite(out.to) && out.from >= 0 && out.to > out.from;
}

std::string Number(double value) {
  // %g writes at most six significant digits, so even a value with a three-digit exponent fits the
  // buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// --seconds at --fps must round to 1 to kMaxFrames frames.
std::optional<std::string> CheckRunLength(double seconds, double fps) {
  // The product is judged as a double, before FrameBudget converts it to long. 0.01 seconds at 60
  // gives 0.6, which rounds to one frame; 0.005 gives 0.3, which rounds to none and is refused.
  const double frames = std::round(seconds * fps);
  const std::string given =
      "--seconds " + Number(seconds) + " at " + Number(fps) + " frames a second";
  if (frames < 1) return given + " gives no frame";
  // A product too large for a double becomes infinity, which fails this comparison too and gets
  // the same message.
  if (!(frames <= static_cast<double>(kMaxFrames)))
    return given + " gives more than " + std::to_string(kMaxFrames) + " frames";
  return std::nullopt;
}
}  // namespace

long Options::FrameBudget() const {
  if (frames) return *frames;
  // Rounds halves away from zero just as std::round does in CheckRunLength, so the count accepted
  // there is the count used here: 2.5 seconds at 30 gives 75.
  if (seconds) return std::lround(*seconds * fps);
  return 0;
}

const char* Usage() {
  return "usage: laneshift [--data-dir DIR] [--scene NAME] [--seed N] [--assets DIR]\n"
         "                 [--width W] [--height H] [--fullscreen] [--verbose]\n"
         "                 [--screenshot FILE (--seconds S | --frames N)]\n"
         "       laneshift --headless [--data-dir DIR] [--scene NAME] [--seed N]\n"
         "                 (--seconds S | --frames N) [--fps F] [--autopilot]\n"
         "                 [--press NAME@T]... [--hold NAME@T1-T2]... [--click OBJECT@T]...\n"
         "                 [--tap X,Y@T]... [--swipe X1,Y1-X2,Y2@T]...\n"
         "                 [--report FILE|-] [--verbose]\n"
         "       laneshift [--headless] --replay FILE [--replay-speed 1|2|4] [--report FILE|-]\n"
         "       any run may add --record FILE (its replay) or --daily YYYY-MM-DD (that day's\n"
         "       endless road, instead of --scene and --seed)\n"
         "The development log goes to laneshift.log in the data folder; stderr shows its\n"
         "warnings and errors, and every line with --verbose.\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i onto it, so the loop does not read it again
    // as an option. It is taken whatever it looks like, which lets "-" reach --report. False means
    // the list has ended.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string replayError;
    // True means the argument was one of the replay options, even when its value was wrong, so
    // replayError has to be looked at before going on.
    if (ParseReplayOption(args, i, o.replay, replayError)) {
      if (!replayError.empty()) return replayError;
      continue;
    }
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--data-dir") {
      // An empty folder is refused because an empty dataDir stands for "not given" where the
      // options are used; the same holds for assetsDir below.
      if (!value(o.dataDir) || o.dataDir.empty()) return "--data-dir needs a folder";
    } else if (a == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return "--assets needs a folder";
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return "--scene needs a scene name";
    } else if (a == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return "--seed needs a whole number";
      o.seed = seed;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || s <= 0)
        return "--seconds needs a positive number";
      o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      // The upper bound is checked here for --frames; for --seconds it has to wait for the final
      // --fps, after the loop.
      if (!value(v) || !ParseNumber(v, n) || n <= 0 || n > kMaxFrames)
        return "--frames needs a whole number from 1 to " + std::to_string(kMaxFrames);
      o.frames = n;
    } else if (a == "--fps") {
      double f = 0;
      if (!value(v) || !ParseNumber(v, f) || !std::isfinite(f) || f < 1 || f > 1000)
        return "--fps needs a number from 1 to 1000";
      o.fps = f;
    } else if (a == "--width" || a == "--height") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 64 || n > 16384)
        return a + " needs a size in pixels";
      (a == "--width" ? o.width : o.height) = n;
    } else if (a == "--press" || a == "--click") {
      TimedAction t;
      if (!value(v) || !ParseTimed(v, t)) return a + " needs NAME@SECONDS";
      (a == "--press" ? o.presses : o.clicks).push_back(t);
    } else if (a == "--hold") {
      HeldAction h;
      if (!value(v) || !ParseHeld(v, h)) return "--hold needs NAME@FROM-TO with FROM before TO";
      o.holds.push_back(h);
    } else if (a == "--tap" || a == "--swipe") {
      const bool swipe = a == "--swipe";
      std::optional<PointerGesture> g;
      // A missing value leaves g empty just as a malformed one does, so one message covers both.
      if (value(v)) g = ParseGesture(v, swipe);
      if (!g)
        return a + (swipe ? " needs X1,Y1-X2,Y2@SECONDS" : " needs X,Y@SECONDS") +
               " inside 1920x1080";
      o.gestures.push_back(*g);
    } else if (a == "--report") {
      if (!value(v) || v.empty()) return "--report needs a file or -";
      o.report = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return "--screenshot needs a file";
      o.screenshot = v;
    } else {
      return "unknown option: " + a;
    }
  }
  // Help skips the checks between options, so "--headless --help" works without a run length. A
  // bad argument found during the walk still wins over it.
  if (o.help) return o;
  if (o.seconds && o.frames) return "give either --seconds or --frames, not both";
  // The file fixes the length and the date of the run, so options that set them again, or record
  // it anew, would contradict it.
  if (o.replay.replayFile && (o.replay.dailyDate || o.seconds || o.frames || o.replay.recordFile))
    return "--replay plays the run the file holds: leave out --daily, --record, --seconds and "
           "--frames";
  // Without a length the frame budget would be 0. A replay is exempt because RunTape::Resolve sets
  // the frames from the file.
  if (o.headless && !o.seconds && !o.frames && !o.replay.replayFile)
    return "--headless needs --seconds or --frames";
  // Done last because --fps may follow --seconds: 0.01 seconds is one frame at the default 60 but
  // none at --fps 10.
  if (o.seconds)
    if (auto error = CheckRunLength(*o.seconds, o.fps)) return *error;
  if (o.headless && o.screenshot) return "--screenshot needs a window; leave out --headless";
  return o;
}

}  // namespace app
