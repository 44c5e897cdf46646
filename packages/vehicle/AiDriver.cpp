#include "packages/vehicle/AiDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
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
constexpr float kPassOffset = 3.2f;
constexpr float kWidestPass = 4;  // the furthest from the path a pass goes
constexpr float kShiftRate = 2.5f;    // metres per second
constexpr float kClosingRate = 1.2f;  // per second: how firmly a short gap is opened again
// Defending: a rival up to kDefendReach behind (and more than kDefendGap clear), closing faster
// than kDefendClosing and pulled out more than kDefendPullOut to one side, is about to pass;
// the driver drifts up to kDefendStep toward that side at kDefendRate, no further than its
// racing line's width and never into the lane the rival holds, and gives way once it is close.
constexpr float kDefendReach = 14;
constexpr float kDefendGap = 2;  // metres clear behind it, or it gives way
constexpr float kDefendClosing = 0.5f;  // metres per second
constexpr float kDefendPullOut = 0.8f;
constexpr float kDefendStep = 1.5f;
constexpr float kDefendRate = 1;  // metres per second
// A shunt: a blow of more than kShuntSpeed across the car, or its heading more than
// kShuntHeading off the path. The driver then backs off to kRecoverShare of its speed (no less
// than kRecoverSpeed) and steers back to its line at kRecoverShiftRate, for kRecoverSeconds
// and until it heads along the path again within kRecoveredHeading.
constexpr float kShuntSpeed = 2;         // metres per second
constexpr float kShuntHeading = 0.6f;    // radians, about 35 degrees
constexpr float kRecoveredHeading = 0.2f;
constexpr float kRecoverShare = 0.6f;
constexpr float kRecoverSpeed = 8;       // metres per second
constexpr float kRecoverShiftRate = 5;   // metres per second
constexpr float kRecoverSeconds = 1.2f;
// The racing line looks kLineReach metres ahead; a bend's pull (the sines of its turns) is
// kLineGain metres each.
constexpr float kLineReach = 45;
constexpr float kLineGain = 9;
// A slip: its length, the steering it adds and the brake it dabs.
constexpr float kSlipSeconds = 0.5f;
constexpr float kSlipSteer = 0.15f;
constexpr float kSlipBrake = 0.5f;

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
  AiSkill changed = skill;
  changed.topSpeedShare = value;
  skill = Clamped(changed);
}

void AiDriver::Pace(float value) {
  pace = std::clamp(std::isfinite(value) ? value : 1.0f, 0.8f, 1.2f);
}

float AiDriver::SpeedForBend(float curvature, float distance, float speed, float grip,
                             float braking, float reactionTime) {
  if (!(curvature > 1e-4f)) return std::numeric_limits<float>::infinity();
  const float bend = std::sqrt(std::max(0.0f, grip) / curvature);
  const float room =
      std::max(0.0f, distance - std::max(0.0f, speed) * std::max(0.0f, reactionTime));
  return std::sqrt(bend * bend + 2 * std::max(0.0f, braking) * room);
}

float AiDriver::CornerLimitedSpeed(const Vec3& position, float speed, float top) const {
  const WaypointContainer& p = *path;
  float limit = top;
  float distance = glm::length(Flat(p.Point(current) - position));
  const float horizon = top * top / (2 * braking) + kCornerSpan + top * skill.reactionTime;
  // The grip it allows itself, scaled with its speed share as the bend speed is.
  const float share = skill.topSpeedShare * pace;
  const float grip = corneringGrip * (1 - skill.corneringMargin) * share * share;
  for (int k = 0; k < p.Count() && distance < horizon; ++k) {
    const int j = current + k;
    const Vec3 in = Flat(p.Point(j) - p.Point(j - 1));
    const Vec3 out = Flat(p.Point(j + 1) - p.Point(j));
    const float lenIn = glm::length(in), lenOut = glm::length(out);
    if (lenIn > 0 && lenOut > 0) {
      const float turn = std::acos(std::clamp(glm::dot(in, out) / (lenIn * lenOut), -1.0f, 1.0f));
      if (turn > kMinTurn) {
        const float curvature = turn / std::min({lenIn, lenOut, kCornerSpan});
        limit = std::min(
            limit, SpeedForBend(curvature, distance, speed, grip, braking, skill.reactionTime));
      }
    }
    distance += lenOut;
  }
  return limit;
}

float AiDriver::RacingLine(const Vec3& position) const {
  if (lineHalfWidth <= 0) return 0;
  const WaypointContainer& p = *path;
  // The bends of the next kLineReach metres, nearer ones counting more: toward the inside while
  // a bend is ahead, back to the middle on the straight after it.
  float distance = glm::length(Flat(p.Point(current) - position));
  float pull = 0;
  for (int k = 0; k < p.Count() && distance < kLineReach; ++k) {
    const int j = current + k;
    const Vec3 in = Flat(p.Point(j) - p.Point(j - 1));
    const Vec3 out = Flat(p.Point(j + 1) - p.Point(j));
    const float lenIn = glm::length(in), lenOut = glm::length(out);
    if (lenIn > 0 && lenOut > 0) {
      const Vec3 right = Vec3(in.z, 0, -in.x) / lenIn;
      const float side = glm::dot(out / lenOut, right);  // sine of the turn, + to the right
      pull += side * (1 - distance / kLineReach);
    }
    distance += lenOut;
  }
  return std::clamp(pull * kLineGain, -lineHalfWidth, lineHalfWidth);
}

float AiDriver::NextUnit() {
  // xorshift32: the driver's own sequence, untouched by everything else that draws numbers.
  rng ^= rng << 13;
  rng ^= rng >> 17;
  rng ^= rng << 5;
  return static_cast<float>(rng >> 8) / static_cast<float>(1u << 24);
}

void AiDriver::Slip(float dt) {
  if (slipLeft > 0) {
    slipLeft -= dt;
    if (slipLeft <= 0) slipSteer = slipBrake = 0;
    return;
  }
  if (skill.mistakesPerMinute <= 0 || NextUnit() >= skill.mistakesPerMinute / 60 * dt) return;
  slipLeft = kSlipSeconds;
  // Half the slips are a twitch of the wheel, half a needless dab of the brake.
  if (NextUnit() < 0.5f)
    slipSteer = (NextUnit() < 0.5f ? -1.0f : 1.0f) * kSlipSteer;
  else
    slipBrake = kSlipBrake;
}

float AiDriver::KeepGap(const CarController& self, const Vec3& along, float speed, float top) {
  // Ahead and beside are measured along the path, not the car's heading, so of two cars side by
  // side and turned toward each other only the one behind gives way.
  const Vec3 right(along.z, 0, -along.x);
  const Vec3 position = GetTransform().Position();
  Vec3 facing = Flat(GetTransform().Forward());
  facing = glm::length(facing) > 1e-3f ? glm::normalize(facing) : along;
  const Vec3 facingRight(facing.z, 0, -facing.x);
  const float keep = kStandingGap + (kTimeGap + skill.reactionTime) * std::max(0.0f, speed);
  const float range = kCarLength + keep + 2 * std::max(0.0f, speed);
  float limit = top;
  float nearest = range;
  float passSide = 0;
  // The nearest rival ahead in its way, passed on the side away from it.
  float blocker = range;
  float blockerSide = 0;
  // Where across the path the rival to pass is, metres right of it.
  float blockerAt = 0, passFrom = 0;
  // The nearest rival behind about to pass, and the side it pulled out to.
  float chaser = kDefendReach;
  float chaserSide = 0, chaserAt = 0;
  // Whether a rival takes the lane kPassOffset to either side, to pass on the free one.
  bool taken[2] = {false, false};  // left, right
  bool holdLeft = false, holdRight = false;
  for (const engine::Ref<CarController>& ref : rivals) {
    const CarController* rival = ref.Get();
    if (!rival || rival == &self || !rival->GetGameObject().ActiveInHierarchy()) continue;
    const Vec3 offset = Flat(rival->GetTransform().Position() - position);
    const float ahead = glm::dot(offset, along), across = glm::dot(offset, right);
    if (ahead < -kCarLength) {
      if (-ahead < chaser && -ahead > kCarLength + kDefendGap &&
          std::fabs(across) > kDefendPullOut && std::fabs(across) < kAlongside &&
          rival->ForwardSpeed() > speed + kDefendClosing) {
        chaser = -ahead;
        chaserSide = across > 0 ? 1.0f : -1.0f;
        chaserAt = sideStep + across;
      }
      continue;
    }
    if (ahead > range || std::fabs(across) > kAlongside) continue;
    // In its way along the path, or in front of its nose (which in a bend points elsewhere).
    const float nose = glm::dot(offset, facing), noseAcross = glm::dot(offset, facingRight);
    const bool inTheWay = (ahead > 0 && std::fabs(across) < kInTheWay) ||
                          (nose > 0 && nose < kCarLength + keep && std::fabs(noseAcross) < kInTheWay);
    if (inTheWay) {
      const float gap = std::max(ahead, nose) - kCarLength;
      limit = std::min(limit, std::max(0.0f, rival->ForwardSpeed() + kClosingRate * (gap - keep)));
      if (ahead < blocker) {
        blocker = ahead;
        blockerAt = sideStep + across;
        // Straight behind it, the inside of the bend ahead is the way past.
        const float side = std::fabs(across) < 0.5f && lineOffset != 0 ? -lineOffset : across;
        blockerSide = side > 0 ? -1.0f : 1.0f;
      }
    }
    if (std::fabs(across - kPassOffset) < kInTheWay) taken[1] = true;
    if (std::fabs(across + kPassOffset) < kInTheWay) taken[0] = true;
    if (ahead < 0) {
      // Beside it and a little behind: the rival is the one to give way; this driver only
      // moves no closer to it.
      (across > 0 ? holdRight : holdLeft) = true;
      continue;
    }
    if (ahead < nearest) {
      nearest = ahead;
      passSide = across > 0 ? -1.0f : 1.0f;
      passFrom = sideStep + across;
    }
  }
  // Clear of the cars beside it, the car in its way decides the side to pass on.
  if (blockerSide != 0 && nearest > kCarLength) {
    passSide = blockerSide;
    passFrom = blockerAt;
  }
  // Away from that rival, unless that side is taken and the other is free (a driver on a
  // racing line only: one on the path keeps to the side away from the nearest).
  if (lineHalfWidth > 0 && passSide != 0 && taken[passSide > 0 ? 1 : 0] &&
      !taken[passSide > 0 ? 0 : 1])
    passSide = -passSide;
  // Passing: its own line when that clears the rival already, else just clear of it.
  float aim = lineOffset;
  if (passSide != 0) {
    const float clear = passFrom + passSide * kPassOffset;
    aim = passSide > 0 ? std::max(lineOffset, clear) : std::min(lineOffset, clear);
    // A driver without a racing line passes a lane's width off the path.
    const float widest = lineHalfWidth > 0 ? kWidestPass : kPassOffset;
    aim = std::clamp(aim, -widest, widest);
  }
  float rate = kShiftRate;
  defending = false;
  if (passSide == 0 && chaserSide != 0 && lineHalfWidth > 0) {
    // Toward the chaser's side, but never into the lane it holds.
    const float room = chaserAt - chaserSide * kPassOffset;
    const float toward = chaserSide > 0 ? std::min(lineOffset + kDefendStep, room)
                                        : std::max(lineOffset - kDefendStep, room);
    if ((toward - lineOffset) * chaserSide > 0) {
      aim = std::clamp(toward, -lineHalfWidth, lineHalfWidth);
      rate = kDefendRate;
      defending = true;
    }
  }
  if (holdRight) aim = std::min(aim, std::max(sideStep, -kPassOffset));
  if (holdLeft) aim = std::max(aim, std::min(sideStep, kPassOffset));
  const float step = rate * engine::Time::FixedDeltaTime();
  sideStep += std::clamp(aim - sideStep, -step, step);
  return limit;
}

void AiDriver::OnCollisionEnter(const engine::Collision& collision) {
  // A blow across the car (from a rival or a barrier), not the road under it.
  for (const engine::ContactPoint& contact : collision.contacts) {
    if (std::fabs(contact.normal.y) > 0.5f) continue;
    if (std::fabs(glm::dot(collision.relativeVelocity, contact.normal)) > kShuntSpeed) {
      Shunted();
      return;
    }
  }
}

void AiDriver::Shunted() {
  if (recoverLeft <= 0) {
    const auto* car = GetComponent<CarController>();
    recoverSpeed = std::max(kRecoverSpeed, kRecoverShare * (car ? car->ForwardSpeed() : 0));
  }
  recoverLeft = kRecoverSeconds;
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
  const float top = car->TopSpeed() * skill.topSpeedShare * pace;
  const Vec3 leg = Flat(p->Point(current) - segmentStart);
  const Vec3 along = glm::length(leg) > 1e-3f ? glm::normalize(leg) : t.Forward();
  lineOffset = RacingLine(position);
  const float dt = engine::Time::FixedDeltaTime();
  // Knocked off its heading: a shunt, whether or not a blow was felt.
  const Vec3 heading = Flat(t.Forward());
  const float headingError =
      glm::length(heading) > 1e-3f
          ? std::acos(std::clamp(glm::dot(glm::normalize(heading), along), -1.0f, 1.0f))
          : 0;
  if (headingError > kShuntHeading && speed > 1) Shunted();
  float gapLimit = top;
  if (recoverLeft > 0) {
    // Back to its own line first; rivals and defending wait until it heads along the path.
    recoverLeft -= dt;
    if (recoverLeft <= 0 && headingError > kRecoveredHeading) recoverLeft = dt;
    if (!rivals.empty()) {
      const float kept = sideStep;
      gapLimit = KeepGap(*car, along, speed, top);
      sideStep = kept;
    }
    const float step = kRecoverShiftRate * dt;
    sideStep += std::clamp(lineOffset - sideStep, -step, step);
    defending = false;
    gapLimit = std::min(gapLimit, recoverSpeed);
  } else if (rivals.empty()) {
    const float step = kShiftRate * dt;
    sideStep += std::clamp(lineOffset - sideStep, -step, step);
  } else {
    gapLimit = KeepGap(*car, along, speed, top);
  }
  target += Vec3(along.z, 0, -along.x) * sideStep;

  // Pure pursuit: the steering angle whose arc passes through the target.
  const Vec3 local = t.InverseTransformDirection(Flat(target - position));
  const float distance = std::max(1.0f, glm::length(Flat(local)));
  const float alpha = std::atan2(local.x, local.z);
  const float wheelbase = 2 * car->Settings().halfWheelbase;
  const float angle = std::atan2(2 * wheelbase * std::sin(alpha), distance);
  const float lock = std::max(1e-3f, car->CurrentMaxSteerAngle());
  Slip(dt);
  const float steer = std::clamp(angle / lock + slipSteer, -1.0f, 1.0f);

  gapSpeed = gapLimit;
  targetSpeed = std::min(CornerLimitedSpeed(position, speed, top), gapLimit);
  const float error = targetSpeed - speed;
  CarInput input;
  input.steer = steer;
  if (error > 0)
    input.throttle = std::clamp(error * 0.5f, 0.0f, 1.0f);
  else if (error < -1)
    input.brake = std::clamp(-error * 0.25f, 0.0f, 1.0f);
  if (slipBrake > 0) {
    input.throttle = 0;
    input.brake = std::max(input.brake, slipBrake);
  }
  car->SetInput(input);
}

}  // namespace packages::vehicle
