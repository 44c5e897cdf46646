#pragma once
// The traffic getting heavier as the run goes on: a table of stages by the distance the run has
// covered, each giving how many of the pool's cars may be on the road and how fast they drive
// against their model's own speed. Between two stages both numbers go over in a straight line
// (the car count rounded to the nearest whole car); past the last stage its numbers stay. Every
// frame it hands the numbers for the run's distance to the pool, which shows no more cars than
// that when it places them and scales each placed car's top speed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Vorn_TrafficPooling;

struct TrafficStage {
  float distance = 0;  // metres from the start where the stage's numbers hold
  int cars = 1;        // cars on the road at most
  float speedScale = 1;
};

class TrafficRamp : public engine::Behaviour {
 public:
  // Ordered by distance; empty leaves the pool as it is.
  std::vector<TrafficStage> stages;
  engine::Ref<Vorn_TrafficPooling> pool;

  // The numbers of the table at the distance.
  static TrafficStage At(const std::vector<TrafficStage>& stages, float distance);

  void Update() override;
};
