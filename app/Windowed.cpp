#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/Session.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {
using Clock = std::chrono::steady_clock;

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// A screenshot with no frame count is taken once the first second has been drawn.
constexpr long kDefaultScreenshotFrames = 60;
}  // namespace

int RunWindowed(const Options& options) {
  engine::WindowOptions wo;
  wo.width = options.width;
  wo.height = options.height;
  wo.fullscreen = options.fullscreen;
  std::string error;
  // Declared before the engine so the GL context outlives the renderer the engine holds.
  std::unique_ptr<engine::Window> window = engine::Window::Open(wo, &error);
  if (!window) {
    if (!HaveDisplay())
      std::fprintf(stderr,
                   "laneshift: there is no display to open a window on; run the game without one "
                   "with --headless, for example: laneshift --headless --seconds 10 --report -\n");
    else
      std::fprintf(stderr, "laneshift: %s; try --headless to run without a window\n",
                   error.c_str());
    return 1;
  }

  engine::Application::Headless(false);
  engine::Engine engine;
  auto renderer = engine::GlRenderer::Create(window->IsEs());
  if (!renderer) {
    std::fprintf(stderr, "laneshift: the renderer could not be set up (see the log above)\n");
    return 1;
  }
  engine::GlRenderer& gl = *renderer;
  engine::RenderSystem& render = engine::RenderSystem::Get();
  render.SetBackend(std::move(renderer));
  if (!Prepare(options)) return 2;
  // The font comes from the assets folder, which Prepare has settled.
  if (auto painter = engine::UiPainter::Create(engine::Application::AssetsPath() + "/fonts/UI.ttf"))
    gl.SetOverlay(std::move(painter));

  // A scripted run (a frame or time budget) steps a fixed delta like the headless run, so its
  // pictures do not depend on the machine's speed; free play follows the wall clock.
  const bool scripted = options.frames || options.seconds || options.screenshot;
  const float fixedDelta = static_cast<float>(1.0 / options.fps);
  long frameBudget = 0;
  if (options.frames)
    frameBudget = *options.frames;
  else if (options.seconds)
    frameBudget = std::lround(*options.seconds * options.fps);
  else if (options.screenshot)
    frameBudget = kDefaultScreenshotFrames;

  ScriptedInput script(options);
  RunStats stats;
  double simulated = 0;
  bool screenshotOk = true;
  const auto start = Clock::now();
  auto last = start;
  auto deadline = start;
  while (!engine.QuitRequested() && !engine::Application::QuitRequested()) {
    if (!window->PollEvents()) break;
    if (window->FocusChanged() && !scripted) engine::AudioListener::Pause(!window->Focused());
    if (!window->Focused() && !scripted) {
      // Out of focus the game holds still: no frames, so neither time nor sound moves on.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = Clock::now();
      continue;
    }
    const auto now = Clock::now();
    const float delta = scripted ? fixedDelta : std::chrono::duration<float>(now - last).count();
    last = now;
    render.ScreenSize(window->Width(), window->Height());
    engine::UISystem::Get().ScreenSize(window->Width(), window->Height());
    script.BeforeFrame(simulated);
    engine.Frame(delta);
    simulated += delta;
    ++stats.frames;
    const bool lastFrame = scripted && stats.frames >= frameBudget;
    if (lastFrame && options.screenshot) screenshotOk = window->SaveScreenshot(*options.screenshot);
    window->SwapBuffers();
    if (lastFrame) break;
    const int fps = engine::Time::TargetFrameRate();
    if (!scripted && fps > 0) {
      deadline += std::chrono::nanoseconds(1'000'000'000LL / fps);
      const auto after = Clock::now();
      if (deadline > after)
        std::this_thread::sleep_until(deadline);
      else if (after - deadline > std::chrono::milliseconds(100))
        deadline = after;  // fell far behind (a stall): do not rush to catch up
    }
  }
  stats.simulatedSeconds = simulated;
  stats.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const bool reported = WriteReport(options, stats);
  return reported && screenshotOk ? 0 : 1;
}

}  // namespace app
