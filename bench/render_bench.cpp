// Whole frames of the game's scenes drawn at 1280×720 in a real window: needs a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" render_bench --benchmark_repetitions=5
// Each iteration runs a whole engine frame and waits for the GPU (Window::Finish), so under Mesa's
// software renderer it measures the CPU cost of drawing the picture: Time is the wall clock,
// CPU all threads of the process (Mesa's rasterisers included), mainThreadMs the game's own
// thread. The wall clock swings with the machine's load; the CPU figures much less. The
// counters opaqueCalls, opaqueVerts, shadowCalls, shadowVerts, blendedCalls, blendedVerts,
// spriteCalls and spriteVerts are what a drawn frame sent to the GL in each pass (vertices as
// the index count times the instances), so a change's effect on the vertex work, which Mesa's
// software renderer does on the game's thread, shows without the clock.
//   BM_RenderTestFrame  the renderer check scene: 40 cars, five road patches, a full HUD
//   BM_EndlessFrame     the endless run on autopilot, traffic out, the HUD counting
//   BM_LevelRaceFrame   a level race past its countdown, five opponents, the player on autopilot
//   BM_MenuFrame        the main menu drawn every frame, as when something on it moves
//   BM_MenuIdleFrame    the main menu left alone: its picture does not change
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/endless/GameplayController.h"
#include "scenes/RunSetup.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kDelta = 1.0f / 60;

// CPU nanoseconds of the calling thread (the one that builds the frame; Mesa rasterises on
// its own threads, which the CPU column counts with everything else).
std::int64_t ThreadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct SceneRun {
  std::string scene;
  // Frames run before timing: past start-up, countdowns and the traffic's spawn delay.
  int warmUpFrames = 5;
  // Draw every frame, even one whose picture did not change.
  bool redrawAlways = false;
  // Called before every timed frame.
  void (*beforeFrame)() = nullptr;
};

// One window for the whole program: opening a display connection per repetition makes a run
// on a busy virtual X server fail now and then.
engine::Window* SharedWindow(std::string* error) {
  static std::unique_ptr<engine::Window> window = [error] {
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    options.resizable = false;
    return engine::Window::Open(options, error);
  }();
  return window.get();
}

void RunScene(benchmark::State& state, const SceneRun& run) {
  std::string error = "it could not be opened before";
  engine::Window* window = SharedWindow(&error);
  if (!window) {
    std::fprintf(stderr, "render_bench: no window: %s\n", error.c_str());
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  testing_support::TempFolder data;
  {
    engine::Engine engine;
    engine::Debug::SetEcho(false);
    engine::Application::Headless(false);
    engine::Application::PersistentDataPath(data.Path());
    engine::Prefs::Reload();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    scenes::UseAutopilot(true);
    auto renderer = engine::GlRenderer::Create(window->IsEs());
    if (!renderer) {
      state.SkipWithError("renderer set-up failed");
      return;
    }
    renderer->SetOverlay(
        engine::UiPainter::Create(engine::Application::AssetsPath() + "/fonts/UI.ttf"));
    engine::GlRenderer& gl = *renderer;
    auto& render = engine::RenderSystem::Get();
    render.SetBackend(std::move(renderer));
    render.ScreenSize(window->Width(), window->Height());
    engine::UISystem::Get().ScreenSize(window->Width(), window->Height());
    scenes::RegisterAll();
    engine::SceneManager::LoadScene(run.scene);
    engine.RunFrames(run.warmUpFrames, kDelta);  // uploads and glyphs settle too
    window->Finish();
    double mainCpu = 0;
    long drawn = 0;
    engine::GlRenderer::DrawCounts sum;
    auto add = [](engine::GlRenderer::PassCount& to, const engine::GlRenderer::PassCount& c) {
      to.calls += c.calls;
      to.vertices += c.vertices;
    };
    for (auto _ : state) {
      if (run.beforeFrame) run.beforeFrame();
      if (run.redrawAlways) gl.Invalidate();
      const std::int64_t before = ThreadCpu();
      engine.Frame(kDelta);
      window->Finish();
      mainCpu += static_cast<double>(ThreadCpu() - before);
      if (!gl.Drew()) continue;
      ++drawn;
      const engine::GlRenderer::DrawCounts& c = gl.LastDrawCounts();
      add(sum.opaque, c.opaque);
      add(sum.shadows, c.shadows);
      add(sum.blended, c.blended);
      add(sum.sprites, c.sprites);
    }
    state.counters["mainThreadMs"] =
        benchmark::Counter(mainCpu / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["drawn"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    auto perDrawn = [&](const char* name, long value) {
      state.counters[name] = drawn ? static_cast<double>(value) / static_cast<double>(drawn) : 0;
    };
    perDrawn("opaqueCalls", sum.opaque.calls);
    perDrawn("opaqueVerts", sum.opaque.vertices);
    perDrawn("shadowCalls", sum.shadows.calls);
    perDrawn("shadowVerts", sum.shadows.vertices);
    perDrawn("blendedCalls", sum.blended.calls);
    perDrawn("blendedVerts", sum.blended.vertices);
    perDrawn("spriteCalls", sum.sprites.calls);
    perDrawn("spriteVerts", sum.sprites.vertices);
    window->SwapBuffers();
    scenes::UseAutopilot(false);
  }
}

// Keeps the run going, so every frame measured is one of a run in play.
void KeepEndlessRunGoing() {
  if (GameplayController* controller = GameplayController::Instance()) {
    controller->gameplayTimeInSeconds = 30;
    controller->allowedHits = 3;
  }
}

void BM_RenderTestFrame(benchmark::State& state) {
  RunScene(state, {.scene = "RenderTest"});
}
void BM_EndlessFrame(benchmark::State& state) {
  RunScene(state, {.scene = "Endless", .warmUpFrames = 120, .beforeFrame = KeepEndlessRunGoing});
}
void BM_LevelRaceFrame(benchmark::State& state) {
  RunScene(state, {.scene = "GamePlay", .warmUpFrames = 60 * 8});
}
void BM_MenuFrame(benchmark::State& state) {
  RunScene(state, {.scene = "MainMenu", .warmUpFrames = 120, .redrawAlways = true});
}
void BM_MenuIdleFrame(benchmark::State& state) {
  RunScene(state, {.scene = "MainMenu", .warmUpFrames = 120});
}

// A fixed iteration count: every repetition loads its scene afresh and runs the same frames.
#define LANESHIFT_RENDER_BENCHMARK(name) \
  BENCHMARK(name)                        \
      ->Unit(benchmark::kMillisecond)    \
      ->Iterations(120)                  \
      ->Repetitions(5)                   \
      ->MeasureProcessCPUTime()
LANESHIFT_RENDER_BENCHMARK(BM_RenderTestFrame);
LANESHIFT_RENDER_BENCHMARK(BM_EndlessFrame);
LANESHIFT_RENDER_BENCHMARK(BM_LevelRaceFrame);
LANESHIFT_RENDER_BENCHMARK(BM_MenuFrame);
LANESHIFT_RENDER_BENCHMARK(BM_MenuIdleFrame);

}  // namespace

BENCHMARK_MAIN();
