// The endless run headless: the cost of one frame with the full traffic (and the heap
// allocations it makes), and how fast an autopilot run goes in simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/endless/Autopilot.h"
#include "game/endless/GameplayController.h"
#include "scenes/RunSetup.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;

struct EndlessRun {
  EndlessRun() {
    engine::Debug::SetEcho(false);
    engine::Application::Headless(true);
    engine::Application::PersistentDataPath(data.Path());
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    Autopilot::Enabled(true);
    // As the headless game runs it.
    scenes::DressRoadsides(false);
    scenes::RegisterAll();
    engine::SceneManager::LoadScene("Endless");
    // Past the traffic's spawn delay, so every car exists.
    engine.RunFrames(120, kDelta);
  }
  ~EndlessRun() { Autopilot::Enabled(false); }
  testing_support::TempFolder data;
  engine::Engine engine;
};

void BM_EndlessFrame(benchmark::State& state) {
  EndlessRun run;
  // Counted inside the frames only, so the benchmark loop's own bookkeeping is left out.
  std::uint64_t allocations = 0;
  std::int64_t allocatingFrames = 0;
  for (auto _ : state) {
    // Keep the run going, so the frame measured is one of a run in play.
    if (GameplayController* controller = GameplayController::Instance()) {
      controller->gameplayTimeInSeconds = 30;
      controller->allowedHits = 3;
    }
    const std::uint64_t before = AllocationCount();
    run.engine.Frame(kDelta);
    const std::uint64_t asked = AllocationCount() - before;
    allocations += asked;
    allocatingFrames += asked != 0;
  }
  if (AllocationsCounted()) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    // The share of frames that allocate at all: the events (a time gate placed) among them.
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / frames;
  }
}
BENCHMARK(BM_EndlessFrame)->Unit(benchmark::kMicrosecond);

void BM_AutopilotRun(benchmark::State& state) {
  constexpr int kFrames = 60 * 60;
  for (auto _ : state) {
    EndlessRun run;
    const auto start = std::chrono::steady_clock::now();
    run.engine.RunFrames(kFrames, kDelta);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["simulated_s"] =
      benchmark::Counter(kFrames * kDelta, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AutopilotRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
