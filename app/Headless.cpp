#include <chrono>
#include <cmath>

#include "app/Session.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace app {

int RunHeadless(const Options& options) {
  engine::Application::Headless(true);
  engine::Engine engine;
  if (!Prepare(options)) return 2;
  const float delta = static_cast<float>(1.0 / options.fps);
  const long frames = options.FrameBudget();
  ScriptedInput script(options);
  RunStats stats;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < frames && !engine.QuitRequested(); ++i) {
    script.BeforeFrame(i * static_cast<double>(delta));
    engine.Frame(delta);
    ++stats.frames;
  }
  stats.simulatedSeconds = stats.frames * static_cast<double>(delta);
  stats.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WriteReport(options, stats) ? 0 : 1;
}

}  // namespace app
