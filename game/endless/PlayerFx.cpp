#include "game/endless/PlayerFx.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/endless/GameplayController.h"
#include "game/endless/PlayerFollowCamera.h"
#include "packages/pool/ObjectPool.h"

namespace {

// Smashes through traffic come close together under the booster.
constexpr int kExplosionsPrewarmed = 4;

engine::AudioSource* SoundOf(engine::ParticleSystem& fx) {
  return fx.GetGameObject().GetComponent<engine::AudioSource>();
}

}  // namespace

void PlayerFx::Start() {
  playerCam = engine::FindObjectOfType<PlayerFollowCamera>();
  // Built while the run starts and not heard then: a smash in play takes one that waits.
  if (trafficHitExplosionEffect)
    packages::pool::PoolManager::Pools("Effects").Prewarm(
        trafficHitExplosionEffect, kExplosionsPrewarmed, packages::pool::SpawnPool::Wake::Silent);
}

void PlayerFx::SpawnExplosionEffect(const engine::Vec3& position) {
  if (!trafficHitExplosionEffect) return;
  packages::pool::Spawn("Effects", trafficHitExplosionEffect, position, engine::Identity());
}

void PlayerFx::Update() {
  GameplayController* run = GameplayController::Instance();
  // The power-up clocks stop with the run; their effects and the booster's shake end there, so
  // the world behind the end screen stands still.
  const bool playing = run && run->currentGameState != GameState::END;
  const bool magnet = playing && run->IsMagnetActive();
  const bool booster = playing && run->IsBoosterActive();

  if (engine::ParticleSystem* fx = magnetActiveFx.Get()) {
    if (magnet && !fx->IsPlaying())
      fx->Play();
    else if (!magnet && fx->IsPlaying())
      fx->Stop();
  }

  engine::ParticleSystem* boost = boostActiveFx.Get();
  PlayerFollowCamera* cam = playerCam.Get();
  if (booster) {
    if (boost && !boost->IsPlaying()) {
      boost->Play();
      if (engine::AudioSource* sound = SoundOf(*boost)) sound->Play();
    }
    if (cam) cam->StartCameraShakeSustained();
  } else {
    if (boost && boost->IsPlaying()) {
      boost->Stop();
      if (engine::AudioSource* sound = SoundOf(*boost)) sound->Stop();
    }
    if (cam) cam->StopCameraShake();
  }
}
