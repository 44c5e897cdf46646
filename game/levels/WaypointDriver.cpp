#include "game/levels/WaypointDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WaypointContainer.h"

namespace {

engine::Vec3 Flat(engine::Vec3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void WaypointDriver::Start() {
  car = GetComponent<packages::vehicle::CarController>();
  if (auto* c = car.Get()) c->InputSource(packages::vehicle::CarInputSource::External);
  if (auto* p = path.Get()) target = p->Next(p->Nearest(GetTransform().Position()));
}

void WaypointDriver::FixedUpdate() {
  auto* c = car.Get();
  auto* p = path.Get();
  if (!c || !p || p->Count() < 2) return;
  const engine::Vec3 position = GetTransform().Position();
  // Thrown off the path (a crash, a put-back): head for the nearest stretch again.
  if (glm::length(Flat(p->Point(target) - position)) > 40.0f)
    target = p->Next(p->Nearest(position));
  // Only nearby waypoints count as passed, so a car far off the path still heads back to it.
  for (int i = 0; i < p->Count() && p->Passed(target, position) &&
                  glm::length(Flat(p->Point(target) - position)) < 40.0f;
       ++i)
    target = p->Next(target);
  // Aim at the first point at least lookAhead away along the path.
  int aim = target;
  for (int i = 0; i < p->Count() && glm::length(Flat(p->Point(aim) - position)) < lookAhead; ++i)
    aim = p->Next(aim);
  const engine::Vec3 forward = Flat(GetTransform().Forward());
  const engine::Vec3 toAim = Flat(p->Point(aim) - position);
  float error = 0;
  if (glm::length(toAim) > 1e-3f && glm::length(forward) > 1e-3f) {
    const engine::Vec3 f = glm::normalize(forward), a = glm::normalize(toAim);
    // Positive when the aim lies to the right (x grows to the right looking along +z).
    error = std::atan2(f.z * a.x - f.x * a.z, glm::dot(f, a));
  }
  // The bend ahead: how far the path turns between here and brakingDistance on.
  const engine::Vec3 here = Flat(p->Point(target) - p->Point(target - 1));
  int ahead = target;
  for (float run = 0; run < brakingDistance && ahead - target < p->Count(); ++ahead)
    run += glm::length(Flat(p->Point(ahead + 1) - p->Point(ahead)));
  const engine::Vec3 next = Flat(p->Point(ahead + 1) - p->Point(ahead));
  float bend = 0;
  if (glm::length(here) > 1e-3f && glm::length(next) > 1e-3f)
    bend = std::acos(std::clamp(glm::dot(glm::normalize(here), glm::normalize(next)), -1.0f, 1.0f));
  const float share = 1 - (1 - bendSpeedShare) * std::min(1.0f, bend / 1.5708f);
  const float wanted = cruiseSpeedKmh * share;
  packages::vehicle::CarInput input;
  input.steer = std::clamp(error * steerGain, -1.0f, 1.0f);
  const float speed = c->SpeedKmh();
  input.throttle = speed < wanted ? 1.0f : 0.0f;
  input.brake = speed > wanted + 15 ? 0.6f : 0.0f;
  c->SetInput(input);
}
