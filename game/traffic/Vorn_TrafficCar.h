#pragma once
// One traffic car of the endless run: a rigid body that holds the centre of its lane with
// sideways velocity changes, accelerates up to its own top speed, slows down behind another
// traffic car inside its forward trigger volume, changes lanes now and then when the target
// lane is clear, shows brake and hazard lights, and reacts to hits. A car hit sideways moves one
// lane away; hit sideways on an edge lane, or hit while the player's booster runs, it is blown
// into the air and drives again three seconds later. The pool places, shows and hides it.
// Once the run is over the car stands still where it is, lights and wheels included.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/endless/ITrafficHitReceiver.h"

namespace engine {
class BoxCollider;
class Light;
class Rigidbody;
}  // namespace engine
class Vorn_TrafficPooling;

class Vorn_TrafficCar : public engine::Behaviour, public ITrafficHitReceiver {
 public:
  enum class ChangingLines : int { Straight = 0, Right = 1, Left = 2 };
  enum class SignalsOn : int { Off = 0, Right = 1, Left = 2, All = 3 };

  static constexpr float laneDelta = 0.5f;
  static constexpr float laneDelta2 = 0.1f;
  static constexpr float rotCoeff = 0.01f;
  static constexpr float forwardDirectionOnLane = 1;
  static constexpr float kNoCarAhead = 50;
  static constexpr float kLaneChangeClearance = 50;
  static constexpr float kSpawnProtection = 0.5f;

  // Configured per template.
  // Mask naming exactly one layer: the traffic cars' layer.
  std::uint32_t layer = 1u << 8;
  engine::Ref<engine::BoxCollider> bodyCollider;
  bool canChangeLanes = true;
  float maximumSpeed = 10;  // km/h
  std::vector<engine::Ref<engine::GameObject>> wheelModels;
  std::vector<engine::Ref<engine::Light>> headLights;
  std::vector<engine::Ref<engine::Light>> brakeLights;
  std::vector<engine::Ref<engine::Light>> signalLights;
  float sideAcc = 180;
  float sideAcc2 = 40;
  float grip = 16;

  // Run-time state.
  int currentLine = 0;
  ChangingLines changingLines = ChangingLines::Straight;
  float _maximumSpeed = 10;
  float desiredSpeed = 0;
  float distance = kNoCarAhead;
  bool brakingOn = false;
  bool headlightsOn = false;
  SignalsOn signalsOn = SignalsOn::Off;
  float signalTimer = 0;
  float spawnProtection = 0;
  float defaultPositionY = 0;
  bool destroyed = false;
  float backCollisionTime = -1;
  float backupSideAcc = 180;
  float wheelRotation = 0;
  engine::Ref<engine::BoxCollider> triggerCollider;

  void OnCollisionWithPlayer(const engine::Collision& collisionInfo, float hitForce,
                             CollisionDirection colDir, CollisionDirection backForceDir) override;
  void OnCollisionWithTraffic(CollisionDirection colDir);
  void OnReAligned();
  bool IsSafeToChangeLanes(int laneIndex);
  void ChangeLines();
  void SpeedUp();
  void DestroyThisVehicle();
  void ResetHit();
  void ResetDestroyed();

  engine::Rigidbody* Body() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // Moves the car one lane in the direction of step (+1 right, −1 left), or destroys it when
  // there is no lane there.
  void KnockAside(int step);
  Vorn_TrafficPooling* Pool();
  void BuildTriggerVolume();
  void UpdateLights(float dt);
  void SpinWheels(float dt);
  void LaneChangeFixedUpdate(float dt);
  void FreezeConstraints();
  void HoldStill();
  void ResetVelocities();

  engine::Ref<engine::Rigidbody> body;
  engine::Ref<Vorn_TrafficPooling> pool;
};
