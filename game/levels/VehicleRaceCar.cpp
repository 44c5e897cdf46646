/*
 * Passes the race rules' queries and commands on to the CarController on the same object. Each
 * call looks the controller up again, so nothing is cached. Without a controller, commands do
 * nothing and queries return a neutral value.
 */
#include "game/levels/VehicleRaceCar.h"

#include "engine/core/GameObject.h"
#include "game/levels/commonScript.h"
#include "packages/vehicle/CarController.h"

using packages::vehicle::CarController;

CarController* VehicleRaceCar::Controller() const {
  return GetComponent<CarController>();
}

void VehicleRaceCar::Awake() {
  // The callback captures nothing, so it does not depend on this object's lifetime.
  if (CarController* car = Controller())
    car->OnCoinPicked([](engine::GameObject& coin) { commonScript::CoinTriggered(coin); });
}

engine::Rigidbody* VehicleRaceCar::Body() const {
  CarController* car = Controller();
  // Null has two sources here, a missing controller or a controller without a body, so callers
  // must check.
  return car ? car->Body() : nullptr;
}

float VehicleRaceCar::SpeedKmh() const {
  CarController* car = Controller();
  return car ? car->SpeedKmh() : 0.0f;
}

int VehicleRaceCar::Direction() const {
  CarController* car = Controller();
  // Falls back to 1, not 0, unlike the speed queries.
  return car ? car->Direction() : 1;
}

bool VehicleRaceCar::MovingForward() const {
  CarController* car = Controller();
  return car && car->MovesForward();
}

float VehicleRaceCar::MaxNitroSpeed() const {
  CarController* car = Controller();
  return car ? car->MaxNitroSpeed() : 0.0f;
}

void VehicleRaceCar::ResetTo(const engine::Vec3& point, const engine::Quat& rotation) {
  if (CarController* car = Controller()) car->ResetTo(point, rotation);
}

void VehicleRaceCar::Stop(bool stopped) {
  // StopFlag with an argument sets the flag, and without one it reads it, as Stopped does.
  if (CarController* car = Controller()) car->StopFlag(stopped);
}

bool VehicleRaceCar::Stopped() const {
  CarController* car = Controller();
  return car && car->StopFlag();
}

void VehicleRaceCar::EngineRunning(bool on) {
  if (CarController* car = Controller()) car->EngineRunning(on);
}

bool VehicleRaceCar::EngineRunning() const {
  CarController* car = Controller();
  return car && car->EngineRunning();
}
