/*
 * Finds the player's RaceCar under the active vehicle, and falls back to the "Player" tag also
 * when that vehicle exists but carries no such component.
 */
#include "game/levels/RaceCar.h"

#include "engine/core/GameObject.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSceneManager.h"

RaceCar* RaceCar::ActivePlayer() {
  if (packages::vehicle::CarController* car =
          packages::vehicle::VehicleSceneManager::ActivePlayer())
    if (RaceCar* rules = car->GetGameObject().GetComponentInChildren<RaceCar>()) return rules;
  if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
    return player->GetComponentInChildren<RaceCar>();
  return nullptr;
}
