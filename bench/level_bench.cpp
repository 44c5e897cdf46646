// A level race headless: the cost of one frame of a race in progress with five computer-driven
// opponents and the player's car on autopilot, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/endless/Autopilot.h"
#include "game/levels/LevelRace.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;

struct LevelRaceRun {
  LevelRaceRun() {
    engine::Debug::SetEcho(false);
    engine::Application::Headless(true);
    engine::Application::PersistentDataPath(data.Path());
    engine::Prefs::Reload();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    // A free race keeps the stored settings: five opponents, and laps enough that the race
    // is still on whatever the number of measured frames.
    GameManager::Instance()->gameMode = Mode::Free;
    engine::Prefs::SetInt("Opponents", 5);
    engine::Prefs::SetInt("Laps", 50);
    Autopilot::Enabled(true);
    scenes::RegisterAll();
    engine::SceneManager::LoadScene("GamePlay");
    // Past the countdown, with every car under way.
    engine.RunFrames(60 * 12, kDelta);
  }
  ~LevelRaceRun() { Autopilot::Enabled(false); }
  testing_support::TempFolder data;
  engine::Engine engine;
};

void BM_LevelRaceFrame(benchmark::State& state) {
  LevelRaceRun run;
  const LevelRace* race = engine::FindObjectOfType<LevelRace>();
  // Counted inside the frames only, so the benchmark loop's own bookkeeping is left out.
  std::uint64_t allocations = 0;
  std::int64_t allocatingFrames = 0;
  for (auto _ : state) {
    const std::uint64_t before = AllocationCount();
    run.engine.Frame(kDelta);
    const std::uint64_t asked = AllocationCount() - before;
    allocations += asked;
    allocatingFrames += asked != 0;
  }
  state.counters["racers"] = race ? static_cast<double>(race->RacerCount()) : 0;
  if (AllocationsCounted()) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / frames;
  }
}
BENCHMARK(BM_LevelRaceFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
