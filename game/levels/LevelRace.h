#pragma once
// Runs one level race around a closed waypoint path. At start it puts the cars on the spawned
// level's grid: the player's car (the level controller's PlayerToSpawn) on "Grid0", the
// opponents behind it, all with engines off; the level's "Path" waypoints and "FinishLine" are
// found under the level's root. Until StartRace every car stands still. Then it counts each
// racer's waypoints and laps, ranks them by progress, and when the player's car completes the
// last lap it finishes the level through the finish line. Opponents that finish stop their
// clocks and drive on. Fields are set by the scene before start.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace packages::vehicle {
class CarController;
class WaypointContainer;
}  // namespace packages::vehicle
class FinishTrigger;
class VehicleStats;

class LevelRace : public engine::Behaviour {
 public:
  struct Racer {
    engine::Ref<packages::vehicle::CarController> car;
    engine::Ref<VehicleStats> stats;
    int lap = 0;  // laps completed
    int waypointsPassed = 0;
    int next = 0;  // the waypoint to pass next; 0 is the start line
    bool finished = false;
  };

  engine::Ref<packages::vehicle::WaypointContainer> path;
  engine::Ref<FinishTrigger> finishLine;
  int totalLaps = 1;
  // Opponent i is built from opponentTemplates[i % size]; at most the grid's free slots.
  std::vector<engine::PrefabRef> opponentTemplates;
  int opponents = 0;
  // The player's car follows the path by itself (headless runs).
  bool autopilotPlayer = false;
  float autopilotCruiseKmh = 125;

  // The player's car is racer 0.
  void AddRacer(packages::vehicle::CarController& car, VehicleStats* stats);
  // Engines on for the opponents (the level controller starts the player's).
  void StartRace();
  bool Started() const { return started; }

  const std::vector<Racer>& Racers() const { return racers; }
  // 1-based race position of the player, and the lap being driven (1-based, at most totalLaps).
  int PlayerPosition() const;
  int PlayerLap() const;
  // Position and lap as the screen shows them: "POS 2/6" and "LAP 1/3".
  std::string PositionText() const;
  std::string LapText() const;
  nlohmann::ordered_json ReportSection() const;

  void Start() override;
  void FixedUpdate() override;

 protected:
  void OnDestroy() override;

 private:
  float Progress(const Racer& racer) const;
  void SetUpFromLevel();
  bool reportRegistered = false;
  bool started = false;
  std::vector<Racer> racers;
};
