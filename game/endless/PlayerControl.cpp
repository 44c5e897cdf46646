/*
 * Update reads input once a frame and sets the speed cap and the target lane; FixedUpdate turns
 * both into forces on the body. Lane input moves nothing by itself: it changes the LaneManager's
 * current lane, whose x the following physics steps steer to. currentSpeed is the strength of the
 * forward drive, not the body's measured speed, so a hit that cuts it weakens the push. Once the
 * run has ended, lane input and collisions are ignored.
 */
#include "game/endless/PlayerControl.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "game/endless/GameplayController.h"
#include "game/endless/Helper.h"
#include "game/endless/ITrafficHitReceiver.h"
#include "game/endless/InputManager.h"
#include "game/endless/PlayerFollowCamera.h"
#include "game/endless/PlayerFx.h"

namespace {

constexpr float kToMetersPerSecond = 1.0f / engine::kKmhPerMps;

// Yaw in (-180, 180], so doubling and easing never wrap through 360.
float SignedYaw(const engine::Quat& rotation) {
  // A yaw of 350 comes back as -10, which TurnWheels doubles to -20 instead of 700.
  float yaw = engine::EulerAngles(rotation).y;
  return yaw > 180 ? yaw - 360 : yaw;
}

bool Ended() {
  const GameplayController* run = GameplayController::Instance();
  return run && run->currentGameState == GameState::END;
}

bool Boosting() {
  const GameplayController* run = GameplayController::Instance();
  return run && run->IsBoosterActive();
}

}  // namespace

// The engine sound uses the source on the car itself. One-shots get their own source on a child
// object, so stopping the engine at the end of the run does not cut them off.
void PlayerControl::Start() {
  engineSfx = GetComponent<engine::AudioSource>();
  engine::GameObject& sfx =
      engine::GameObject::Create(GetGameObject().Name() + "_SfxPlayer", &GetGameObject());
  auto& source = sfx.AddComponent<engine::AudioSource>();
  source.PlayOnAwake(false);
  source.OutputGroup("SFX");
  sfxPlayer = &source;
  this_rb = GetComponent<engine::Rigidbody>();
  playerFx = GetComponent<PlayerFx>();
  playerCam = engine::FindObjectOfType<PlayerFollowCamera>();
  // The cap set before the start is kept here, since Update overwrites topSpeed every frame of the
  // run.
  initialTopSpeed = topSpeed;
  wheelPitch.assign(wheels.size(), 0.0f);
}

void PlayerControl::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip) {
  if (sfxPlayer && clip) sfxPlayer->PlayOneShot(clip);
}

void PlayerControl::Update() {
  const float dt = engine::Time::DeltaTime();
  if (Ended()) {
    if (engineSfx && engineSfx->IsPlaying()) engineSfx->Stop();
    if (currentSpeed > 0) currentSpeed -= dt * deceleration;
    return;
  }
  topSpeed = Boosting() ? topSpeedDuringBoost : initialTopSpeed;
  if (LaneManager* lanes = LaneManager::Instance()) SwitchLanes(*lanes);
  if (avoidFrequentCollisionTime > 0) avoidFrequentCollisionTime -= dt;
}

void PlayerControl::SwitchLanes(LaneManager& lanes) {
  const InputManager* input = InputManager::Instance();
  if (!input) return;
  if (input->Left()) {
    engine::Debug::Log("Left Input...");
    // Tested before the switch, while currentLane is still the lane being left. In the outermost
    // lane the request still goes on, but no skid is heard.
    if (lanes.currentLane > 0 && sfxPlayer) PlaySFX(skidSound);
    laneToGoIn = lanes.SwitchToLeftLane();
    laneSwitching = LaneSwitching::LEFT;
  } else if (input->Right()) {
    engine::Debug::Log("Right Input...");
    if (lanes.currentLane < lanes.LaneCount() - 1 && sfxPlayer) PlaySFX(skidSound);
    laneToGoIn = lanes.SwitchToRightLane();
    laneSwitching = LaneSwitching::RIGHT;
  }
}

void PlayerControl::TurnWheels(float dt) {
  if (wheelPitch.size() != wheels.size()) wheelPitch.resize(wheels.size(), 0.0f);
  const float spin = currentSpeed * dt * 50;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    wheelPitch[i] = std::fmod(wheelPitch[i] + spin, 360.0f);
    // Wheels from the third on only roll, so a relative turn is enough; the first two get an
    // absolute rotation below, built from roll and steer.
    if (i >= 2)
      if (engine::GameObject* wheel = wheels[i].Get())
        wheel->GetTransform().Rotate(engine::Vec3(spin, 0, 0));
  }
  if (wheels.size() < 2 || !wheels[0] || !wheels[1]) return;
  const float steer = engine::Lerp(SignedYaw(wheels[0]->GetTransform().Rotation()),
                                   2 * SignedYaw(GetTransform().Rotation()), dt * 50);
  for (std::size_t i = 0; i < 2; ++i)
    wheels[i]->GetTransform().Rotation(engine::Euler(wheelPitch[i], steer, 0));
}

void PlayerControl::FixedUpdate() {
  const float dt = engine::Time::FixedDeltaTime();
  TurnWheels(dt);

  if (currentSpeed < topSpeed)
    currentSpeed += dt * acceleration;
  else if (currentSpeed > topSpeed)
    currentSpeed -= dt * deceleration;

  engine::Rigidbody* body = this_rb.Get();
  if (!body) return;
  const engine::Vec3 velocity = body->Velocity();
  float ax = 0;
  if (const LaneManager* lanes = LaneManager::Instance())
    if (const engine::GameObject* lane = lanes->CurrentLane()) {
      // The wide band has to be tested first, since a d above laneDelta is above laneDelta2 too.
      // With the header's values, 2 m off gives 180 * dt, 0.3 m gives 40 * dt, and within 0.1 m
      // there is no push.
      const float d = lane->GetTransform().Position().x - body->Position().x;
      if (d > laneDelta)
        ax = dt * sideAcc;
      else if (d < -laneDelta)
        ax = -dt * sideAcc;
      else if (d > laneDelta2)
        ax = dt * sideAcc2;
      else if (d < -laneDelta2)
        ax = -dt * sideAcc2;
    }
  // Damping grows with the sideways speed and so limits it: a push of 180 balances a grip of 16 at
  // 11.25 m/s, a push of 40 at 2.5 m/s. Without it the car would swing back and forth across the
  // lane.
  ax -= dt * velocity.x * grip;
  const float az = velocity.z < topSpeed * kToMetersPerSecond
                       ? dt * currentSpeed * forwardDirectionOnLane
                       : 0.0f;
  body->AddForce(engine::Vec3(ax, 0, az), engine::ForceMode::VelocityChange);
  // At 11.25 m/s sideways the look direction is (0.1125, 0, 1), a yaw of about 6.4 degrees.
  body->MoveRotation(engine::LookRotation(
      engine::Vec3(velocity.x * rotCoeff, 0, static_cast<float>(forwardDirectionOnLane))));
  prevVel = body->Velocity();
}

void PlayerControl::OnCollisionEnter(const engine::Collision& collisionInfo) {
  if (Ended()) return;
  engine::GameObject* other = collisionInfo.gameObject;
  // The tag is read from the root, so a hit on a child part of a traffic car counts too.
  if (!other || !collisionInfo.root || !collisionInfo.root->CompareTag("Traffic")) return;
  GameplayController* run = GameplayController::Instance();
  const bool boosting = Boosting();
  if (!boosting) {
    if (sfxPlayer) PlaySFX(boosterHitSfx);
    if (run) run->ConsumeHit();
    if (playerCam) playerCam->ShakeOneTime();
    engine::Application::Vibrate();
  } else if (sfxPlayer && !hitSfx.empty()) {
    PlaySFX(hitSfx[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(hitSfx.size())))]);
  }

  ITrafficHitReceiver* traffic = other->GetComponentInParent<ITrafficHitReceiver>();
  const bool hasContact = !collisionInfo.contacts.empty();
  const engine::Vec3 point =
      hasContact ? collisionInfo.contacts[0].point : GetTransform().Position();
  const engine::Vec3 normal = hasContact ? collisionInfo.contacts[0].normal : engine::Vec3(0);
  if (boosting) {
    if (playerFx) playerFx->SpawnExplosionEffect(point);
    if (traffic)
      traffic->OnCollisionWithPlayer(collisionInfo, trafficHitForce, CollisionDirection::BACK,
                                     CollisionDirection::RIGHT);
    // A boosted smash leaves here, so it costs no speed and no lane and starts no pause.
    return;
  }
  // The pause holds back only the slowing, the lane jump and the push; Update counts it down.
  if (avoidFrequentCollisionTime > 0) return;
  avoidFrequentCollisionTime = 0.2f;
  const CollisionDirection direction = Helper::FindCollisionDirection(normal);
  // One line on the stack: a hit asks nothing of the heap.
  char text[96];
  const std::string_view name = ToString(direction);
  std::snprintf(text, sizeof text, "%.*s === (%.2f, %.2f, %.2f)", static_cast<int>(name.size()),
                name.data(), normal.x, normal.y, normal.z);
  engine::Debug::Log(text);

  CollisionDirection push = CollisionDirection::NONE;
  switch (direction) {
    case CollisionDirection::LEFT:
      push = CollisionDirection::LEFT;
      break;
    case CollisionDirection::RIGHT:
      push = CollisionDirection::RIGHT;
      break;
    case CollisionDirection::BACK: {
      // From 120 this leaves 40, and at 20 per second the drive needs 4 seconds to get back.
      currentSpeed /= 3;
      LaneManager* lanes = LaneManager::Instance();
      if (!lanes) break;
      // An outermost lane leaves one way to go, so the side is fixed there; only a middle lane
      // draws it at random.
      if (lanes->currentLane >= lanes->LaneCount() - 1) {
        laneToGoIn = lanes->SwitchToLeftLane();
        push = CollisionDirection::LEFT;
      } else if (lanes->currentLane <= 0) {
        laneToGoIn = lanes->SwitchToRightLane();
        push = CollisionDirection::RIGHT;
      } else if (engine::Random::Range(0, 100) <= 50) {
        laneToGoIn = lanes->SwitchToRightLane();
        push = CollisionDirection::LEFT;
      } else {
        laneToGoIn = lanes->SwitchToLeftLane();
        push = CollisionDirection::RIGHT;
      }
      break;
    }
    default:
      return;
  }
  if (traffic) traffic->OnCollisionWithPlayer(collisionInfo, trafficHitForce, direction, push);
}
