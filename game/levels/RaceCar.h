#pragma once
// What the level race's rules need of the player's car controller: its speed and direction,
// its nitro speed cap, the engine and stop switches, and an immediate put-back. The vehicle
// physics controller is reached through a component of this type on the car, so the rules do
// not depend on how the car is driven.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

class RaceCar : public engine::Behaviour {
 public:
  virtual engine::Rigidbody* Body() const = 0;
  // Speed in km/h, whichever way the car moves.
  virtual float SpeedKmh() const = 0;
  // -1 while reversing, else 1.
  virtual int Direction() const = 0;
  // The velocity in the car's own frame points forward (z >= 0).
  virtual bool MovingForward() const = 0;
  // Metres per second.
  virtual float MaxNitroSpeed() const = 0;
  // At once: the given rotation, 3 units above the point, no speed and no steering input.
  virtual void ResetTo(const engine::Vec3& point, const engine::Quat& rotation) = 0;
  // A stopped car ignores throttle and holds its brakes.
  virtual void Stop(bool stopped) = 0;
  virtual bool Stopped() const = 0;
  virtual void EngineRunning(bool on) = 0;
  virtual bool EngineRunning() const = 0;

  // The active player vehicle: the one the vehicle package's scene manager names, else the
  // car controller on the object tagged "Player"; null when there is none.
  static RaceCar* ActivePlayer();
};
