#pragma once
// A raycast vehicle: turns the Rigidbody on the same object (the chassis) into a car whose wheels
// are rays with sprung suspension and tyre friction. The chassis is never put to sleep. Wheels
// are described in the chassis' own axes (x right, y up, z forward); a positive steering angle
// turns the wheel toward +x (a right turn), a positive engine force pushes toward +z.
//
// Engine force, brake and steering are held per wheel and act from the next physics step on.
// The wheels see solid colliders on layers the chassis collides with; triggers and the chassis
// itself are ignored. Wheel poses are valid at any time: before the first step they show the
// wheels hanging at rest length.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

struct WheelSettings {
  // Top of the suspension travel, chassis space.
  Vec3 connectionPoint{0};
  float radius = 0.34f;
  // Suspension length at rest; the wheel centre hangs this far below the connection point.
  float restLength = 0.35f;
  // Longest compression or extension from rest, metres.
  float maxTravel = 0.3f;
  // Spring rate per kilogram of chassis mass (so one setting suits light and heavy cars).
  float stiffness = 25;
  float dampingCompression = 3.0f;
  float dampingRelaxation = 4.5f;
  // Tyre grip: the friction impulse limit is this times the wheel's load.
  float frictionSlip = 1.6f;
  // 0 applies side forces at the chassis' centre height (no body roll), 1 at the contact.
  float rollInfluence = 0.1f;
  // Newtons per kilogram of chassis mass.
  float maxSuspensionForce = 60;
  bool front = false;
};

class WheelVehicle : public Behaviour {
 public:
  WheelVehicle();
  ~WheelVehicle() override;

  // Returns the new wheel's index. Wheels added while running join at the next step.
  int AddWheel(const WheelSettings& settings);
  int WheelCount() const { return static_cast<int>(wheels.size()); }
  // An index outside 0..WheelCount()-1 reads as a default wheel and is ignored when set.
  const WheelSettings& Wheel(int index) const;

  // Radians; per wheel.
  void Steering(int wheel, float radians);
  float Steering(int wheel) const;
  // Newtons at the tyre, along the wheel's rolling direction; negative drives backwards.
  void EngineForce(int wheel, float newtons);
  float EngineForce(int wheel) const;
  // Newtons of braking force at the tyre (>= 0). Ignored while that wheel has engine force.
  void Brake(int wheel, float newtons);
  float Brake(int wheel) const;

  // Whether the wheel's ray touched ground in the latest step.
  bool WheelOnGround(int wheel) const;
  // World pose of the wheel centre: suspension, steering and rolling applied.
  Vec3 WheelPosition(int wheel) const;
  Quat WheelRotation(int wheel) const;
  // Radians the wheel has rolled since it was added or the vehicle was placed.
  float WheelSpin(int wheel) const;

  // Chassis velocity along its forward axis, metres per second (negative backwards).
  float ForwardSpeed() const;
  Rigidbody* Chassis() const;

  // Puts the chassis at once at this pose with no linear or angular velocity, the suspension at
  // rest and the wheels' spin stopped. Held forces, brakes and steering are kept.
  void Place(const Vec3& position, const Quat& rotation);

  struct Impl;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct WheelState {
    WheelSettings settings;
    float steering = 0;
    float engineForce = 0;
    float brake = 0;
  };
  WheelState* At(int wheel);
  const WheelState* At(int wheel) const;
  friend struct Impl;
  std::vector<WheelState> wheels;
  std::unique_ptr<Impl> impl;
  mutable Ref<Rigidbody> chassisBody;
};

}  // namespace engine
