#pragma once
// The replays kept in the data folder's "replays" folder: the last 20 runs (run-N.json, N
// counting up) and the best run of each mode and level (best-endless.json, best-level-N.json,
// best-daily-DATE.json). The save file is not touched.
#include <string>

#include "engine/platform/ReplayFile.h"

namespace scenes {

inline constexpr int kKeptRecentRuns = 20;

// The file the best run of the replay's mode (and level, or date) is kept in.
std::string BestRunPath(const std::string& dataFolder, const replay::Replay& run);
// Whether run beats best: further on the endless road, or a finished race in less time.
bool Beats(const replay::Replay& run, const replay::Replay& best);
// Keeps run among the recent ones (dropping the oldest past 20) and as the best when it beats
// the one kept (a damaged best is skipped with one warning and replaced).
void KeepRun(const std::string& dataFolder, const replay::Replay& run);

}  // namespace scenes
