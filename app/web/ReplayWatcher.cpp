#include "app/ReplayWatcher.h"

#include "engine/core/Log.h"
#include "scenes/WatchReplay.h"

namespace app {

// A page cannot start a second game: WATCH REPLAY says so once and the end screen stays.
ReplayWatcher::ReplayWatcher(const Options& options) : options(options) {}

ReplayWatcher::~ReplayWatcher() = default;

void ReplayWatcher::AfterFrame(const RunTape& tape) {
  if (scenes::watch::TakeRequest() && !tape.Playing())
    engine::Debug::LogWarning("WATCH REPLAY: replays play in the desktop game only");
}

void ReplayWatcher::Watch(const replay::Replay&, int) {}

}  // namespace app
