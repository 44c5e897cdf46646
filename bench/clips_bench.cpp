// Cost of synthesising the game's clips (paid at start-up or on first use of each clip).
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "game/audio/ClipLibrary.h"

namespace {

void BM_BuildAllClips(benchmark::State& state) {
  for (auto _ : state) {
    // Clearing inside the timed loop puts every iteration back at first use; clips kept from the
    // previous pass would leave nothing to synthesise.
    ClipLibrary::Clear();
    ClipLibrary::BuildAll();
  }
  // Added up after the loop, so the walk over the clips is not timed.
  std::size_t samples = 0;
  for (const auto& name : ClipLibrary::Names()) samples += ClipLibrary::Get(name)->SampleCount();
  state.counters["samples"] = double(samples);
}
BENCHMARK(BM_BuildAllClips)->Unit(benchmark::kMillisecond);

void BM_BuildClip(benchmark::State& state, const char* name) {
  for (auto _ : state) {
    ClipLibrary::Clear();
    benchmark::DoNotOptimize(ClipLibrary::Get(name));
  }
}
// The second argument becomes the suffix in the report, as in BM_BuildClip/splash, and the third
// is passed on as name.
BENCHMARK_CAPTURE(BM_BuildClip, splash, "splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildClip, menu_music, "menu_music")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildClip, gameplay_music, "gameplay_music")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildClip, coin, "coin")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
