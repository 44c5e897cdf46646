// One rendered frame of the RenderTest scene (40 cars, five road patches with scenery, a full
// heads-up display) at 1280×720 in a real window: needs a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" render_bench --benchmark_repetitions=5
// Each iteration runs a whole engine frame and waits for the GPU (Window::Finish), so under Mesa's
// software renderer it measures the CPU cost of drawing the picture: Time is the wall clock,
// CPU all threads of the process (Mesa's rasterisers included), mainThreadMs the game's own
// thread. The wall clock swings with the machine's load; the CPU figures much less.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "scenes/Scenes.h"

namespace {

// CPU nanoseconds of the calling thread (the one that builds the frame; Mesa rasterises on
// its own threads, which the CPU column counts with everything else).
std::int64_t ThreadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void BM_RenderTestFrame(benchmark::State& state) {
  engine::WindowOptions options;
  options.width = 1280;
  options.height = 720;
  options.vsync = false;
  options.resizable = false;
  std::string error;
  auto window = engine::Window::Open(options, &error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  {
    engine::Engine engine;
    auto renderer = engine::GlRenderer::Create(window->IsEs());
    if (!renderer) {
      state.SkipWithError("renderer set-up failed");
      return;
    }
    renderer->SetOverlay(
        engine::UiPainter::Create(engine::Application::AssetsPath() + "/fonts/UI.ttf"));
    auto& render = engine::RenderSystem::Get();
    render.SetBackend(std::move(renderer));
    render.ScreenSize(window->Width(), window->Height());
    engine::UISystem::Get().ScreenSize(window->Width(), window->Height());
    scenes::RegisterAll();
    engine::SceneManager::LoadScene("RenderTest");
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);  // uploads and glyphs settle
    window->Finish();
    double mainCpu = 0;
    for (auto _ : state) {
      const std::int64_t before = ThreadCpu();
      engine.Frame(1.0f / 60);
      window->Finish();
      mainCpu += static_cast<double>(ThreadCpu() - before);
    }
    state.counters["mainThreadMs"] =
        benchmark::Counter(mainCpu / 1e6, benchmark::Counter::kAvgIterations);
    window->SwapBuffers();
  }
}
// A fixed iteration count: every repetition opens its own window and runs the same frames.
BENCHMARK(BM_RenderTestFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(5)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
