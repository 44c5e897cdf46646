#pragma once
// Puts the physics of a race car on an object: a "Chassis" child with the collision box, the
// Rigidbody, the CarController and a WheelVehicle with four wheels in the order front left,
// front right, rear left, rear right. Call it inside a template's build function; the looks are
// the caller's (hand their wheel objects to WheelModels).
#include "engine/core/GameObject.h"
#include "packages/vehicle/CarController.h"

namespace packages::vehicle {

CarController& BuildCarPhysics(engine::GameObject& root, const CarSettings& settings = {});

}  // namespace packages::vehicle
