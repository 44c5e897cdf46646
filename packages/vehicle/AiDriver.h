#pragma once
// A computer driver for the CarController on the same object (whose input source it sets to
// External). Each physics step it steers toward a point a little way ahead along its waypoint
// container, and picks a speed so that it can slow down in time for every sharp turn it sees
// coming. SpeedFactor scales both its straight-line and cornering speeds (race difficulty).
// Without a path of at least two points it holds the brake. It keeps a gap to its rivals: a car
// ahead in its way slows it to that car's speed before it gets close, and one ahead or beside
// it moves its aim over to the other side of the road to pass.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace packages::vehicle {

class CarController;
class WaypointContainer;

class AiDriver : public engine::Behaviour {
 public:
  WaypointContainer* Path() const { return path.Get(); }
  // The driver starts from the nearest waypoint ahead of the car.
  void Path(WaypointContainer* value);
  // Share of the car's top speed and cornering speed, clamped to 0.1 .. 2. Default 1.
  float SpeedFactor() const { return speedFactor; }
  void SpeedFactor(float value);
  // Sideways acceleration it allows itself in turns, and its braking, in m/s².
  float CorneringGrip() const { return corneringGrip; }
  void CorneringGrip(float value) { corneringGrip = value > 0.5f ? value : 0.5f; }
  float Braking() const { return braking; }
  void Braking(float value) { braking = value > 0.5f ? value : 0.5f; }
  // The other cars on the road; the driver's own car among them is left out.
  void Rivals(std::vector<engine::Ref<CarController>> cars) { rivals = std::move(cars); }
  // How far right of the path it aims, metres (negative: left), to pass a rival.
  float SideStep() const { return sideStep; }
  // Index of the waypoint it drives toward.
  int CurrentWaypoint() const { return current; }
  // The speed it wanted in the latest step, metres per second.
  float TargetSpeed() const { return targetSpeed; }

  void FixedUpdate() override;

 private:
  float CornerLimitedSpeed(const engine::Vec3& position, float top) const;
  // Slows for the nearest rival in its way and eases the side step toward the side away from
  // the nearest one ahead or beside, along is the path's direction; returns the speed limit the
  // gap allows.
  float KeepGap(const CarController& self, const engine::Vec3& along, float speed, float top);

  engine::Ref<WaypointContainer> path;
  float speedFactor = 1;
  float corneringGrip = 8;
  float braking = 7;
  int current = -1;
  float targetSpeed = 0;
  std::vector<engine::Ref<CarController>> rivals;
  float sideStep = 0;
};

}  // namespace packages::vehicle
