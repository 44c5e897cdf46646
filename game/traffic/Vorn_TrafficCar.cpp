/*
 * Drives one traffic car: forces and steering in the fixed step, lamps and wheels per frame. The
 * forward trigger volume measures the gap to a car ahead into distance, FixedUpdate turns that
 * into desiredSpeed, and LaneChangeFixedUpdate applies it as a push. A lane change merely sets
 * currentLine; the steering then pulls the car across. A blow may shift the lane, shove the body
 * or throw the car off the road, after which destroyed halts the driving until ResetDestroyed puts
 * it back through OnReAligned. Awake must have run first, as it records the base speed, height and
 * side acceleration that the resets return to.
 */
#include "game/traffic/Vorn_TrafficCar.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/endless/GameplayController.h"
#include "game/traffic/Vorn_TrafficPooling.h"

namespace {

constexpr float kSpeedUpEvery = 4;
constexpr int kLaneChangeMin = 15;
constexpr int kLaneChangeEnd = 45;  // exclusive: whole seconds 15..44
constexpr float kRearHitSideAcc = 20;
constexpr float kRearHitTime = 1.5f;
constexpr float kRearHitSideImpulse = 2500;
constexpr float kRearHitForwardImpulsePlayer = 5000;
constexpr float kRearHitForwardImpulseTraffic = 2500;
constexpr float kBlownAwayTime = 3;
constexpr float kHitResetDelay = 1;
constexpr float kLightEasing = 10;
const engine::Vec3 kBlowAwayVelocity(0, 60, 90);

// Covers a share of the remaining way each frame: at dt 0.02 the share is 0.2, so 0 heading for 1
// goes to 0.2, then 0.36. The cap at 1 keeps a frame longer than 0.1 s from overshooting.
void EaseIntensity(engine::Light& light, float target, float dt) {
  const float i = light.Intensity();
  light.Intensity(i + (target - i) * std::min(1.0f, kLightEasing * dt));
}

void SetLayerRecursively(engine::GameObject& object, int layerIndex) {
  object.Layer(layerIndex);
  for (engine::Transform* child : object.GetTransform().Children())
    SetLayerRecursively(child->GetGameObject(), layerIndex);
}

// Without a run controller no booster counts as active.
bool IsBoosterActive() {
  GameplayController* run = GameplayController::Instance();
  return run && run->IsBoosterActive();
}

}  // namespace

engine::Rigidbody* Vorn_TrafficCar::Body() const {
  return body.Get();
}

// Looked up on first need and kept; while no pool exists it is looked up again at each call and
// the answer is null, which callers must check.
Vorn_TrafficPooling* Vorn_TrafficCar::Pool() {
  if (!pool) pool = Vorn_TrafficPooling::Instance();
  return pool.Get();
}

void Vorn_TrafficCar::Awake() {
  defaultPositionY = GetTransform().Position().y;
  body = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* rb = body.Get()) {
    rb->Drag(1);
    rb->AngularDrag(4);
    rb->MaxAngularVelocity(2.5f);
  }
  for (engine::Light* light : GetGameObject().GetComponentsInChildren<engine::Light>(true)) {
    // With an empty culling mask the lamps light up no objects. Their intensity is still worth
    // setting, since a Vorn_LensFlare reads it.
    light->RenderMode(engine::LightRenderMode::ForceVertex);
    light->CullingMask(0);
  }
  distance = kNoCarAhead;
  // Must come before BuildTriggerVolume, which adds a second box that this search could otherwise
  // pick up.
  if (!bodyCollider)
    bodyCollider = GetGameObject().GetComponentInChildren<engine::BoxCollider>(true);
  BuildTriggerVolume();
  // OnReAligned draws each new top speed from this saved base, so repeated placings do not add up.
  _maximumSpeed = maximumSpeed;
  backupSideAcc = sideAcc;
  // layer is a mask while objects take an index: mask 256 gives 8. An empty mask is caught first,
  // because counting its zeros would give the full bit width, which is no layer.
  const int carLayer = layer ? std::countr_zero(layer) : 0;
  SetLayerRecursively(GetGameObject(), carLayer);
  // After the recursive call, which has just put the volume on the car's layer along with all
  // other children.
  if (triggerCollider) {
    const int volumeLayer = engine::LayerMask::NameToLayer("TrafficCarVolume");
    if (volumeLayer >= 0)
      triggerCollider->GetGameObject().Layer(volumeLayer);
    else
      engine::Debug::LogWarning("Vorn_TrafficCar: no layer is named \"TrafficCarVolume\"");
  }
  FreezeConstraints();
}

void Vorn_TrafficCar::BuildTriggerVolume() {
  engine::BoxCollider* box = bodyCollider.Get();
  if (!box) {
    engine::Debug::LogWarning("Vorn_TrafficCar '" + Name() + "' has no body box");
    return;
  }
  engine::GameObject& bodyObject = box->GetGameObject();
  engine::GameObject& volume = engine::GameObject::Create("TriggerVolume");
  // Placed in world space first, then parented with its world pose kept; the body's local scale is
  // copied last so that the sizes below are in the body's units.
  volume.GetTransform().SetPositionAndRotation(box->WorldBounds().center,
                                               bodyObject.GetTransform().Rotation());
  volume.SetParent(&GetGameObject(), true);
  volume.GetTransform().LocalScale(bodyObject.GetTransform().LocalScale());
  auto& trigger = volume.AddComponent<engine::BoxCollider>();
  const engine::Vec3 size = box->Size();
  const engine::Vec3 centre = box->Center();
  trigger.IsTrigger(true);
  // Four body lengths long and moved 1.5 lengths forward, the box starts at the body's rear and
  // ends three lengths past its front. For a 4 m body centred on 0 it spans -2 to 14, with the
  // front bumper at 2.
  trigger.Size(engine::Vec3(1.5f * size.x, size.y, 4 * size.z));
  trigger.Center(engine::Vec3(centre.x, 0, centre.z + 1.5f * size.z));
  triggerCollider = &trigger;
}

// The pool creates its cars hidden; their ticks count from the first time they are shown.
void Vorn_TrafficCar::Start() {
  InvokeRepeating("SpeedUp", kSpeedUpEvery, kSpeedUpEvery, [this] { SpeedUp(); });
  if (canChangeLanes) {
    // Start and period are drawn separately for each car, so the cars do not all change lanes in
    // step.
    const int first = engine::Random::Range(kLaneChangeMin, kLaneChangeEnd);
    const int every = engine::Random::Range(kLaneChangeMin, kLaneChangeEnd);
    InvokeRepeating("ChangeLines", static_cast<float>(first), static_cast<float>(every),
                    [this] { ChangeLines(); });
  }
}

void Vorn_TrafficCar::Update() {
  const float dt = engine::Time::DeltaTime();
  // Counted before the early return, so the protection also runs out while the car is blown away
  // or the run is over.
  spawnProtection += dt;
  if (destroyed || GameplayController::RunIsOver()) return;
  UpdateLights(dt);
  SpinWheels(dt);
}

void Vorn_TrafficCar::UpdateLights(float dt) {
  signalTimer += dt;
  // Half a second lit, half a second dark, restarting at 1 s. The timer keeps growing while the
  // signals are off, so on switching them on it may first pass through one dark frame before the
  // restart.
  const bool blinkOn = signalTimer < 0.5f;
  for (const auto& ref : signalLights) {
    engine::Light* light = ref.Get();
    if (!light) continue;
    const float x = light->GetTransform().LocalPosition().x;
    switch (signalsOn) {
      case SignalsOn::Off:
        light->Intensity(0);
        break;
      case SignalsOn::All:
        light->Intensity(blinkOn ? 1.0f : 0.0f);
        break;
      // A lamp's side is the sign of its local x; one at exactly 0 belongs to neither side.
      case SignalsOn::Left:
        if (x < 0) light->Intensity(blinkOn ? 1.0f : 0.0f);
        break;
      case SignalsOn::Right:
        if (x > 0) light->Intensity(blinkOn ? 1.0f : 0.0f);
        break;
    }
  }
  if (signalsOn != SignalsOn::Off && signalTimer >= 1) signalTimer = 0;
  for (const auto& ref : headLights)
    if (engine::Light* light = ref.Get()) EaseIntensity(*light, headlightsOn ? 1.0f : 0.0f, dt);
  // Full when braking, a dim 0.3 as tail light with the headlights on, otherwise dark.
  const float brakeTarget = brakingOn ? 1.0f : (headlightsOn ? 0.3f : 0.0f);
  for (const auto& ref : brakeLights)
    if (engine::Light* light = ref.Get()) EaseIntensity(*light, brakeTarget, dt);
}

void Vorn_TrafficCar::SpinWheels(float dt) {
  for (const auto& ref : wheelModels) {
    engine::GameObject* wheel = ref.Get();
    if (!wheel) continue;
    wheelRotation += desiredSpeed * 20 * dt;
    wheel->GetTransform().LocalRotation(engine::Euler(wheelRotation, 0, 0));
  }
}

void Vorn_TrafficCar::FixedUpdate() {
  if (GameplayController::RunIsOver()) {
    HoldStill();
    return;
  }
  if (destroyed) return;
  // No speed at a gap of 10 or less, full speed from 60 on: a gap of 35 with maximumSpeed 100
  // gives 50.
  desiredSpeed = maximumSpeed * std::clamp((distance - 10) / 50, 0.0f, 1.0f);
  // The brake lamps answer to a car having been seen at all, not to how much the speed has
  // dropped.
  brakingOn = distance < kNoCarAhead;
  LaneChangeFixedUpdate(engine::Time::FixedDeltaTime());
}

void Vorn_TrafficCar::LaneChangeFixedUpdate(float dt) {
  engine::Rigidbody* rb = body.Get();
  Vorn_TrafficPooling* lanes = Pool();
  if (!rb || !lanes || lanes->LaneCount() == 0) return;
  const engine::Vec3 position = rb->Position();
  const engine::Vec3 velocity = rb->Velocity();
  // Signed sideways way still to go; positive means the lane's centre lies towards +x.
  const float e = lanes->LaneX(currentLine) - position.x;
  float lateral = 0;
  // Two bands: sideAcc beyond laneDelta, sideAcc2 between laneDelta2 and laneDelta. This needs
  // laneDelta to be the larger; otherwise the second band is never reached. Closer in there is no
  // pull.
  if (e > laneDelta)
    lateral = sideAcc * dt;
  else if (e < -laneDelta)
    lateral = -sideAcc * dt;
  else if (e > laneDelta2)
    lateral = sideAcc2 * dt;
  else if (e < -laneDelta2)
    lateral = -sideAcc2 * dt;
  // Damps the sideways speed in every band, so the car settles in the lane instead of swinging
  // across it.
  lateral -= grip * velocity.x * dt;
  float forward = 0;
  // maximumSpeed is in km/h and the body's velocity in m/s, so 108 allows pushing up to 30.
  // Nothing here pushes backwards: at desiredSpeed 0 the car slows by the body's drag.
  if (std::abs(velocity.z) <= maximumSpeed * (1 / engine::kKmhPerMps))
    forward = desiredSpeed * dt * forwardDirectionOnLane;
  rb->AddForce(engine::Vec3(lateral, 0, forward), engine::ForceMode::VelocityChange);
  // The nose turns towards the sideways motion, more so with a larger rotCoeff. The direction as z
  // component also makes a car with a negative one face the other way.
  rb->MoveRotation(
      engine::LookRotation(engine::Vec3(velocity.x * rotCoeff, 0, forwardDirectionOnLane)));
  // After a rear hit the stronger side acceleration lasts until this timer drops below zero.
  if (backCollisionTime > 0) {
    backCollisionTime -= dt;
    if (backCollisionTime < 0) sideAcc = backupSideAcc;
  }
}

void Vorn_TrafficCar::OnTriggerStay(engine::Collider& other) {
  // Only the forward volume is a trigger of this car; the body box reports contacts instead.
  if (other.IsTrigger()) return;
  engine::GameObject& object = other.GetGameObject();
  // The car's own body sits inside its forward volume.
  if (&object.Root() == &GetGameObject().Root()) return;
  // Compares the whole mask, so it matches just when layer holds exactly one layer, the other
  // object's.
  if ((1u << object.Layer()) != layer) return;
  // Measured between the objects' positions, not bumper to bumper, so it includes part of both
  // cars' lengths. With several cars in the volume the last one reported wins.
  distance = engine::Distance(GetTransform().Position(), object.GetTransform().Position());
}

void Vorn_TrafficCar::OnCollisionEnter(const engine::Collision& collision) {
  // Ignores contacts right after placing, when the car may still overlap something.
  if (spawnProtection < kSpawnProtection) return;
  // Any later contact sets the hazard lights, whatever was hit; OnReAligned turns them off.
  signalsOn = SignalsOn::All;
  engine::Collider* hit = collision.collider;
  if (!hit || !hit->GetGameObject().Root().CompareTag("Traffic")) return;
  const CollisionDirection colDir = Helper::FindCollisionDirection(collision.GetContact(0).normal);
  // The reaction belongs to the car that was hit: each car reports to the other, and neither moves
  // itself here.
  if (auto* other = hit->GetGameObject().GetComponentInParent<Vorn_TrafficCar>())
    other->OnCollisionWithTraffic(colDir);
}

// step is +1 for one lane right, -1 for left. With 4 lanes, a car in lane 3 knocked by +1 would
// land in 4, past the last lane 3, and is thrown off. Without a pool the last lane counts as 0.
void Vorn_TrafficCar::KnockAside(int step) {
  // Pushed off the road at the edge lanes; otherwise one lane over, away from the blow.
  const int lastLane = Pool() ? Pool()->LaneCount() - 1 : 0;
  if (currentLine + step < 0 || currentLine + step > lastLane) {
    DestroyThisVehicle();
    return;
  }
  changingLines = step > 0 ? ChangingLines::Right : ChangingLines::Left;
  currentLine += step;
}

void Vorn_TrafficCar::OnCollisionWithTraffic(CollisionDirection colDir) {
  switch (colDir) {
    case CollisionDirection::LEFT:
      engine::Debug::Log("Traffic: Collided on left");
      KnockAside(+1);
      break;
    case CollisionDirection::RIGHT:
      engine::Debug::Log("Traffic: Collided on right");
      KnockAside(-1);
      break;
    case CollisionDirection::BACK: {
      engine::Debug::Log("Traffic: Collided on back");
      backCollisionTime = kRearHitTime;
      // Steers back harder for a while, because the shove below drives the car out of its lane.
      sideAcc = kRearHitSideAcc;
      const int r = engine::Random::Range(0, 100);
      if (engine::Rigidbody* rb = body.Get()) {
        // r runs from 0 to 99, so the sides are nearly even. As an impulse it is divided by the
        // mass: 2500 moves a 1000 kg car by 2.5 m/s.
        rb->AddForce(engine::Vec3(r > 50 ? -kRearHitSideImpulse : kRearHitSideImpulse, 0, 0),
                     engine::ForceMode::Impulse);
        rb->AddForce(engine::Vec3(0, 0, kRearHitForwardImpulseTraffic), engine::ForceMode::Impulse);
      }
      break;
    }
    default:
      break;
  }
}

void Vorn_TrafficCar::OnCollisionWithPlayer(const engine::Collision& collisionInfo, float hitForce,
                                            CollisionDirection colDir,
                                            CollisionDirection backForceDir) {
  // With the booster active, a hit from any direction throws the car off, and ResetHit is not
  // scheduled.
  if (IsBoosterActive()) {
    DestroyThisVehicle();
    return;
  }
  switch (colDir) {
    case CollisionDirection::BACK:
      engine::Debug::Log("Traffic: Collided on back");
      backCollisionTime = kRearHitTime;
      sideAcc = kRearHitSideAcc;
      if (engine::Rigidbody* rb = body.Get()) {
        // Here the caller picks the side: LEFT shoves towards -x, any other value towards +x.
        const float side =
            backForceDir == CollisionDirection::LEFT ? -kRearHitSideImpulse : kRearHitSideImpulse;
        rb->AddForce(engine::Vec3(side, 0, 0), engine::ForceMode::Impulse);
        rb->AddForce(engine::Vec3(0, 0, kRearHitForwardImpulsePlayer), engine::ForceMode::Impulse);
      }
      break;
    case CollisionDirection::RIGHT:
      engine::Debug::Log("Traffic: Collided on right");
      KnockAside(-1);
      break;
    case CollisionDirection::LEFT:
      engine::Debug::Log("Traffic: Collided on left");
      KnockAside(+1);
      break;
    default:
      break;
  }
  engine::Debug::Log("Traffic: OnCollisionWithPlayer without booster");
  Invoke("ResetHit", kHitResetDelay, [this] { ResetHit(); });
}

// Counts cars ahead and behind alike, by their target lane, so one still crossing into the lane
// already blocks it. The car does not block itself, as it asks about a lane other than its own.
bool Vorn_TrafficCar::IsSafeToChangeLanes(int laneIndex) {
  Vorn_TrafficPooling* lanes = Pool();
  if (!lanes) return false;
  const float z = GetTransform().Position().z;
  // In place: the lane's list from the pool would be a new vector at every lane change.
  for (const auto& ref : lanes->Cars()) {
    const Vorn_TrafficCar* car = ref.Get();
    if (car && car->currentLine == laneIndex &&
        std::abs(car->GetTransform().Position().z - z) < kLaneChangeClearance)
      return false;
  }
  return true;
}

void Vorn_TrafficCar::ChangeLines() {
  // An edge-lane change or a knock leaves changingLines set, which stops further changes until
  // OnReAligned sets Straight.
  if (changingLines != ChangingLines::Straight) return;
  Vorn_TrafficPooling* lanes = Pool();
  if (!lanes) return;
  const int lastLane = lanes->LaneCount() - 1;
  if (currentLine == 0) {
    if (IsSafeToChangeLanes(1)) {
      changingLines = ChangingLines::Right;
      currentLine = 1;
    }
  } else if (currentLine == lastLane) {
    if (IsSafeToChangeLanes(currentLine - 1)) {
      changingLines = ChangingLines::Left;
      currentLine -= 1;
    }
  } else {
    // An even draw of 0 or 1. If the chosen side is blocked the other is not tried; the car waits
    // for its next tick.
    const int target = engine::Random::Range(0, 2) == 1 ? currentLine + 1 : currentLine - 1;
    if (IsSafeToChangeLanes(target)) currentLine = target;
  }
}

// OnTriggerStay writes distance but nothing clears it when the car ahead leaves, so this forgets
// it every 4 s. If a car is still there, the next trigger report restores the gap.
void Vorn_TrafficCar::SpeedUp() {
  distance = kNoCarAhead;
}

void Vorn_TrafficCar::DestroyThisVehicle() {
  // As a trigger the box passes through other cars during the flight; the constraints must go too,
  // or the frozen height would hold the car down.
  if (engine::BoxCollider* box = bodyCollider.Get()) box->IsTrigger(true);
  if (engine::Rigidbody* rb = body.Get()) {
    rb->Constraints(engine::RigidbodyConstraints::None);
    rb->UseGravity(false);
    rb->AddForceAtPosition(kBlowAwayVelocity, rb->Position(), engine::ForceMode::VelocityChange);
  }
  // Halts driving, lamps and wheels, and makes OnReAligned return early, so the flight is not cut
  // short.
  destroyed = true;
  // A second blow in flight does not start another timer; the reset comes 3 s after the first.
  if (!IsInvoking("ResetDestroyed"))
    Invoke("ResetDestroyed", kBlownAwayTime, [this] { ResetDestroyed(); });
}

void Vorn_TrafficCar::ResetHit() {
  if (engine::BoxCollider* box = bodyCollider.Get()) box->IsTrigger(false);
}

void Vorn_TrafficCar::ResetDestroyed() {
  if (engine::BoxCollider* box = bodyCollider.Get()) box->IsTrigger(false);
  // Must be cleared before OnReAligned, which does nothing while it is set.
  destroyed = false;
  ResetVelocities();
  OnReAligned();
}

void Vorn_TrafficCar::OnReAligned() {
  if (destroyed) return;
  spawnProtection = 0;
  FreezeConstraints();
  ResetVelocities();
  signalsOn = SignalsOn::Off;
  changingLines = ChangingLines::Straight;
  // A base of 100 gives 100 to 150; a speedScale of 1.2 then makes that 120 to 180.
  maximumSpeed = engine::Random::Range(_maximumSpeed, 1.5f * _maximumSpeed);
  // The traffic grows faster as the run goes on (TrafficRamp).
  if (const Vorn_TrafficPooling* traffic = Pool()) maximumSpeed *= traffic->speedScale;
  distance = kNoCarAhead;
  engine::Transform& transform = GetTransform();
  const engine::Vec3 p = transform.Position();
  // Keeps x and z, so whoever places the car sets those first; height and rotation return to their
  // defaults.
  transform.SetPositionAndRotation(engine::Vec3(p.x, defaultPositionY, p.z), engine::Identity());
}

void Vorn_TrafficCar::HoldStill() {
  // Kinematic: the coasting player car stops against it instead of shoving it along.
  if (engine::Rigidbody* rb = body.Get(); rb && !rb->IsKinematic()) rb->IsKinematic(true);
}

// Replaces the whole set, which also ends the free flight. The car can still slide on the plane
// and turn about the vertical axis, as the steering needs.
void Vorn_TrafficCar::FreezeConstraints() {
  if (engine::Rigidbody* rb = body.Get())
    rb->Constraints(engine::RigidbodyConstraints::FreezePositionY |
                    engine::RigidbodyConstraints::FreezeRotationX |
                    engine::RigidbodyConstraints::FreezeRotationZ);
}

// Drops speed and spin left from a flight or shove, which would otherwise carry over into the new
// placing.
void Vorn_TrafficCar::ResetVelocities() {
  if (engine::Rigidbody* rb = body.Get()) {
    rb->Velocity(engine::Vec3(0));
    rb->AngularVelocity(engine::Vec3(0));
  }
}
