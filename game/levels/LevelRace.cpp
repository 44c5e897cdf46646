/*
 * Start does the wiring once: it collects path, grid and finish line from the spawned level, gives
 * them to the race manager, begins the race and then fits out the player's car. From there
 * FixedUpdate copies each racer's standing onto the car's VehicleStats, and OnRaceOver turns the
 * manager's finish event into a completed or a lost level. The getters read the manager afresh on
 * each call, so no standing is stored here that could go stale.
 */
#include "game/levels/LevelRace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Level.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/RaceCar.h"
#include "game/levels/VehicleStats.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/AiDriver.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WaypointContainer.h"

void LevelRace::Start() {
  MVL_GamePlay* level = MVL_GamePlay::Instance();
  Level* data = level ? level->lvlData.Get() : nullptr;
  packages::racing::RaceManager* race = manager.Get();
  // Also reached when the level index was out of range and MVL_GamePlay::SpawnLevel spawned
  // nothing; no race is begun then.
  if (!data || !race) {
    engine::Debug::LogWarning("Level race: no level was spawned; nothing to race");
    return;
  }
  engine::GameObject& root = data->GetGameObject();
  auto* path = root.GetComponentInChildren<packages::vehicle::WaypointContainer>();
  std::vector<packages::racing::StartSlot> slots;
  // Stops at the first missing name, so the numbers must run from 0 without a gap: Grid0, Grid1
  // and Grid3 give two slots.
  for (int i = 0;; ++i) {
    engine::GameObject* slot = root.FindChild("Grid" + std::to_string(i));
    if (!slot) break;
    slots.push_back({slot->GetTransform().Position(), slot->GetTransform().Rotation()});
  }
  finishLine = root.GetComponentInChildren<FinishTrigger>();
  race->Path(path);
  race->StartSlots(std::move(slots));
  race->CountdownTiming(1, 2);
  engine::Ref<MVL_GamePlay> controller(level);
  // The template stays alive in the controller's list for as long as the race needs it.
  race->PlayerCar([controller]() -> const engine::Prefab* {
    return controller ? controller->PlayerToSpawn().get() : nullptr;
  });
  // The handler holds a Ref, so an event raised after this component is gone does nothing.
  engine::Ref<LevelRace> self(this);
  race->RaceFinished.Subscribe([self](int) {
    if (self) self->OnRaceOver();
  });
  race->BeginRace();

  // The cars exist only once BeginRace has spawned them, so everything that touches the player's
  // car comes after it, while path, slots and handlers had to be set before.
  const packages::racing::Racer* player = race->PlayerRacer();
  packages::vehicle::CarController* car = player ? player->car.Get() : nullptr;
  if (!car) return;
  level->carControllerV3 = car->GetGameObject().GetComponentInChildren<RaceCar>();
  // A respawn point already set is kept; otherwise hits put the car back at the level's start
  // until a checkpoint moves the point.
  if (CarHealth* health = CarHealth::Instance(); health && !health->RespawnPoint)
    health->RespawnPoint = level->SpawnPoint;
  car->SteeringAssist(path, roadHalfWidth);
  if (autopilotPlayer) {
    car->InputSource(packages::vehicle::CarInputSource::External);
    auto& driver = car->GetGameObject().AddComponent<packages::vehicle::AiDriver>();
    driver.Path(path);
    driver.Skill(autopilotSkill);
    // The product wraps at 64 bits, and folding its high half into the low one lets both count in
    // the 32 bits kept. The same run seed gives the same mistake seed.
    const std::uint64_t seed = engine::Random::CurrentSeed() * 0x9e3779b97f4a7c15ull;
    driver.MistakeSeed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
    std::vector<engine::Ref<packages::vehicle::CarController>> field;
    // The list holds every racer, the player's own car included.
    for (const packages::racing::Racer& racer : race->Racers()) field.push_back(racer.car);
    driver.Rivals(std::move(field));
  }
}

void LevelRace::OnRaceOver() {
  const packages::racing::RaceManager* race = manager.Get();
  const packages::racing::RaceRules* rules = race ? race->Rules() : nullptr;
  // Lost only when rules exist, have ended the race and gave no reward; in every other case the
  // finish below counts as completing the level.
  if (rules && rules->Ended() && !race->PlayerResult().rewarded) {
    // Out, beaten or without a medal: the car stops and the level is lost, with no reward.
    if (RaceCar* car = RaceCar::ActivePlayer()) {
      car->Stop(true);
      car->EngineRunning(false);
    }
    if (MVL_GamePlay* level = MVL_GamePlay::Instance()) level->GameOver();
    return;
  }
  // Going through FinishTrigger keeps the level from being completed twice when the car also
  // touches the line, since its finished flag lets one call through.
  if (FinishTrigger* finish = finishLine.Get()) finish->FinishGame();
}

void LevelRace::FixedUpdate() {
  const packages::racing::RaceManager* race = manager.Get();
  if (!race) return;
  for (const packages::racing::Racer& racer : race->Racers()) {
    const packages::vehicle::CarController* car = racer.car.Get();
    VehicleStats* stats = car ? car->GetGameObject().GetComponent<VehicleStats>() : nullptr;
    // Racers whose car is gone or carries no VehicleStats are passed over.
    if (!stats) continue;
    stats->rank = racer.position;
    stats->currentWaypoint = racer.nextCheckpoint;
    // The finished flag is tested on every physics step, so the stats are asked first to avoid
    // completing the same car again.
    if (racer.finished && !stats->IsRaceCompleted()) stats->RaceComplete();
  }
}

int LevelRace::PlayerPosition() const {
  const packages::racing::RaceManager* race = manager.Get();
  const packages::racing::Racer* player = race ? race->PlayerRacer() : nullptr;
  return player ? player->position : 0;
}

int LevelRace::PlayerLap() const {
  const packages::racing::RaceManager* race = manager.Get();
  const packages::racing::Racer* player = race ? race->PlayerRacer() : nullptr;
  // In a race of 3 laps, 0 completed laps read as lap 1; after the finish 3 + 1 is capped to 3.
  return player ? std::min(player->lapsCompleted + 1, race->Settings().laps) : 0;
}

int LevelRace::Laps() const {
  const packages::racing::RaceManager* race = manager.Get();
  return race ? race->Settings().laps : 0;
}

int LevelRace::RacerCount() const {
  const packages::racing::RaceManager* race = manager.Get();
  return race ? static_cast<int>(race->Racers().size()) : 0;
}

std::string LevelRace::PositionText() const {
  return "POS " + std::to_string(PlayerPosition()) + "/" + std::to_string(RacerCount());
}

std::string LevelRace::LapText() const {
  return "LAP " + std::to_string(PlayerLap()) + "/" + std::to_string(Laps());
}
