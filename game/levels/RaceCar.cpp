#include "game/levels/RaceCar.h"

#include "engine/core/GameObject.h"

RaceCar* RaceCar::ActivePlayer() {
  if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
    return player->GetComponentInChildren<RaceCar>();
  return nullptr;
}
