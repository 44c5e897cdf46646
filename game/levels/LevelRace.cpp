#include "game/levels/LevelRace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Report.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Level.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/RaceCar.h"
#include "game/levels/VehicleStats.h"
#include "game/levels/WaypointDriver.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSceneManager.h"
#include "packages/vehicle/WaypointContainer.h"

void LevelRace::AddRacer(packages::vehicle::CarController& car, VehicleStats* stats) {
  Racer racer;
  racer.car = &car;
  racer.stats = stats;
  car.EngineRunning(false);
  racers.push_back(racer);
}

void LevelRace::Start() {
  SetUpFromLevel();
  engine::Report::AddSection("race", [ref = engine::Ref<LevelRace>(this)]() {
    return ref ? ref->ReportSection() : nlohmann::ordered_json();
  });
  reportRegistered = true;
}

void LevelRace::SetUpFromLevel() {
  MVL_GamePlay* level = MVL_GamePlay::Instance();
  Level* data = level ? level->lvlData.Get() : nullptr;
  if (!data) {
    engine::Debug::LogWarning("Level race: no level was spawned; nothing to race");
    return;
  }
  engine::GameObject& root = data->GetGameObject();
  if (!path)
    if (engine::GameObject* p = root.FindChild("Path"))
      path = p->GetComponent<packages::vehicle::WaypointContainer>();
  if (!finishLine)
    if (engine::GameObject* f = root.FindChild("FinishLine"))
      finishLine = f->GetComponent<FinishTrigger>();

  if (engine::PrefabRef player = level->PlayerToSpawn()) {
    engine::GameObject* spawn = level->SpawnPoint.Get();
    engine::GameObject& car =
        engine::Instantiate(*player, spawn ? spawn->GetTransform().Position() : engine::Vec3(0),
                            spawn ? spawn->GetTransform().Rotation() : engine::Identity());
    level->carControllerV3 = car.GetComponentInChildren<RaceCar>();
    if (auto* controller = car.GetComponent<packages::vehicle::CarController>()) {
      if (auto* vehicles = packages::vehicle::VehicleSceneManager::Instance())
        vehicles->ActivePlayerVehicle(controller);
      if (autopilotPlayer) {
        auto& driver = car.AddComponent<WaypointDriver>();
        driver.path = path;
        driver.cruiseSpeedKmh = autopilotCruiseKmh;
      }
      AddRacer(*controller, car.GetComponent<VehicleStats>());
    }
    if (CarHealth* health = CarHealth::Instance(); health && !health->RespawnPoint)
      health->RespawnPoint = spawn;
  }
  for (int i = 0; i < opponents && !opponentTemplates.empty(); ++i) {
    engine::GameObject* slot = root.FindChild("Grid" + std::to_string(i + 1));
    if (!slot) break;
    const engine::PrefabRef& prefab =
        opponentTemplates[static_cast<std::size_t>(i) % opponentTemplates.size()];
    engine::GameObject& car = engine::Instantiate(*prefab, slot->GetTransform().Position(),
                                                  slot->GetTransform().Rotation());
    if (auto* driver = car.GetComponent<WaypointDriver>()) driver->path = path;
    if (auto* controller = car.GetComponent<packages::vehicle::CarController>())
      AddRacer(*controller, car.GetComponent<VehicleStats>());
  }
}

void LevelRace::OnDestroy() {
  if (reportRegistered) engine::Report::RemoveSection("race");
  reportRegistered = false;
}

void LevelRace::StartRace() {
  started = true;
  for (std::size_t i = 1; i < racers.size(); ++i)
    if (auto* car = racers[i].car.Get()) car->EngineRunning(true);
}

void LevelRace::FixedUpdate() {
  auto* p = path.Get();
  if (!p || p->Count() < 2) return;
  const int perLap = p->Count();
  for (std::size_t i = 0; i < racers.size(); ++i) {
    Racer& racer = racers[i];
    auto* car = racer.car.Get();
    if (!car || racer.finished) continue;
    const engine::Vec3 position = car->GetTransform().Position();
    // A car put back behind a waypoint it passed simply passes it again; only forward counts.
    while (p->Passed(racer.next, position) &&
           glm::length(p->Point(racer.next) - position) < 60.0f) {
      ++racer.waypointsPassed;
      racer.next = p->Next(racer.next);
    }
    if (VehicleStats* stats = racer.stats.Get()) stats->currentWaypoint = racer.next;
    racer.lap = std::max(0, racer.waypointsPassed - 1) / perLap;
    if (racer.waypointsPassed >= 1 + perLap * totalLaps) {
      racer.finished = true;
      if (VehicleStats* stats = racer.stats.Get()) stats->RaceComplete();
      if (i == 0)
        if (FinishTrigger* finish = finishLine.Get()) finish->FinishGame();
    }
  }
  for (std::size_t i = 0; i < racers.size(); ++i)
    if (VehicleStats* stats = racers[i].stats.Get()) {
      int rank = 1;
      const float mine = Progress(racers[i]);
      for (std::size_t j = 0; j < racers.size(); ++j)
        if (j != i && Progress(racers[j]) > mine) ++rank;
      stats->rank = rank;
    }
}

float LevelRace::Progress(const Racer& racer) const {
  const auto* p = path.Get();
  const auto* car = racer.car.Get();
  if (!p || !car) return static_cast<float>(racer.waypointsPassed);
  return static_cast<float>(racer.waypointsPassed) +
         p->SegmentProgress(racer.next, car->GetTransform().Position());
}

int LevelRace::PlayerPosition() const {
  if (racers.empty()) return 1;
  const float mine = Progress(racers[0]);
  int rank = 1;
  for (std::size_t j = 1; j < racers.size(); ++j)
    if (Progress(racers[j]) > mine) ++rank;
  return rank;
}

int LevelRace::PlayerLap() const {
  return racers.empty() ? 1 : std::min(racers[0].lap + 1, totalLaps);
}

std::string LevelRace::PositionText() const {
  return "POS " + std::to_string(PlayerPosition()) + "/" + std::to_string(racers.size());
}

std::string LevelRace::LapText() const {
  return "LAP " + std::to_string(PlayerLap()) + "/" + std::to_string(totalLaps);
}

nlohmann::ordered_json LevelRace::ReportSection() const {
  nlohmann::ordered_json out;
  out["started"] = started;
  out["laps"] = totalLaps;
  out["racers"] = racers.size();
  out["playerLap"] = PlayerLap();
  out["playerPosition"] = PlayerPosition();
  out["playerFinished"] = !racers.empty() && racers[0].finished;
  if (!racers.empty()) {
    out["playerWaypointsPassed"] = racers[0].waypointsPassed;
    if (auto* stats = racers[0].stats.Get()) out["playerTime"] = stats->ElapsedTime();
    if (auto* car = racers[0].car.Get()) {
      const engine::Vec3 p = car->GetTransform().Position();
      out["playerAt"] = {p.x, p.y, p.z};
    }
  }
  return out;
}
