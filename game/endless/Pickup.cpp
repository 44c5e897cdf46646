#include "game/endless/Pickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/physics/Collider.h"
#include "game/endless/GameplayController.h"
#include "game/endless/PlayerControl.h"
#include "packages/pool/ObjectPool.h"

namespace {

// What FindWithTag("Player") gives, asked once a frame: the look-up walks every loaded object,
// and a new stretch of road starts dozens of pickups in one pass.
engine::GameObject* PlayerCar() {
  static engine::Ref<engine::GameObject> car;
  static std::int64_t askedInFrame = -1;
  engine::GameObject* o = car.Get();
  if (askedInFrame != engine::Time::FrameCount() || !o || !o->ActiveInHierarchy() ||
      !o->CompareTag("Player")) {
    o = engine::GameObject::FindWithTag("Player");
    car = o;
    askedInFrame = engine::Time::FrameCount();
  }
  return o;
}

}  // namespace

namespace {

constexpr int kBurstsPrewarmed = 12;

}  // namespace

void Pickup::Awake() {
  engine::GameObject& sound = engine::GameObject::Create(GetGameObject().Name() + "_audioSource");
  sound.SetParent(nullptr);
  auto& source = sound.AddComponent<engine::AudioSource>();
  source.PlayOnAwake(false);
  source.Clip(clip);
  source.Pitch(pitch);
  // Follows the effects volume setting and the ducking under ad cards like every effect.
  source.OutputGroup("SFX");
  audioPlayer = &source;
  thisParent = GetGameObject().Parent();
  initialLocalPos = GetTransform().LocalPosition();
}

void Pickup::OnDestroy() {
  if (audioPlayer) engine::Destroy(audioPlayer->GetGameObject());
}

void Pickup::Start() {
  // A row of coins taken in quick succession, or pulled in by the magnet, has several bursts
  // out at once: built with the road, not in play. Every pickup of a kind shares its burst, so
  // only the first builds them.
  if (pickupEffect)
    packages::pool::PoolManager::Pools("Effects").Prewarm(pickupEffect, kBurstsPrewarmed);
  if (!attractableWithMagnet) return;
  if (engine::GameObject* car = PlayerCar()) player = car->GetComponent<PlayerControl>();
}

void Pickup::Update() {
  if (consumed || !attractableWithMagnet || isMoving || !player) return;
  const GameplayController* run = GameplayController::Instance();
  if (!run || !run->IsMagnetActive()) return;
  if (engine::Distance(GetTransform().Position(), player->GetTransform().Position()) <=
      attractableRadius)
    StartRoutine(MoveTowardsPlayer());
}

engine::Routine Pickup::MoveTowardsPlayer() {
  isMoving = true;
  GetGameObject().SetParent(nullptr, true);
  float speedFactor = 0.01f;
  while (isMoving && player &&
         engine::Distance(GetTransform().Position(), player->GetTransform().Position()) > 0.1f) {
    const engine::Vec3 target = player->GetTransform().Position();
    if (GetTransform().Position().z < target.z) speedFactor *= 10;
    const float t =
        engine::Time::DeltaTime() * player->currentSpeed * engine::kKmhPerMps * speedFactor;
    GetTransform().Position(engine::Lerp(GetTransform().Position(), target, t));
    co_await engine::NextFrame();
  }
}

void Pickup::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetGameObject().Root().CompareTag("Player")) return;
  // The car coasting on behind the end screen takes nothing: the run has been counted.
  if (GameplayController::RunIsOver()) return;
  consumed = true;
  if (attractableWithMagnet) {
    isMoving = false;
    StopAllRoutines();
  }
  if (GameplayController* run = GameplayController::Instance()) {
    switch (pickupType) {
      case PickupType::COIN:
        run->UpdateCoins();
        break;
      case PickupType::BOLT:
        run->boltsCollected += 1;
        if (run->boltsCollected == 3) {
          run->AddBoosterLifeTime(pickupValue);
          run->boltsCollected = 0;
        }
        break;
      case PickupType::MAGNET:
        run->AddMagnetLifeTime(pickupValue);
        break;
    }
  }
  if (pickupEffect)
    packages::pool::PoolManager::Pools("Effects").Spawn(
        pickupEffect, GetTransform().Position() + effectSpawnOffset, engine::Identity());
  if (destroyUponUse) {
    GetGameObject().SetActive(false);
    if (respawn) Invoke("Respawn", respawnAfter, [this] { Respawn(); });
  }
  if (audioPlayer) audioPlayer->Play();
}

void Pickup::Respawn() {
  consumed = false;
  isMoving = false;
  GetGameObject().SetActive(true);
  GetGameObject().SetParent(thisParent.Get(), false);
  GetTransform().LocalPosition(initialLocalPos);
  StopAllRoutines();
}
