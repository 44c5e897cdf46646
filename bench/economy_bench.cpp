// The coin economy's frame and window costs: one headless frame with the coin count animation,
// a number count and a coin display list running, and one opening and closing of the purchase
// window (handlers attached and dropped, texts filled) without a save.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/menus/CoinAnimateCounter.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/NumberCounterSystem.h"
#include "game/menus/UpdateCoinEveryWhere.h"
#include "tests/support/TestEngine.h"

namespace {

using Moravel::DevelopmentKit::Scenes;

// The members are built before the constructor's body runs, so the engine already exists when the
// paths and the save are set. They go in reverse order after the destructor's body: the resets run
// with the engine alive, and the engine goes before its data folder does.
struct Setup {
  Setup() {
    engine::Debug::SetEcho(false);
    engine::Application::PersistentDataPath(folder.Path());
    engine::Application::Headless(true);
    GameManager::ResetForTests();
    SaveData::ResetForTests();
    // A default save has to be in place first, as the next two lines write through the pointer to
    // it.
    SaveData::Instance(SaveData{});
    // Ten entries, the same range as the item numbers 0 to 9 that the purchase window benchmark
    // cycles through.
    SaveData::Instance()->PlayersData.assign(10, PlayerData{});
    SaveData::Instance()->Coins = 1000000;
  }
  ~Setup() {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
  }
  testing_support::TempFolder folder;
  engine::Engine engine;
};

void BM_CountersFrame(benchmark::State& state) {
  Setup setup;
  auto& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& coins = canvas.AddComponent<UpdateCoinEveryWhere>();
  auto& animated = engine::GameObject::Create("Animated", &canvas);
  auto& count = animated.AddComponent<CoinAnimateCounter>();
  count.txt = &animated.AddComponent<engine::Text>();
  // A target of 1073741824 is far enough off that the count should still be running when the timed
  // frames end.
  count.Amount = 1 << 30;
  count.delay = 0;
  auto& number = engine::GameObject::Create("Number", &canvas);
  auto& counter = number.AddComponent<NumberCounterSystem>();
  counter.Text = &number.AddComponent<engine::Text>();
  counter.Duration = 1e6f;  // keeps counting for the whole run
  for (int i = 0; i < 4; ++i)
    coins.Coins.push_back(&engine::GameObject::Create("Coins" + std::to_string(i), &canvas)
                               .AddComponent<engine::Text>());
  setup.engine.RunFrames(2, 1.0f / 60);
  count.AnimateCoinCount();
  counter.UpdateText(1 << 30);
  setup.engine.RunFrames(4, 1.0f / 60);  // both counts past their first pause
  // Taken once the counts are moving, to be compared with the text after the timed frames.
  const std::string before = count.txt->GetText();
  for (auto _ : state) {
    setup.engine.Frame(1.0f / 60);
    // Raised inside the timed loop, so the work of its listeners is part of the figure.
    GameManager::Instance()->OnItemPurchased.Raise();
  }
  // An empty text means the count never wrote anything, and an unchanged one that it stood still.
  // With no iterations no frame has passed since the sample, so an equal text is then no error.
  if (before.empty() || (state.iterations() > 0 && count.txt->GetText() == before))
    state.SkipWithError("the counts did not run");
}
BENCHMARK(BM_CountersFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PurchaseWindowOpenClose(benchmark::State& state) {
  Setup setup;
  MVL_InAppController* controller = CreateInAppControllerObject();
  setup.engine.RunFrames(1, 1.0f / 60);
  int item = 0;
  for (auto _ : state) {
    controller->PurchaseOrUnlockItem(item, Scenes::PlayerSelection, 2500, 2.99f, 3, 1, "car.red");
    // The window is closed in the same iteration, so the handlers attached by opening it are
    // dropped before the next opening and do not pile up.
    controller->OnClickCloseBtn();
    item = (item + 1) % 10;
  }
}
BENCHMARK(BM_PurchaseWindowOpenClose)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
