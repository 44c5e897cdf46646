// The ad views' share of a frame: one headless frame while a loaded top banner stays on screen,
// as it does through a run after the main menu asked for it, with no other objects around.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "packages/ads/MobileAds.h"
#include "tests/support/TestEngine.h"

namespace {

void BM_FrameWithBanner(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  testing_support::TempFolder folder;
  engine::Application::PersistentDataPath(folder.Path());
  engine::Application::Headless(true);
  engine::Engine engine;
  packages::ads::BannerView banner(std::string(48, 'u'), packages::ads::AdSize::Banner(),
                                   packages::ads::AdPosition::Top);
  banner.LoadAd({});
  engine.RunFrames(180, 1.0f / 60);  // past the load latency: the strip is drawn
  if (!banner.IsVisible()) state.SkipWithError("the banner did not load");
  for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithBanner)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
