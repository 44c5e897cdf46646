// The windowed run in a browser: the page's animation frames drive the loop (a blocking loop
// would freeze the tab), so the run's state lives on the heap between frames. When a scripted
// run ends, the report goes to the console and the page is told the run is over once the data
// folder has been stored.
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/Session.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/Report.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {

// A screenshot with no frame count is taken once the first second has been drawn.
constexpr long kDefaultScreenshotFrames = 60;
// The longest frame the wall clock may give, so a tab coming back from the background does
// not jump the game ahead.
constexpr double kLongestFrameSeconds = 0.1;
// Where a screenshot is written before the page hands it on.
constexpr const char* kScreenshotFile = "/tmp/laneshift-screenshot.png";

struct WebRun {
  explicit WebRun(const Options& given) : options(given), script(options) {}
  Options options;
  ScriptedInput script;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Engine> engine;
  engine::GlRenderer* gl = nullptr;
  bool scripted = false;
  float fixedDelta = 1.0f / 60;
  long frameBudget = 0;
  double simulated = 0;
  double startMs = 0;
  double lastMs = 0;
  RunStats stats;
  std::optional<double> firstFrameMs;
  engine::FrameTimes frameTimes, drawnFrameTimes;
};

void Finish(WebRun& run, int code) {
  emscripten_cancel_main_loop();
  run.stats.simulatedSeconds = run.simulated;
  run.stats.wallSeconds = (emscripten_get_now() - run.startMs) / 1000.0;
  if (!WriteReport(run.options, run.stats)) code = 1;
  std::fflush(stdout);
  EM_ASM(
      {
        if (Module.laneshiftRunEnded) Module.laneshiftRunEnded($0);
      },
      code);
}

void Frame(void* arg) {
  WebRun& run = *static_cast<WebRun*>(arg);
  engine::Window& window = *run.window;
  window.PollEvents();  // a page is closed by the browser, not by the game
  if (window.PictureLost()) run.gl->Invalidate();
  const double now = emscripten_get_now();
  const float delta =
      run.scripted
          ? run.fixedDelta
          : static_cast<float>(std::min((now - run.lastMs) / 1000.0, kLongestFrameSeconds));
  run.lastMs = now;
  engine::RenderSystem::Get().ScreenSize(window.Width(), window.Height());
  engine::UISystem::Get().ScreenSize(window.Width(), window.Height());
  run.script.BeforeFrame(run.simulated);
  const bool lastFrame = run.scripted && run.stats.frames + 1 >= run.frameBudget;
  if (lastFrame && run.options.screenshot) run.gl->Invalidate();
  run.engine->Frame(delta);
  run.simulated += delta;
  ++run.stats.frames;
  bool screenshotOk = true;
  if (lastFrame && run.options.screenshot) {
    screenshotOk = window.SaveScreenshot(kScreenshotFile);
    if (screenshotOk)
      EM_ASM(
          {
            if (Module.laneshiftScreenshot)
              Module.laneshiftScreenshot(UTF8ToString($0), UTF8ToString($1));
          },
          kScreenshotFile, run.options.screenshot->c_str());
  }
  const double end = emscripten_get_now();
  run.frameTimes.Add((end - now) / 1000.0);
  if (run.gl->Drew()) run.drawnFrameTimes.Add((end - now) / 1000.0);
  if (!run.firstFrameMs) {
    // performance.now() counts from the start of the page's navigation.
    run.firstFrameMs = end;
    std::printf("laneshift: first frame presented %.0f ms after page load\n", end);
    std::fflush(stdout);
  }
  if (lastFrame || run.engine->QuitRequested() || engine::Application::QuitRequested())
    Finish(run, screenshotOk ? 0 : 1);
}

}  // namespace

int RunWindowed(const Options& options) {
  // Lives for the page: the browser calls Frame long after this function has returned.
  auto* run = new WebRun(options);
  engine::WindowOptions wo;
  wo.width = options.width;
  wo.height = options.height;
  std::string error;
  run->window = engine::Window::Open(wo, &error);
  if (!run->window) {
    std::fprintf(stderr, "laneshift: %s\n", error.c_str());
    return 1;
  }
  engine::Application::Headless(false);
  run->engine = std::make_unique<engine::Engine>();
  // Browsers start sound only after a touch or a click; the page resumes it then.
  engine::UseOpenALAudio();
  run->window->BindKeyToButton(engine::Key::LeftArrow, "LEFT");
  run->window->BindKeyToButton(engine::Key::RightArrow, "RIGHT");
  run->window->BindKeyToButton(engine::Key::UpArrow, "ACCELERATE");
  run->window->BindKeyToButton(engine::Key::DownArrow, "BRAKE");
  auto renderer = engine::GlRenderer::Create(run->window->IsEs());
  if (!renderer) {
    std::fprintf(stderr, "laneshift: the renderer could not be set up (see the log above)\n");
    return 1;
  }
  run->gl = renderer.get();
  engine::RenderSystem::Get().SetBackend(std::move(renderer));
  if (!Prepare(run->options)) return 2;
  const std::string font =
      engine::JoinPath(engine::Application::AssetsPath(), engine::ui::CurrentTheme().font);
  if (auto painter = engine::UiPainter::Create(font)) run->gl->SetOverlay(std::move(painter));

  const Options& o = run->options;
  run->scripted = o.frames || o.seconds || o.screenshot;
  run->fixedDelta = static_cast<float>(1.0 / o.fps);
  if (o.frames)
    run->frameBudget = *o.frames;
  else if (o.seconds)
    run->frameBudget = std::lround(*o.seconds * o.fps);
  else if (o.screenshot)
    run->frameBudget = kDefaultScreenshotFrames;

  engine::Report::AddSection("window", [run]() -> nlohmann::ordered_json {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    if (run->firstFrameMs) section["firstFrameSeconds"] = std::round(*run->firstFrameMs) / 1000;
    section["drawnFrames"] = run->drawnFrameTimes.Count();
    auto times = [](const engine::FrameTimes& t) {
      return nlohmann::ordered_json{{"median", t.PercentileMs(0.5)}, {"p90", t.PercentileMs(0.9)}};
    };
    section["frameMs"] = times(run->frameTimes);
    section["drawnFrameMs"] = times(run->drawnFrameTimes);
    return section;
  });
  run->startMs = run->lastMs = emscripten_get_now();
  // 0 frames a second: one frame per animation frame of the page, which the browser paces to
  // the display and stops while the tab is hidden.
  emscripten_set_main_loop_arg(Frame, run, 0, false);
  return 0;
}

}  // namespace app
