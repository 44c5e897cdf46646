#pragma once
// On the player car: shows the magnet and booster particle effects while those power-ups run
// (the booster's with its sound and the camera's sustained shake), and spawns the explosion
// effect from the pool "Effects" when the boosting car smashes through traffic.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"

class PlayerFollowCamera;

class PlayerFx : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> magnetActiveFx;
  // May carry an audio source on its object, played and stopped with it.
  engine::Ref<engine::ParticleSystem> boostActiveFx;
  engine::Ref<engine::ParticleSystem> shieldActiveFx;
  engine::PrefabRef trafficHitExplosionEffect;
  // The scene's chase camera, found at start.
  engine::Ref<PlayerFollowCamera> playerCam;

  // Spawns trafficHitExplosionEffect from the pool "Effects" at the position, unrotated.
  void SpawnExplosionEffect(const engine::Vec3& position);

  void Start() override;
  void Update() override;
};
