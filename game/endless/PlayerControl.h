#pragma once
// The player's car in the endless run: a physics body that drives itself forward toward its
// top speed while the player only picks lanes. Each physics step it pushes itself toward the
// target lane's x with a two-band lateral push and damping, yaws slightly into its sideways
// motion and spins and steers the wheel models. A contact with traffic costs a hit (unless
// boosting), shakes the camera and pushes the traffic car away; running into a car from behind
// slows the car to a third and jumps it to a neighbouring lane. Speeds are km/h.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/endless/LaneManager.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine
class PlayerFx;
class PlayerFollowCamera;

class PlayerControl : public engine::Behaviour {
 public:
  float topSpeed = 120;
  float topSpeedDuringBoost = 180;
  float initialTopSpeed = 120;
  float currentSpeed = 0;
  float acceleration = 20;
  float deceleration = 40;
  float laneDelta = 0.5f;
  float laneDelta2 = 0.1f;
  float sideAcc = 180;
  float sideAcc2 = 40;
  float grip = 16;
  int forwardDirectionOnLane = 1;
  float rotCoeff = 0.01f;
  engine::Vec3 prevVel{0};
  float trafficHitForce = 10;
  float avoidFrequentCollisionTime = -1;
  engine::Ref<engine::GameObject> laneToGoIn;
  LaneSwitching laneSwitching = LaneSwitching::NONE;
  // All spun; the first two are also steered.
  std::vector<engine::Ref<engine::GameObject>> wheels;
  std::vector<std::shared_ptr<engine::AudioClip>> hitSfx;
  std::shared_ptr<engine::AudioClip> boosterHitSfx;
  std::shared_ptr<engine::AudioClip> skidSound;
  engine::Ref<engine::AudioSource> engineSfx;
  engine::Ref<engine::AudioSource> sfxPlayer;
  engine::Ref<engine::Rigidbody> this_rb;
  engine::Ref<PlayerFx> playerFx;
  engine::Ref<PlayerFollowCamera> playerCam;

  // Plays the clip once on the car's one-shot player (ignored while there is none).
  void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collisionInfo) override;

 private:
  void SwitchLanes(LaneManager& lanes);
  void TurnWheels(float dt);

  std::vector<float> wheelPitch;
};
