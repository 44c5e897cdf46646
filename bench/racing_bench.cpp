// One headless frame (1/60 s) of a level race on the test oval: the player's car and five
// computer-driven opponents on the wheel vehicle, the race manager counting checkpoints and
// ranking, and the wheel models following the wheels. The player's car is driven by a computer
// driver too, so every car is moving.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "packages/racing/RaceManager.h"
#include "packages/racing/TestTrack.h"
#include "packages/vehicle/AiDriver.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/CarController.h"
#include "scenes/art/LowPolyCar.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using namespace packages;

constexpr float kFrame = 1.0f / 60;

// Low-poly looks in the given paint on the race car physics, wheel models following the wheels.
PrefabRef RaceCarTemplate(std::string name, const Color& paint) {
  auto prefab = std::make_shared<Prefab>();
  prefab->name = std::move(name);
  prefab->build = [paint](GameObject& root) {
    const scenes::art::CarParts parts = scenes::art::BuildLowPolyCar(root, paint);
    vehicle::BuildCarPhysics(root).WheelModels(parts.wheels);
  };
  return prefab;
}

void BM_RaceFrame(benchmark::State& state) {
  testing_support::TempFolder data;
  Debug::SetEcho(false);
  Engine engine;
  Application::Headless(true);
  Application::PersistentDataPath(data.Path());
  Prefs::DeleteAll();
  const racing::TestTrack track = racing::BuildTestTrack();
  GameObject& host = GameObject::Create("RaceManager");
  auto& race = host.AddComponent<racing::RaceManager>();
  racing::RaceSettings settings;
  settings.laps = 1000;
  settings.opponents = 5;
  race.ConfiguredSettings(settings);
  race.DefaultPlayerCar(RaceCarTemplate("Player", {0.1f, 0.3f, 0.9f, 1}));
  race.OpponentCars({RaceCarTemplate("Red", {0.9f, 0.1f, 0.1f, 1}),
                     RaceCarTemplate("Green", {0.1f, 0.8f, 0.2f, 1})});
  race.StartSlots(track.startSlots);
  race.Path(track.waypoints);
  race.CountdownTiming(0, 0);
  race.BeginOnStart(false);
  race.BeginRace();
  auto& driver = race.PlayerRacer()->car->GetGameObject().AddComponent<vehicle::AiDriver>();
  driver.Path(track.waypoints);
  for (int i = 0; i < 600; ++i) engine.Frame(kFrame);  // the field spread out at racing speed
  for (auto _ : state) engine.Frame(kFrame);
  float speed = 0;
  for (const auto& r : race.Racers()) speed += r.car->SpeedKmh();
  state.counters["racers"] = static_cast<double>(race.Racers().size());
  state.counters["meanKmh"] = speed / static_cast<float>(race.Racers().size());
  state.counters["playerLaps"] = race.PlayerRacer()->lapsCompleted;
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
