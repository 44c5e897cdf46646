#pragma once
// The command line's options for recorded runs and the daily road.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ReplayOptions {
  std::optional<std::string> recordFile;  // --record FILE: the run's replay is written there
  std::optional<std::string> replayFile;  // --replay FILE: the run is played from it
  int replaySpeed = 1;                    // --replay-speed 1|2|4: recorded frames a drawn frame
  std::optional<std::string> dailyDate;   // --daily YYYY-MM-DD: that day's endless road
};

// When args[i] is one of these options, takes it and its value (moving i on) and returns true,
// with error set when the value is wrong; false for any other argument.
bool ParseReplayOption(const std::vector<std::string>& args, std::size_t& i, ReplayOptions& out,
                       std::string& error);

}  // namespace app
