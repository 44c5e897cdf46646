// The pictures the start-up and menu scenes paint while they are built: the splash logo once
// per boot, a preview per track once per process.
#include <benchmark/benchmark.h>

#include "scenes/art/BrandArt.h"
#include "scenes/art/TrackArt.h"

namespace {

void BM_BrandLogo(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::art::BrandLogo(512));
}
BENCHMARK(BM_BrandLogo)->Unit(benchmark::kMillisecond);

void BM_TrackPicture(benchmark::State& state) {
  unsigned seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(scenes::art::TrackPicture("track_harbour", ++seed));
}
BENCHMARK(BM_TrackPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
