#pragma once
// What windowed and headless runs share: set-up of folders, seed and scenes, the scripted
// --press/--hold/--click input, and the end-of-run report.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandLine.h"
#include "app/PointerGestures.h"

namespace app {

// Applies folders and seed, registers the scenes and loads the first one. False (with a
// message on stderr) when the scene is unknown.
bool Prepare(const Options& options);

// Feeds --press, --hold, --click, --tap and --swipe actions into the input layer at their
// simulated times. A name is held while any of its --hold spans covers the frame's start.
class ScriptedInput {
 public:
  explicit ScriptedInput(const Options& options) : options(options) {}
  // Call before each frame with the simulated time that frame starts at.
  void BeforeFrame(double simulatedTime);
  // The buttons clicked by name in the last BeforeFrame, for the run's recording.
  const std::vector<std::string>& Clicked() const { return clickedNow; }

 private:
  const Options& options;
  std::vector<bool> pressed = std::vector<bool>(options.presses.size(), false);
  std::vector<bool> released = std::vector<bool>(options.presses.size(), false);
  std::vector<bool> clicked = std::vector<bool>(options.clicks.size(), false);
  std::map<std::string, bool> holding;
  std::vector<std::string> clickedNow;
  ScriptedPointers pointers{options.gestures};
};

struct RunStats {
  long frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
};

nlohmann::ordered_json BuildReport(const RunStats& stats);
// Writes the report to the file or standard output named by --report; false if it cannot.
bool WriteReport(const Options& options, const RunStats& stats);

int RunHeadless(const Options& options);
int RunWindowed(const Options& options);

}  // namespace app
