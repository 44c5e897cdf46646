/*
 * Damage, respawning and finishing of the player's car. DamageSender and ResetCar both write
 * through the MyHealth setter, which either puts the car back or loses the level.
 * RecieveNewCollision is the latch between them: a hit clears it and a write the car survives sets
 * it again. FinishTrigger takes its own path, stopping the car at once and completing the level
 * after a delay.
 */
#include "game/levels/CarHealth.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/audio/MVL_SFXController.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/RaceCar.h"

using Moravel::DevelopmentKit::SoundType;

namespace {

engine::SingletonSlot<CarHealth> instance;

void Play(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

}  // namespace

CarHealth* CarHealth::Instance() {
  return instance.Get();
}

void CarHealth::Awake() {
  instance.ClaimFirst(*this);
}

void CarHealth::OnDestroy() {
  instance.Release(*this);
}

void CarHealth::MyHealth(int value) {
  myHealth = value;
  MVL_GamePlay* level = MVL_GamePlay::Instance();
  if (level) level->UpdateHealthText(value);
  if (myHealth < 0) {
    myHealth = 0;
    // The text was given the negative value above, so it is written again to end at 00 instead of
    // -1.
    if (level) level->UpdateHealthText(0);
    if (MVL_SFXController* sound = MVL_SFXController::Instance()) {
      sound->StopMusicLoop();
      sound->PlaySingleSFX(SoundType::LevelFailed);
    }
    if (level) level->GameOver();
    // Leaving here skips the line that sets RecieveNewCollision, so after a losing hit it stays
    // cleared and later hits are ignored.
    return;
  }
  if (RaceCar* car = RaceCar::ActivePlayer()) {
    engine::GameObject* point = RespawnPoint.Get();
    if (point) car->ResetTo(point->GetTransform().Position(), point->GetTransform().Rotation());
  }
  // Set even when no car or respawn point was found; otherwise the first hit would be the last one
  // counted.
  RecieveNewCollision = true;
  Play(resetSound);
}

void CarHealth::ResetCar(engine::Button* button) {
  MyHealth(myHealth - 1);
  if (!button) return;
  button->Interactable(false);
  StartRoutine(ReenableAfter(button, 1));
}

// Takes a Ref because the button may be destroyed during the wait; the lookup afterwards then
// finds nothing to enable.
engine::Routine CarHealth::ReenableAfter(engine::Ref<engine::Button> button, float seconds) {
  co_await engine::WaitSeconds{seconds};
  if (engine::Button* b = button.Get()) b->Interactable(true);
}

void RespawnCheckPoint::SetRespawnPoint() {
  if (CarHealth* health = CarHealth::Instance()) health->RespawnPoint = respawnPoint;
  Play(CPSound);
}

void DamageSender::Damage() {
  CarHealth* health = CarHealth::Instance();
  if (!health || !health->RecieveNewCollision) return;
  engine::Debug::Log("Damage " + GetGameObject().Name());
  // Must come before the write: MyHealth sets the flag again when the car survives, and clearing
  // it afterwards would block every later hit.
  health->RecieveNewCollision = false;
  health->MyHealth(health->MyHealth() - damageAmount);
}

void FinishTrigger::FinishGame() {
  if (finished) return;
  finished = true;
  if (RaceCar* car = RaceCar::ActivePlayer()) {
    car->Stop(true);
    car->EngineRunning(false);
    if (engine::Rigidbody* body = car->Body())
      body->Constraints(engine::RigidbodyConstraints::FreezeRotation);
  }
  if (MVL_SFXController* sound = MVL_SFXController::Instance()) {
    sound->StopMusicLoop();
    sound->PlaySingleSFX(SoundType::LevelComplete);
  }
  Invoke("ShowPanel", 2, [this] { ShowPanel(); });
}

void FinishTrigger::ShowPanel() {
  if (MVL_GamePlay* level = MVL_GamePlay::Instance()) level->LevelComplete();
}
