#pragma once
// WATCH REPLAY: when an end screen asks for it, the run just finished is written to a replay
// file and played by a second process of the game (--replay, at the speed asked for, with its
// own window or headless like this one) while this one waits on its end screen. A fresh process
// starts from exactly what the recording started from, which the game's process-wide state
// (the progress record, settings, the daily choice) no longer is once the run has ended; and
// a replay keeps nothing in the data folder. The played run's report is kept for this one's.
#include <nlohmann/json.hpp>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunTape.h"

namespace app {

class ReplayWatcher {
 public:
  explicit ReplayWatcher(const Options& options);
  ~ReplayWatcher();
  ReplayWatcher(const ReplayWatcher&) = delete;
  ReplayWatcher& operator=(const ReplayWatcher&) = delete;
  // After each frame: plays the run if the frame asked for it (never from a replay itself).
  void AfterFrame(const RunTape& tape);

 private:
  void Watch(const replay::Replay& run, int speed);

  const Options& options;
  std::vector<nlohmann::ordered_json> watched;
};

}  // namespace app
