/*
 * Keeps one manager in a shared slot from Awake to OnDestroy, so that other code can reach the
 * player's car through a static call without holding a reference to the scene.
 */
#include "packages/vehicle/VehicleSceneManager.h"

#include "engine/core/Singleton.h"
#include "packages/vehicle/CarController.h"

namespace packages::vehicle {
namespace {
engine::SingletonSlot<VehicleSceneManager> instance;
}

VehicleSceneManager* VehicleSceneManager::Instance() {
  return instance.Get();
}

CarController* VehicleSceneManager::ActivePlayer() {
  VehicleSceneManager* m = Instance();
  return m ? m->ActivePlayerVehicle() : nullptr;
}

void VehicleSceneManager::Awake() {
  instance.ClaimFirst(*this);
}

void VehicleSceneManager::OnDestroy() {
  instance.Release(*this);
}

}  // namespace packages::vehicle
