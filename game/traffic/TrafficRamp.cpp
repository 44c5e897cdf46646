/*
 * Turns the run's distance into a car count and speed scale for the pool, writing nothing while
 * the pool, run or table is missing.
 */
#include "game/traffic/TrafficRamp.h"

#include <cmath>

#include "game/endless/GameplayController.h"
#include "game/traffic/Vorn_TrafficPooling.h"

TrafficStage TrafficRamp::At(const std::vector<TrafficStage>& stages, float distance) {
  if (stages.empty()) return {};
  if (distance <= stages.front().distance) return stages.front();
  for (std::size_t i = 1; i < stages.size(); ++i) {
    const TrafficStage& from = stages[i - 1];
    const TrafficStage& to = stages[i];
    if (distance >= to.distance) continue;
    // The skips above leave from.distance <= distance < to.distance, so the divisor is positive
    // even when stages share a distance. From 10 cars at 1000 to 15 at 2000, distance 1500 gives t
    // 0.5 and 12.5, rounded to 13.
    const float t = (distance - from.distance) / (to.distance - from.distance);
    TrafficStage between;
    between.distance = distance;
    between.cars = static_cast<int>(
        std::lround(static_cast<float>(from.cars) + t * static_cast<float>(to.cars - from.cars)));
    between.speedScale = from.speedScale + t * (to.speedScale - from.speedScale);
    return between;
  }
  return stages.back();
}

void TrafficRamp::Update() {
  Vorn_TrafficPooling* traffic = pool.Get();
  const GameplayController* run = GameplayController::Instance();
  if (!traffic || !run || stages.empty()) return;
  const TrafficStage now = At(stages, run->totalDistanceCovered);
  traffic->carsInPlay = now.cars;
  traffic->speedScale = now.speedScale;
}
