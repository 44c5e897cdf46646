// One rendered frame of the RenderTest scene (40 cars, five road patches with scenery, a full
// heads-up display) at 1280×720 in a real window: needs a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" render_bench --benchmark_repetitions=5
// Each iteration runs a whole engine frame and waits for the GPU (glFinish), so under Mesa's
// software renderer it measures the CPU cost of drawing the picture.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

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
    glFinish();
    for (auto _ : state) {
      engine.Frame(1.0f / 60);
      glFinish();
    }
    window->SwapBuffers();
  }
}
// A fixed iteration count: every repetition opens its own window and runs the same frames.
BENCHMARK(BM_RenderTestFrame)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
