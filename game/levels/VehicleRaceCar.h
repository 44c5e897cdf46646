#pragma once
// The race rules' view of the vehicle package's car controller on the same object. Add it to
// the player's car template next to the CarController; it also routes the controller's "Coin"
// triggers to the level's coin count.
#include "engine/core/Object.h"
#include "game/levels/RaceCar.h"

namespace packages::vehicle {
class CarController;
}

class VehicleRaceCar : public RaceCar {
 public:
  packages::vehicle::CarController* Controller() const;

  engine::Rigidbody* Body() const override;
  float SpeedKmh() const override;
  int Direction() const override;
  bool MovingForward() const override;
  float MaxNitroSpeed() const override;
  void ResetTo(const engine::Vec3& point, const engine::Quat& rotation) override;
  void Stop(bool stopped) override;
  bool Stopped() const override;
  void EngineRunning(bool on) override;
  bool EngineRunning() const override;

 protected:
  void Awake() override;
};
