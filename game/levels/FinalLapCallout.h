#pragma once
// "FINAL LAP" across the race screen for two seconds when the player starts the race's last
// lap (a one-lap race has none: its only lap starts with GO).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class LevelRace;

class FinalLapCallout : public engine::Behaviour {
 public:
  static constexpr float kShownSeconds = 2;
  engine::Ref<LevelRace> race;
  engine::Ref<engine::GameObject> callout;

  // The lap being driven out of the race's laps, after dt seconds.
  void Follow(int lap, int laps, float dt);
  bool Showing() const { return left > 0; }

  void Update() override;

 private:
  int lastLap = 0;
  float left = 0;
};
