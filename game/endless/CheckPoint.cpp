#include "game/endless/CheckPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/endless/GameplayController.h"
#include "packages/pool/ObjectPool.h"

engine::Event<>& CheckPoint::OnCheckpointPicked() {
  static engine::Event<> event;
  return event;
}

void CheckPoint::OnTriggerEnter(engine::Collider& other) {
  // A car has several colliders; the gate counts the first one only, so time is
  // added and the next gate placed once.
  if (passed || !other.GetGameObject().Root().CompareTag("Player")) return;
  passed = true;
  if (GameplayController* run = GameplayController::Instance())
    run->AddGameplayTime(timeToAddInSeconds);
  engine::Debug::Log("Trigger");
  if (OnCheckpointPicked().HasSubscribers()) OnCheckpointPicked().Raise();
  packages::pool::PoolManager::Release(GetGameObject(), destroyAfterSeconds);
  if (sfxPlayer) sfxPlayer->Play();
}
