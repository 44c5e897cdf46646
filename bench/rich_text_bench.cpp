// Rich-text parsing as the UI painter does it for every drawn text, every frame.
#include <benchmark/benchmark.h>

#include "engine/ui/RichText.h"

namespace {

void BM_ParsePrivacyText(benchmark::State& state) {
  engine::RichTextParser parser;
  const char* markup =
      "We use your device's advertising identifier to show ads and count how the game is "
      "played. Read our <b>privacy policy</b> to learn more.";
  for (auto _ : state) {
    parser.Parse(markup);
    benchmark::DoNotOptimize(parser.Runs().data());
  }
}
BENCHMARK(BM_ParsePrivacyText);

void BM_ParsePlainLabel(benchmark::State& state) {
  engine::RichTextParser parser;
  for (auto _ : state) {
    parser.Parse("Close in 4 s");
    benchmark::DoNotOptimize(parser.Runs().data());
  }
}
BENCHMARK(BM_ParsePlainLabel);

}  // namespace

BENCHMARK_MAIN();
