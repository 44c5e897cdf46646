#pragma once
// A computer driver for the CarController on the same object (whose input source it sets to
// External). Each physics step it steers toward a point a little way ahead along its waypoint
// container, and picks a speed so that it can slow down in time for every sharp turn it sees
// coming. SpeedFactor scales both its straight-line and cornering speeds (race difficulty).
// Without a path of at least two points it holds the brake. It keeps a gap to its rivals: a car
// ahead in its way slows it to that car's speed before it gets close, and one ahead or beside
// it moves its aim over to the free side of the road to pass. With a line half width it takes
// a racing line, cutting toward the inside of each bend ahead. Its skill (AiSkill.h) sets how
// fast it goes, how much grip it keeps in hand, how late it acts on a bend and how often it
// slips; the slips come from its own seeded numbers, so a seeded race slips the same way.
// Defending its place, it drifts a little toward the side a rival behind pulls out to, within
// its racing line's width, and gives way once that rival is alongside. After a shunt (a blow
// across the car, or its heading knocked well off the path) it backs off and steers back to
// its line before it races again; the race's put-back stays the last resort.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "packages/vehicle/AiSkill.h"

namespace packages::vehicle {

class CarController;
class WaypointContainer;

class AiDriver : public engine::Behaviour {
 public:
  WaypointContainer* Path() const { return path.Get(); }
  // The driver starts from the nearest waypoint ahead of the car.
  void Path(WaypointContainer* value);
  // Share of the car's top speed and cornering speed, clamped to 0.1 .. 2. Default 1.
  float SpeedFactor() const { return skill.topSpeedShare; }
  void SpeedFactor(float value);
  const AiSkill& Skill() const { return skill; }
  void Skill(const AiSkill& value) { skill = Clamped(value); }
  // Seeds the slips; the same seed slips at the same moments.
  void MistakeSeed(std::uint32_t seed) { rng = seed ? seed : 0x9e3779b9u; }
  // A share of its speed set from outside, 0.8 .. 1.2 (the race's rubber band). Default 1.
  float Pace() const { return pace; }
  void Pace(float value);
  // How far from the path it may take its racing line, metres; 0 drives the path itself.
  void LineHalfWidth(float metres) { lineHalfWidth = metres > 0 ? metres : 0; }
  float LineHalfWidth() const { return lineHalfWidth; }
  // Sideways acceleration it allows itself in turns, and its braking, in m/s².
  float CorneringGrip() const { return corneringGrip; }
  void CorneringGrip(float value) { corneringGrip = value > 0.5f ? value : 0.5f; }
  float Braking() const { return braking; }
  void Braking(float value) { braking = value > 0.5f ? value : 0.5f; }
  // The other cars on the road; the driver's own car among them is left out.
  void Rivals(std::vector<engine::Ref<CarController>> cars) { rivals = std::move(cars); }
  // How far right of the path it aims, metres (negative: left), to pass a rival.
  float SideStep() const { return sideStep; }
  // Where it aims across the path for its racing line, metres right of it (negative: left).
  float LineOffset() const { return lineOffset; }
  // Whether it drifts toward a rival behind that is about to pass (a driver on a racing line).
  bool Defending() const { return defending; }
  // Whether it is getting over a shunt: backing off and steering back to its line.
  bool Recovering() const { return recoverLeft > 0; }
  // Index of the waypoint it drives toward.
  int CurrentWaypoint() const { return current; }
  // The speed it wanted in the latest step, metres per second.
  float TargetSpeed() const { return targetSpeed; }
  // The speed the gap to the rivals allowed in the latest step, metres per second.
  float GapSpeed() const { return gapSpeed; }

  // The fastest speed at which a driver that brakes at braking m/s² can still slow to a bend's
  // speed (the speed that holds grip m/s² sideways on its curvature, 1/m) in the distance to
  // the bend, less the way it covers at speed before it reacts. A straight has no limit.
  static float SpeedForBend(float curvature, float distance, float speed, float grip, float braking,
                            float reactionTime);

  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  float CornerLimitedSpeed(const engine::Vec3& position, float speed, float top) const;
  // Metres right of the path toward the inside of the bends just ahead, within the line width.
  float RacingLine(const engine::Vec3& position) const;
  // Advances the slip under way or starts one; dt in seconds.
  void Slip(float dt);
  float NextUnit();
  // Slows for the nearest rival in its way and eases the side step toward the side away from
  // the nearest one ahead or beside, along is the path's direction; returns the speed limit the
  // gap allows.
  float KeepGap(const CarController& self, const engine::Vec3& along, float speed, float top);
  // Starts (or prolongs) the backing off after a shunt.
  void Shunted();

  engine::Ref<WaypointContainer> path;
  AiSkill skill;
  float pace = 1;
  float lineHalfWidth = 0;
  float lineOffset = 0;
  std::uint32_t rng = 0x9e3779b9u;
  float slipLeft = 0;  // seconds of the slip under way
  float slipSteer = 0;
  float slipBrake = 0;
  float corneringGrip = 8;
  float braking = 7;
  int current = -1;
  float targetSpeed = 0;
  float gapSpeed = 0;
  std::vector<engine::Ref<CarController>> rivals;
  float sideStep = 0;
  bool defending = false;
  float recoverLeft = 0;  // seconds of backing off after a shunt
  float recoverSpeed = 0;
};

}  // namespace packages::vehicle
