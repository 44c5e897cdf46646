#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/ReplayWatcher.h"
#include "app/RunTape.h"
#include "app/SessionStart.h"
#include "app/Session.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/Report.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {
using Clock = std::chrono::steady_clock;

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// A sound device that went away (unplugged, its server restarted) is looked for this often.
constexpr auto kDeviceCheckEvery = std::chrono::seconds(2);

// A screenshot with no frame count is taken once the first second has been drawn.
constexpr long kDefaultScreenshotFrames = 60;

// Seconds since the kernel started this process (so loading the executable and its libraries
// counts too), to the kernel's clock tick; empty where /proc does not say.
std::optional<double> ProcessAgeSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  std::getline(in, stat);
  // The command name may hold spaces and parentheses: fields are counted after the last ')'.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return std::nullopt;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  if (ticks <= 0) return std::nullopt;
  return now.tv_sec + now.tv_nsec * 1e-9 - static_cast<double>(startTicks) / ticks;
}

// The process's resident and peak resident memory in MiB, from /proc/self/status, and the heap's.
nlohmann::ordered_json MemoryMiB() {
  std::ifstream in("/proc/self/status");
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (std::string line; std::getline(in, line);) {
    const char* key = line.rfind("VmRSS:", 0) == 0   ? "residentMiB"
                      : line.rfind("VmHWM:", 0) == 0 ? "peakResidentMiB"
                                                     : nullptr;
    if (!key) continue;
    std::istringstream value(line.substr(6));
    double kib = 0;
    if (value >> kib) out[key] = std::round(kib / 1024 * 10) / 10;
  }
  // What the heap holds now, the game's own blocks and the driver's alike; the rest of the
  // resident set is mapped code and the driver's own mappings.
  const struct mallinfo2 heap = mallinfo2();
  const double heapBytes = static_cast<double>(heap.uordblks + heap.hblkhd);
  out["heapMiB"] = std::round(heapBytes / (1024 * 1024) * 10) / 10;
  return out;
}
}  // namespace

int RunWindowed(const Options& given) {
  Options options = given;
  SessionStart begun;
  if (!begun.Begin(options)) return 2;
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
  // Without a usable sound device this logs one line and the game plays on in silence.
  engine::UseOpenALAudio();
  // On a desktop the arrow keys and the gamepad's d-pad and stick drive the same on-screen
  // controls a touch does: lanes in the endless run, steering, throttle and brake in a race.
  window->BindKeyToButton(engine::Key::LeftArrow, "LEFT");
  window->BindKeyToButton(engine::Key::RightArrow, "RIGHT");
  window->BindKeyToButton(engine::Key::UpArrow, "ACCELERATE");
  window->BindKeyToButton(engine::Key::DownArrow, "BRAKE");
  auto renderer = engine::GlRenderer::Create(window->IsEs());
  if (!renderer) {
    std::fprintf(stderr, "laneshift: the renderer could not be set up (see the log above)\n");
    return 1;
  }
  engine::GlRenderer& gl = *renderer;
  engine::RenderSystem& render = engine::RenderSystem::Get();
  render.SetBackend(std::move(renderer));
  if (!Prepare(options)) return 2;
  // The theme names the font, in the assets folder that Prepare has settled.
  const std::string font =
      engine::JoinPath(engine::Application::AssetsPath(), engine::ui::CurrentTheme().font);
  if (auto painter = engine::UiPainter::Create(font)) gl.SetOverlay(std::move(painter));

  // A scripted run (a frame or time budget) steps a fixed delta like the headless run, so its
  // pictures do not depend on the machine's speed; free play follows the wall clock. Both are
  // paced to the target frame rate.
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
  RunTape tape(options, std::move(begun.playing), engine);
  tape.StartedFrom(std::move(begun.startFiles));
  ReplayWatcher watcher(options);
  // A replay runs this many of its recorded frames for each one drawn.
  const int framesPerDraw = tape.Playing() ? options.replay.replaySpeed : 1;
  RunStats stats;
  std::optional<double> firstFrameSeconds;
  // Each frame's own work (logic, drawing and the swap), without the pacer's wait.
  engine::FrameTimes frameTimes, drawnFrameTimes;
  engine::Report::AddSection("window", [&]() -> nlohmann::ordered_json {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    if (firstFrameSeconds)
      section["firstFrameSeconds"] = std::round(*firstFrameSeconds * 1000) / 1000;
    section["drawnFrames"] = drawnFrameTimes.Count();
    auto times = [](const engine::FrameTimes& t) {
      return nlohmann::ordered_json{{"median", t.PercentileMs(0.5)}, {"p90", t.PercentileMs(0.9)}};
    };
    section["frameMs"] = times(frameTimes);
    section["drawnFrameMs"] = times(drawnFrameTimes);
    section.update(MemoryMiB());
    return section;
  });
  double simulated = 0;
  bool screenshotOk = true;
  const auto start = Clock::now();
  auto last = start;
  engine::FramePacer pacer(start);
  auto lastDeviceCheck = start;
  while (!engine.QuitRequested() && !engine::Application::QuitRequested()) {
    if (!window->PollEvents()) break;
    if (window->PictureLost()) gl.Invalidate();
    // Out of focus the whole output is held, apart from the listener's pause the game sets for
    // its own pause screens, so coming back restores exactly what the game had.
    if (window->FocusChanged() && !scripted) engine::HoldOpenALOutput(!window->Focused());
    if (!window->Focused() && !scripted) {
      // Out of focus the game holds still: no frames, so neither time nor sound moves on.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = Clock::now();
      continue;
    }
    const auto now = Clock::now();
    if (now - lastDeviceCheck > kDeviceCheckEvery) {
      engine::ReopenLostOpenALOutput();
      lastDeviceCheck = now;
    }
    const float liveDelta =
        scripted ? fixedDelta : std::chrono::duration<float>(now - last).count();
    last = now;
    render.ScreenSize(window->Width(), window->Height());
    engine::UISystem::Get().ScreenSize(window->Width(), window->Height());
    bool lastFrame = false;
    for (int step = 0; step < framesPerDraw && !lastFrame; ++step) {
      const float delta = tape.Delta(stats.frames, liveDelta);
      if (!tape.Playing()) script.BeforeFrame(simulated);
      tape.BeforeFrame(stats.frames, script.Clicked());
      lastFrame = scripted && stats.frames + 1 >= frameBudget;
      // An unchanged picture is not drawn again, but a screenshot reads the back buffer.
      if (lastFrame && options.screenshot) gl.Invalidate();
      engine.Frame(delta);
      tape.AfterFrame(delta);
      watcher.AfterFrame(tape);
      simulated += delta;
      ++stats.frames;
    }
    if (lastFrame && options.screenshot) screenshotOk = window->SaveScreenshot(*options.screenshot);
    // Not drawn, the window keeps showing the same picture: there is nothing to swap.
    if (gl.Drew()) window->SwapBuffers();
    const auto end = Clock::now();
    frameTimes.Add(std::chrono::duration<double>(end - now).count());
    if (gl.Drew()) drawnFrameTimes.Add(std::chrono::duration<double>(end - now).count());
    if (!firstFrameSeconds) firstFrameSeconds = ProcessAgeSeconds();
    if (lastFrame) break;
    std::this_thread::sleep_until(pacer.NextFrame(end, engine::Time::TargetFrameRate()));
  }
  tape.Finish();
  stats.simulatedSeconds = simulated;
  stats.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const bool reported = WriteReport(options, stats);
  engine::Report::RemoveSection("window");
  return reported && screenshotOk ? 0 : 1;
}

}  // namespace app
