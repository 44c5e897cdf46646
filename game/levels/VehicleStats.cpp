/*
 * Adds each frame's time to the racer's clock until completion, and at start may replace the name
 * with a random one.
 */
#include "game/levels/VehicleStats.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void VehicleStats::Start() {
  if (randomizeRacerName)
    racerName = racerNames[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(racerNames.size())))];
}

void VehicleStats::Update() {
  if (!isRaceCompleted) levelElapsedTime += engine::Time::DeltaTime();
}
