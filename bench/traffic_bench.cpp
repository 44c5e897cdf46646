// One headless frame (1/60 s) of the endless road with its full traffic: the ring of patches
// with scenery and triggers, the pool with every traffic car of "endless/traffic.json" placed in
// its window, and a camera driving down the road at 200 km/h the way the chase camera does.
// A second case measures the whole "Endless" scene as the game builds it, autopilot driving.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Units.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "game/traffic/Vorn_TrafficPooling.h"
#include "scenes/Scenes.h"
#include "scenes/endless/RoadBuilder.h"
#include "scenes/endless/TrafficBuilder.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr float kCameraSpeed = MpsFromKmh(200);

void BuildRoadAndTraffic() {
  scenes::endless::RoadLayout layout;
  scenes::endless::BuildRoad(layout);
  std::vector<GameObject*> lanes;
  for (float x : layout.laneX) {
    GameObject& marker = GameObject::Create("Lane");
    marker.GetTransform().Position(Vec3(x, 0, 0));
    lanes.push_back(&marker);
  }
  scenes::endless::BuildTraffic(lanes);
  GameObject& camera = GameObject::Create("Main Camera");
  camera.Tag("MainCamera");
  camera.AddComponent<Camera>();
}

void BM_TrafficFrame(benchmark::State& state) {
  testing_support::TempFolder data;
  Debug::SetEcho(false);
  Engine engine;
  Random::Seed(3);
  BuildRoadAndTraffic();
  GameObject* camera = GameObject::Find("Main Camera");
  float z = 0;
  auto frame = [&] {
    z += kCameraSpeed * kFrame;
    camera->GetTransform().Position(Vec3(0, 4.5f, z));
    engine.Frame(kFrame);
  };
  for (int i = 0; i < 180; ++i) frame();  // traffic created and spread over its window
  for (auto _ : state) frame();
  int active = 0;
  for (const auto& car : Vorn_TrafficPooling::Instance()->Cars())
    active += car->GetGameObject().ActiveSelf() ? 1 : 0;
  state.counters["cars"] = static_cast<double>(Vorn_TrafficPooling::Instance()->Cars().size());
  state.counters["active"] = active;
}
BENCHMARK(BM_TrafficFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EndlessSceneFrame(benchmark::State& state) {
  testing_support::TempFolder data;
  Debug::SetEcho(false);
  Engine engine;
  Application::Headless(true);
  Application::PersistentDataPath(data.Path());
  Random::Seed(3);
  scenes::RegisterAll();
  if (!SceneManager::LoadScene("Endless")) {
    state.SkipWithError("no Endless scene");
    return;
  }
  for (int i = 0; i < 180; ++i) engine.Frame(kFrame);
  for (auto _ : state) engine.Frame(kFrame);
  const Vorn_TrafficPooling* pool = Vorn_TrafficPooling::Instance();
  state.counters["cars"] = pool ? static_cast<double>(pool->Cars().size()) : 0;
  state.counters["objects"] = SceneManager::ActiveScene()
                                  ? static_cast<double>(SceneManager::ActiveScene()->ObjectCount())
                                  : 0;
}
BENCHMARK(BM_EndlessSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
