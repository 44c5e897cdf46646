#include "packages/vehicle/AiDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WaypointContainer.h"

namespace packages::vehicle {

using engine::Vec3;

namespace {
// A turn shorter than this reads as a corner of the path's own radius; longer straights around
// a single sharp waypoint must not make it look gentle.
constexpr float kCornerSpan = 20;
constexpr float kMinTurn = 0.03f;  // radians; straighter than this is no corner
// Keeping a gap: a rival's body length, the gap kept at a standstill and the time gap at speed;
// a rival ahead closer than kInTheWay sideways blocks the way, one closer than kAlongside is
// passed on its other side, kPassOffset from the path, the aim moving at most kShiftRate.
constexpr float kCarLength = 4.6f;
constexpr float kStandingGap = 2;
constexpr float kTimeGap = 0.35f;  // seconds
constexpr float kInTheWay = 2.4f;
constexpr float kAlongside = 4.5f;
constexpr float kPassOffset = 2.6f;
constexpr float kShiftRate = 2.5f;    // metres per second
constexpr float kClosingRate = 1.2f;  // per second: how firmly a short gap is opened again

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void AiDriver::Path(WaypointContainer* value) {
  path = value;
  current = -1;
}

void AiDriver::SpeedFactor(float value) {
  speedFactor = std::clamp(std::isfinite(value) ? value : 1.0f, 0.1f, 2.0f);
}

float AiDriver::CornerLimitedSpeed(const Vec3& position, float top) const {
  const WaypointContainer& p = *path;
  float limit = top;
  float distance = glm::length(Flat(p.Point(current) - position));
  const float horizon = top * top / (2 * braking) + kCornerSpan;
  for (int k = 0; k < p.Count() && distance < horizon; ++k) {
    const int j = current + k;
    const Vec3 in = Flat(p.Point(j) - p.Point(j - 1));
    const Vec3 out = Flat(p.Point(j + 1) - p.Point(j));
    const float lenIn = glm::length(in), lenOut = glm::length(out);
    if (lenIn > 0 && lenOut > 0) {
      const float turn = std::acos(std::clamp(glm::dot(in, out) / (lenIn * lenOut), -1.0f, 1.0f));
      if (turn > kMinTurn) {
        const float radius = std::min({lenIn, lenOut, kCornerSpan}) / turn;
        const float corner = std::sqrt(corneringGrip * radius) * speedFactor;
        limit = std::min(limit, std::sqrt(corner * corner + 2 * braking * distance));
      }
    }
    distance += lenOut;
  }
  return limit;
}

float AiDriver::KeepGap(const CarController& self, const Vec3& along, float speed, float top) {
  // Ahead and beside are measured along the path, not the car's heading, so of two cars side by
  // side and turned toward each other only the one behind gives way.
  const Vec3 right(along.z, 0, -along.x);
  const Vec3 position = GetTransform().Position();
  const float keep = kStandingGap + kTimeGap * std::max(0.0f, speed);
  const float range = kCarLength + keep + 2 * std::max(0.0f, speed);
  float limit = top;
  float nearest = range;
  float passSide = 0;
  for (const engine::Ref<CarController>& ref : rivals) {
    const CarController* rival = ref.Get();
    if (!rival || rival == &self || !rival->GetGameObject().ActiveInHierarchy()) continue;
    const Vec3 offset = Flat(rival->GetTransform().Position() - position);
    const float ahead = glm::dot(offset, along), across = glm::dot(offset, right);
    if (ahead < -kCarLength || ahead > range || std::fabs(across) > kAlongside) continue;
    if (ahead > 0 && std::fabs(across) < kInTheWay) {
      const float gap = ahead - kCarLength;
      limit = std::min(limit, std::max(0.0f, rival->ForwardSpeed() + kClosingRate * (gap - keep)));
    }
    if (std::fabs(ahead) < nearest) {
      nearest = std::fabs(ahead);
      passSide = across > 0 ? -1.0f : 1.0f;
    }
  }
  const float step = kShiftRate * engine::Time::FixedDeltaTime();
  sideStep += std::clamp(passSide * kPassOffset - sideStep, -step, step);
  return limit;
}

void AiDriver::FixedUpdate() {
  auto* car = GetComponent<CarController>();
  if (!car) return;
  car->InputSource(CarInputSource::External);
  WaypointContainer* p = path.Get();
  if (!p || p->Count() < 2) {
    car->SetInput({0, 1, 0});
    return;
  }
  engine::Transform& t = GetTransform();
  const Vec3 position = t.Position();
  if (current < 0) {
    current = p->Nearest(position);
    if (p->Passed(current, position)) current = p->Next(current);
  }
  for (int guard = 0; guard < p->Count() && p->Passed(current, position); ++guard)
    current = p->Next(current);

  const float speed = car->ForwardSpeed();
  const float lookAhead = 6 + 0.6f * std::max(0.0f, speed);
  // Walk the path from the car's place on its current segment.
  const Vec3 segmentStart = p->Point(current - 1);
  Vec3 from =
      segmentStart + (p->Point(current) - segmentStart) * p->SegmentProgress(current, position);
  Vec3 target = p->Point(current);
  float remaining = lookAhead;
  for (int k = 0, idx = current; k < p->Count(); ++k, idx = p->Next(idx)) {
    const Vec3 leg = Flat(p->Point(idx) - from);
    const float len = glm::length(leg);
    if (len >= remaining) {
      target = from + leg * (remaining / len);
      break;
    }
    remaining -= len;
    from = p->Point(idx);
    target = from;
  }
  const float top = car->TopSpeed() * speedFactor;
  const Vec3 leg = Flat(p->Point(current) - segmentStart);
  const Vec3 along = glm::length(leg) > 1e-3f ? glm::normalize(leg) : t.Forward();
  const float gapLimit = rivals.empty() ? top : KeepGap(*car, along, speed, top);
  target += Vec3(along.z, 0, -along.x) * sideStep;

  // Pure pursuit: the steering angle whose arc passes through the target.
  const Vec3 local = t.InverseTransformDirection(Flat(target - position));
  const float distance = std::max(1.0f, glm::length(Flat(local)));
  const float alpha = std::atan2(local.x, local.z);
  const float wheelbase = 2 * car->Settings().halfWheelbase;
  const float angle = std::atan2(2 * wheelbase * std::sin(alpha), distance);
  const float lock = std::max(1e-3f, car->CurrentMaxSteerAngle());
  const float steer = std::clamp(angle / lock, -1.0f, 1.0f);

  targetSpeed = std::min(CornerLimitedSpeed(position, top), gapLimit);
  const float error = targetSpeed - speed;
  CarInput input;
  input.steer = steer;
  if (error > 0)
    input.throttle = std::clamp(error * 0.5f, 0.0f, 1.0f);
  else if (error < -1)
    input.brake = std::clamp(-error * 0.25f, 0.0f, 1.0f);
  car->SetInput(input);
}

}  // namespace packages::vehicle
