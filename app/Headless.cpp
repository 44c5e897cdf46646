/*
 * Runs a session without a window for a fixed number of frames, then writes its report. Each frame
 * gets its input from the script or from the tape, runs in the engine, and is then noted by the
 * tape and looked at by the watcher. The result is 2 when the set-up fails, 1 when the report
 * cannot be written and 0 otherwise.
 */
#include <chrono>
#include <cmath>

#include "app/ReplayWatcher.h"
#include "app/RunTape.h"
#include "app/SessionStart.h"
#include "app/Session.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace app {

int RunHeadless(const Options& given) {
  Options options = given;
  SessionStart begun;
  if (!begun.Begin(options)) return 2;
  engine::Application::Headless(true);
  engine::Engine engine;
  if (!Prepare(options)) return 2;
  const float fixedDelta = static_cast<float>(1.0 / options.fps);
  const long frames = options.FrameBudget();
  ScriptedInput script(options);
  RunTape tape(options, std::move(begun.playing), engine);
  tape.StartedFrom(std::move(begun.startFiles));
  ReplayWatcher watcher(options);
  RunStats stats;
  const auto start = std::chrono::steady_clock::now();
  double simulated = 0;
  for (long i = 0; i < frames && !engine.QuitRequested(); ++i) {
    const float delta = tape.Delta(i, fixedDelta);
    // The time is multiplied out from i rather than summed, so rounding does not build up over a
    // long run.
    if (!tape.Playing()) script.BeforeFrame(i * static_cast<double>(fixedDelta));
    tape.BeforeFrame(i, script.Clicked());
    engine.Frame(delta);
    tape.AfterFrame(delta);
    // Comes after the tape has noted the frame, so a run asked for now includes it.
    watcher.AfterFrame(tape);
    simulated += delta;
    ++stats.frames;
  }
  tape.Finish();
  // A replay's frames may each have a delta of their own: its simulated time is their sum.
  stats.simulatedSeconds =
      tape.Playing() ? simulated : stats.frames * static_cast<double>(fixedDelta);
  stats.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WriteReport(options, stats) ? 0 : 1;
}

}  // namespace app
