#pragma once
// Drives a car along a closed waypoint path through its controller's external input: it steers
// toward a point a little ahead on the path and holds a cruising speed, slowing for sharp
// bends. Opponents use it, and the player's car when the autopilot drives it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace packages::vehicle {
class CarController;
class WaypointContainer;
}  // namespace packages::vehicle

class WaypointDriver : public engine::Behaviour {
 public:
  engine::Ref<packages::vehicle::WaypointContainer> path;
  // km/h on straights, and the share of it kept through a right-angle bend.
  float cruiseSpeedKmh = 110;
  float bendSpeedShare = 0.55f;
  // How far ahead a bend starts slowing the car, metres.
  float brakingDistance = 45;
  // Metres ahead of the car the steering aims at.
  float lookAhead = 14;
  // Steering per radian of heading error.
  float steerGain = 2.2f;

  int TargetWaypoint() const { return target; }

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<packages::vehicle::CarController> car;
  int target = 0;
};
