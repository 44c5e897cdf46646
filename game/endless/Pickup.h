#pragma once
// A pickup on the road: a coin (counted for the run), a bolt (every third one grants booster
// time) or a magnet (grants magnet time, during which nearby coins fly to the car). Pickups
// live inside road patches and travel with them; a taken pickup hides and, with respawn set,
// comes back at its first spot in its patch respawnAfter seconds later.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class PlayerControl;

enum class PickupType : int { COIN = 0, BOLT = 1, MAGNET = 2 };

class Pickup : public engine::Behaviour {
 public:
  PickupType pickupType = PickupType::COIN;
  // Magnet: magnet seconds granted. Bolt: booster seconds granted when it is the third.
  float pickupValue = 0;
  bool destroyUponUse = true;
  bool respawn = false;
  float respawnAfter = 0;
  bool attractableWithMagnet = false;
  float attractableRadius = 5;
  engine::PrefabRef pickupEffect;
  engine::Vec3 effectSpawnOffset{0};
  std::shared_ptr<engine::AudioClip> clip;
  float pitch = 1;
  // A separate parentless object, so the sound carries on while the pickup is hidden.
  engine::Ref<engine::AudioSource> audioPlayer;
  engine::Vec3 initialLocalPos{0};
  engine::Ref<engine::GameObject> thisParent;
  engine::Ref<PlayerControl> player;
  bool consumed = false;
  bool isMoving = false;

  // Back at its first spot under its parent, available again. Scheduled by the name "Respawn".
  void Respawn();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine MoveTowardsPlayer();
};
