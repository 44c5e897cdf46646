#pragma once
// Per-racer record on a race car: the name shown for the racer (optionally drawn at start from
// a fixed list), its picture, its race position, the path it follows and its race clock, which
// runs in scaled time until the racer finishes.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace packages::vehicle {
class WaypointContainer;
}

class VehicleStats : public engine::Behaviour {
 public:
  static constexpr std::array<const char*, 15> racerNames = {
      "William", "James",  "Noah", "Michael",  "Daniel", "Matthew", "Henry", "Jack",
      "Andrew",  "Robert", "Adam", "Leonardo", "George", "Maxwell", "Alex"};

  std::string racerName;
  std::string avatar;  // sprite name
  bool randomizeRacerName = false;
  int rank = 0;
  // The object holding the waypoints this racer follows.
  engine::Ref<packages::vehicle::WaypointContainer> waypointsContainer;
  int currentWaypoint = 0;

  float ElapsedTime() const { return levelElapsedTime; }
  bool IsRaceCompleted() const { return isRaceCompleted; }
  // Always 0: progress along the path is measured by the race manager.
  float GetDistanceFromLastPoint() const { return 0; }
  // Stops the clock.
  void RaceComplete() { isRaceCompleted = true; }

  void Start() override;
  void Update() override;

 private:
  float levelElapsedTime = 0;
  bool isRaceCompleted = false;
};
