// One save of a record the size of a full catalogue (20 cars, 50 levels): seal, log line and
// atomic write with its flush to disk. The seal alone is measured too, to tell text and digest
// work from the file system's share.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"
#include "tests/support/TestEngine.h"

namespace {

void FillCatalogueSizedRecord() {
  SaveData record;
  for (int i = 0; i < 20; ++i) record.PlayersData.emplace_back(i == 0, i % 3);
  for (int i = 0; i < 50; ++i) record.LevelDatas.emplace_back(i < 10, i % 4);
  record.Coins = 123456;
  record.GameVolume = 0.7f;
  SaveData::Instance(std::move(record));
}

void BM_SaveProgress(benchmark::State& state) {
  testing_support::TempFolder folder;
  engine::Application::PersistentDataPath(folder.Path());
  engine::Debug::SetEcho(false);
  FillCatalogueSizedRecord();
  for (auto _ : state) {
    if (!MVDataBase::SaveProgress()) state.SkipWithError("save failed");
  }
  SaveData::ResetForTests();
}
BENCHMARK(BM_SaveProgress)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SealOnly(benchmark::State& state) {
  FillCatalogueSizedRecord();
  for (auto _ : state) {
    std::string seal = MVDataBase::HashGenerator(MVDataBase::SaveObjectJSON());
    std::string text = SaveDataJson::Write(*SaveData::Instance());
    benchmark::DoNotOptimize(seal);
    benchmark::DoNotOptimize(text);
  }
  SaveData::ResetForTests();
}
BENCHMARK(BM_SealOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
