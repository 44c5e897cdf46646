/*
 * Assembles a drivable car on a given root in one pass: the collision child, the body, the
 * controller and then the wheels, each fed from the same settings value.
 */
#include "packages/vehicle/CarBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"

namespace packages::vehicle {

CarController& BuildCarPhysics(engine::GameObject& root, const CarSettings& settings) {
  engine::GameObject& chassis = engine::GameObject::Create("Chassis", &root);
  chassis.Layer(root.Layer());
  chassis.GetTransform().LocalPosition(settings.chassisCenter);
  chassis.AddComponent<engine::BoxCollider>().Size(settings.chassisSize);
  root.AddComponent<engine::Rigidbody>().Mass(settings.mass);
  CarController& controller = root.AddComponent<CarController>();
  controller.Settings(settings);
  auto& vehicle = root.AddComponent<engine::WheelVehicle>();
  for (float z : {settings.halfWheelbase, -settings.halfWheelbase})
    for (float x : {-settings.halfTrack, settings.halfTrack}) {
      engine::WheelSettings wheel = settings.wheel;
      wheel.connectionPoint = engine::Vec3(x, settings.connectionHeight, z);
      // The outer loop starts at positive z, so with the default half wheelbase of 1.35 wheels 0
      // and 1 become front wheels. CarController::Drive reads this flag to pick steered and driven
      // wheels.
      wheel.front = z > 0;
      vehicle.AddWheel(wheel);
    }
  return controller;
}

}  // namespace packages::vehicle
