/*
 * Pushes the body along its own z axis while a boost is on. A key press or ActivateNitro sets the
 * flag, force and speed limit, and the physics step applies them.
 */
#include "game/levels/internal/VehicleNitro.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

void VehicleNitro::Start() {
  body = GetComponent<engine::Rigidbody>();
}

void VehicleNitro::Update() {
  // The flag test keeps a held key from replacing the values of a boost already running.
  if (engine::Input::GetKey(key) && !NOS) UseNitro();
}

void VehicleNitro::UseNitro() {
  NOS = true;
  forceValue = 1000;
  maxVelocity = 50;
}

// The first argument is ignored: a boost ends by speed, not by time.
void VehicleNitro::ActivateNitro(float, float extraForceAmount, float maxVelocityToMaintain) {
  NOS = true;
  forceValue = extraForceAmount;
  maxVelocity = maxVelocityToMaintain;
}

void VehicleNitro::FixedUpdate() {
  engine::Rigidbody* rb = body.Get();
  if (!NOS || !rb) return;
  // Speed counts in any direction, and reaching the limit ends the boost.
  if (glm::length(rb->Velocity()) < maxVelocity) {
    rb->AddRelativeForce(engine::Vec3(0, 0, forceValue), mode == Mode::Impulse
                                                             ? engine::ForceMode::Impulse
                                                             : engine::ForceMode::Acceleration);
  } else {
    NOS = false;
  }
}
