#pragma once
// The one owner of the endless run's traffic. Shortly after the scene starts it creates a fixed
// population of traffic cars, all hidden; from then on, every frame, a car that has dropped more
// than 15 units behind the main camera or run more than 525 ahead of it is moved to a random
// lane 150 to 499 units ahead and shown, unless carsInPlay cars are on the road already (then it
// waits hidden at its new place, as a car placed into another does). No car is created or
// destroyed after that. Once the run is over no car is moved any more.
// While it lives the pool serves the report section "traffic".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace engine {
class BoxCollider;
}
class Vorn_TrafficCar;

class Vorn_TrafficPooling : public engine::Behaviour {
 public:
  struct TrafficCars {
    // Root tagged "Traffic", carrying a Vorn_TrafficCar.
    engine::PrefabRef trafficCar;
    // Copies of this model to create.
    int frequence = 1;
  };

  static constexpr float kBehindLimit = 15;
  static constexpr float kAheadLimit = 525;
  static constexpr int kPlacementMin = 150;
  static constexpr int kPlacementEnd = 500;  // exclusive
  static constexpr float kAdjacencyDistance = 100;

  // The pool of the loaded scenes; looked up again when the stored one has gone.
  static Vorn_TrafficPooling* Instance();

  // The main camera's object; set when the start routine runs.
  engine::Ref<engine::GameObject> reference;
  // Lane markers from the leftmost (0) rightwards; only their x is used. At least two.
  std::vector<engine::Ref<engine::GameObject>> lines;
  std::vector<TrafficCars> trafficCars;
  // Scaled seconds between the start of the scene and the creation of the traffic.
  float trafficSpawnDelay = 0;
  // Cars shown on the road at most, and the factor on the top speed a placed car draws (both set
  // as the run goes on by TrafficRamp).
  int carsInPlay = 1 << 30;
  float speedScale = 1;

  // Every created car in creation order, hidden ones included.
  const std::vector<engine::Ref<Vorn_TrafficCar>>& Cars() const { return _trafficCars; }

  // Cars whose currentLine is laneIndex, in creation order, hidden ones included.
  std::vector<Vorn_TrafficCar*> GetCarsOnLane(int laneIndex) const;
  // Whether another car drives on a lane next to the car's within 100 units of z. Lanes 0 and 4
  // are taken as the edges of a five-lane road.
  bool CheckAdjacentLanes(const Vorn_TrafficCar& car) const;
  float LaneX(int laneIndex) const;
  int LaneCount() const { return static_cast<int>(lines.size()); }

  void CreateTraffic();
  void AnimateTraffic();
  void ReAlignTraffic(Vorn_TrafficCar& realignableObject);
  // Whether the trigger box reaches into an active car's trigger box (the placed car excepted).
  bool CheckIfClipping(const engine::BoxCollider& trafficCarBound) const;
  // Shown cars, hidden and blown-away ones not counted.
  int CarsOnRoad() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine SpawnAfterDelay();

  std::vector<engine::Ref<Vorn_TrafficCar>> _trafficCars;
  bool reportRegistered = false;
};
