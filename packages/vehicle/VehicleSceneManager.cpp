#include "packages/vehicle/VehicleSceneManager.h"

#include "packages/vehicle/CarController.h"

namespace packages::vehicle {
namespace {
engine::Ref<VehicleSceneManager> instance;
}

VehicleSceneManager* VehicleSceneManager::Instance() {
  return instance.Get();
}

CarController* VehicleSceneManager::ActivePlayer() {
  VehicleSceneManager* m = Instance();
  return m ? m->ActivePlayerVehicle() : nullptr;
}

void VehicleSceneManager::Awake() {
  if (!instance) instance = this;
}

void VehicleSceneManager::OnDestroy() {
  if (instance == this) instance.Reset();
}

}  // namespace packages::vehicle
