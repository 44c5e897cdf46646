#pragma once
// The scene's vehicle registry: knows which car the player drives (the nitro, the health and
// the finish line act on the active player vehicle). One per scene: the first to wake takes the
// Instance slot when it is empty or holds a destroyed manager.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "packages/vehicle/CarController.h"

namespace packages::vehicle {

class VehicleSceneManager : public engine::Behaviour {
 public:
  static VehicleSceneManager* Instance();

  // Null when none was set or that car is gone.
  CarController* ActivePlayerVehicle() const { return player.Get(); }
  void ActivePlayerVehicle(CarController* car) { player = car; }

  // The active player vehicle of the scene's manager, or null when there is no manager.
  static CarController* ActivePlayer();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<CarController> player;
};

}  // namespace packages::vehicle
