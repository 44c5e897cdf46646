#pragma once
// Hooks the racing framework's race manager up to the spawned level. At start (after the level
// controller has spawned the level) it hands the manager the level's waypoint path and start
// grid (the "Grid<i>" children of the level's root, "Grid0" being the player's) and the level
// controller's PlayerToSpawn as the player's car, and begins the race. The manager spawns the
// cars with engines off and counts down on the same beat as the countdown pictures (first tick
// at 1 s, ticks 2 s apart, engines on at GO). When the player completes the last lap the
// level's finish line is crossed (FinishTrigger::FinishGame) when the race type's result earns
// the reward (RaceRules.h: placed first, a medal, the target reached; any circuit finish);
// otherwise the car stops and the level is lost (MVL_GamePlay::GameOver). It keeps every racer's
// VehicleStats rank and clock in step with the manager. Fields are set by the scene before
// start.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "packages/vehicle/AiSkill.h"

namespace packages::racing {
class RaceManager;
}
class FinishTrigger;

class LevelRace : public engine::Behaviour {
 public:
  engine::Ref<packages::racing::RaceManager> manager;
  // The player's car drives itself along the path (headless runs), as a good player would: the
  // car's full speed, a little grip kept in hand, a human's reaction and the odd slip, drawn
  // from the run's seed; it keeps its gap to the field and passes as the opponents do.
  bool autopilotPlayer = false;
  packages::vehicle::AiSkill autopilotSkill{1, 0.04f, 0.15f, 1};
  // The road's half width, for the steering assist that keeps the player's car on it.
  float roadHalfWidth = 6;

  engine::Ref<FinishTrigger> FinishLine() const { return finishLine; }
  // 1-based place and lap being driven (at most the race's laps); 0 before the race exists.
  int PlayerPosition() const;
  int PlayerLap() const;
  int Laps() const;
  int RacerCount() const;
  // As the screen shows them: "POS 2/6" and "LAP 1/3".
  std::string PositionText() const;
  std::string LapText() const;

  void Start() override;
  void FixedUpdate() override;

 private:
  void OnRaceOver();

  engine::Ref<FinishTrigger> finishLine;
};
