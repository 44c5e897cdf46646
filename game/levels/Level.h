#pragma once
// On the root of a level template: the level's number, its coin reward and where the car
// starts. At start it writes its reward into GameManager::LevelReward.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Level : public engine::Behaviour {
 public:
  int LevelNumber = 0;
  int RewardAmount = 100;
  engine::Ref<engine::GameObject> SpawnPoint;

  void Start() override;
};
