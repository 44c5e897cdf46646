/*
 * Turns a nitro switch, a draining amount and the car's engine state into pushes, effects and
 * sound for the player's car. Start publishes the hub and schedules Init, which caches the car and
 * its body; until that succeeds, Update and FixedUpdate return at once. Button and pickup calls
 * change the shared switch and amount, which the two update methods then act on. A second
 * component hands its effect objects to the hub, and coin pickups raise a GameManager count that
 * the hub displays.
 */
#include "game/levels/commonScript.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/RaceCar.h"
#include "packages/vehicle/VehicleDashboard.h"

bool commonScript::isNitroUsed = false;

namespace {

engine::Ref<commonScript> hub;

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* o = object.Get()) o->SetActive(visible);
}

}  // namespace

commonScript* commonScript::instance() {
  return hub.Get();
}

void commonScript::Start() {
  hub = this;
  isNitroUsed = false;
  Invoke("Init", 2, [this] { Init(); });
}

void commonScript::OnDestroy() {
  // Only the current hub clears the shared state, so one already replaced by a newer Start cannot
  // wipe its successor's.
  if (hub == this) {
    hub.Reset();
    isNitroUsed = false;
  }
}

void commonScript::Init() {
  if (!currentPlayer)
    if (RaceCar* car = RaceCar::ActivePlayer()) currentPlayer = &car->GetGameObject().Root();
  engine::GameObject* player = currentPlayer.Get();
  RaceCar* car = player ? player->GetComponentInChildren<RaceCar>() : nullptr;
  if (!car) {
    // The race has not put the car down yet: look again shortly.
    engine::Debug::LogWarning("commonScript: no player car yet");
    Invoke("Init", 1, [this] { Init(); });
    return;
  }
  rccScript = car;
  playerRigidbody = car->Body();
  maxNoseVelocity = car->MaxNitroSpeed();
  // Set only once the car is found, because this flag opens Update and FixedUpdate; a failed
  // attempt leaves it false and tries again each second.
  Initialized = true;
}

bool commonScript::CanBoost(const RaceCar& car) const {
  return isNitroUsed && totalBoostAmount > 0 && car.EngineRunning();
}

void commonScript::CutEffects() {
  StopParticles();
  ShowEffects(false);
  StopNitroSound();
}

float commonScript::CarSpeed() const {
  const engine::Rigidbody* body = playerRigidbody.Get();
  // Length of the whole velocity, so sliding and falling count too. It is in world units per
  // second, unlike the km/h of SpeedKmh.
  return body ? glm::length(body->Velocity()) : 0.0f;
}

void commonScript::Update() {
  if (!Initialized) return;
  if (engine::Button* button = nitrobutton.Get()) button->Interactable(true);
  engine::Rigidbody* body = playerRigidbody.Get();
  RaceCar* car = rccScript.Get();
  if (!body || !car) return;
  const float speed = CarSpeed();
  // Near standstill only the effects stop. The switch and amount stay as they are, and FixedUpdate
  // has no such check, so its impulse can still get the car moving.
  if (speed <= 2) {
    CutEffects();
    return;
  }
  // Tested before CanBoost, which is also false at zero and would return with an automatic boost
  // still switched on.
  if (isNitroUsed && totalBoostAmount <= 0) {
    CutEffects();
    // An automatic boost ends with the nitro; a held button waits for a refill.
    if (!buttonHeld) isNitroUsed = false;
    return;
  }
  if (!CanBoost(*car)) {
    // The engine is off: held still for the countdown, or past the finish.
    if (isNitroUsed) CutEffects();
    return;
  }
  RaceCar* active = RaceCar::ActivePlayer();
  const int direction = active ? active->Direction() : car->Direction();
  if (car->SpeedKmh() > 20 && direction != -1) {
    // A frame of 0.02 s takes 1 unit, and the floor at 0 keeps a long frame from driving the
    // amount negative.
    totalBoostAmount = std::max(0.0f, totalBoostAmount - 50 * engine::Time::DeltaTime());
    // Scaling keeps the direction of travel: at 1.02, a speed of 40 becomes 40.8. The cap is
    // tested before scaling, so the last step may end slightly above it.
    if (speed < maxNoseVelocity) body->Velocity(body->Velocity() * nitrospeedMultipleir);
    for (const auto& particles : nitroparticles)
      if (engine::ParticleSystem* p = particles.Get(); p && !p->IsPlaying()) p->Play();
    ShowEffects(true);
    // A held button's loop comes back after a refill or once the engine runs.
    if (engine::AudioSource* sound = NoseAudioSource.Get();
        sound && buttonHeld && !sound->IsPlaying()) {
      sound->Loop(true);
      sound->Play();
    }
  }
}

void commonScript::FixedUpdate() {
  if (!Initialized || !isNitroUsed) return;
  engine::Rigidbody* body = playerRigidbody.Get();
  const RaceCar* car = rccScript.Get();
  // The impulse follows the car's own z axis and has its own limit, maxVelocity, separate from the
  // maxNoseVelocity that bounds the scaling in Update.
  if (body && car && CanBoost(*car) && CarSpeed() < maxVelocity)
    body->AddRelativeForce(engine::Vec3(0, 0, forceValue), engine::ForceMode::Impulse);
}

void commonScript::onNitroButtonDown() {
  RaceCar* car = rccScript.Get();
  if (!car || !car->MovingForward()) return;
  isNitroUsed = true;
  buttonHeld = true;
  if (engine::Button* button = nitrobutton.Get()) button->Interactable(true);
  // The press is already recorded here, so if nitro or the engine is lacking, Update can start the
  // effects and sound later while the button is still held.
  if (!CanBoost(*car)) return;
  if (engine::AudioSource* sound = NoseAudioSource.Get()) {
    sound->Play();
    sound->Loop(true);
  }
  ShowEffects(true);
}

void commonScript::onNitroButtonUp() {
  CutEffects();
  isNitroUsed = false;
  buttonHeld = false;
}

void commonScript::AutoNitro() {
  isNitroUsed = true;
  if (engine::Button* button = nitrobutton.Get()) button->Interactable(true);
  if (totalBoostAmount > 2)
    if (engine::AudioSource* sound = NoseAudioSource.Get()) {
      // Played once, without looping; Update restarts the sound only while the button is held.
      sound->Loop(false);
      sound->Play();
    }
}

void commonScript::refillNitroAmount() {
  totalBoostAmount = std::min(totalBoostAmount + pickupFillAmount, 100.0f);
}

void commonScript::AddBoost(float amount) {
  // Bounded at both ends, so a negative amount stops at 0, while 70 + 50 stops at 100.
  totalBoostAmount = std::clamp(totalBoostAmount + amount, 0.0f, 100.0f);
}

void commonScript::PlayCoinCollectSound() {
  if (engine::Text* text = CoinCollectText.Get())
    text->SetText(std::to_string(GameManager::Instance()->CollectedCoin));
  if (engine::AudioSource* sound = CoinCollectSource.Get()) sound->Play();
}

void commonScript::CoinTriggered(engine::GameObject& coin) {
  // The coin is counted and hidden even with no hub; only the text and sound depend on one.
  GameManager::Instance()->CollectedCoin += 1;
  coin.SetActive(false);
  if (commonScript* h = instance()) h->PlayCoinCollectSound();
}

void commonScript::ShowEffects(bool visible) {
  Show(trailFx, visible);
  Show(tireL, visible);
  Show(tireR, visible);
}

void commonScript::StopParticles() {
  for (const auto& particles : nitroparticles)
    if (engine::ParticleSystem* p = particles.Get()) p->Stop();
}

void commonScript::StopNitroSound() {
  if (engine::AudioSource* sound = NoseAudioSource.Get()) {
    sound->Loop(false);
    sound->Stop();
  }
}

void AssignNitrousParticle::Start() {
  if (engine::Text* label = SpeedText.Get())
    if (auto* dashboard = engine::FindObjectOfType<packages::vehicle::VehicleDashboard>()) {
      dashboard->SpeedText(label);
      dashboardShowsSpeed = true;
    }
  Invoke("AssignNos", 2, [this] { AssignNos(); });
}

void AssignNitrousParticle::AssignNos() {
  commonScript* h = commonScript::instance();
  if (!h) return;
  // Replaces the hub's previous list rather than adding to it.
  h->nitroparticles = NosParticles;
  h->trailFx = TrailFx;
  h->tireL = TireL;
  h->tireR = TireR;
}

void AssignNitrousParticle::Update() {
  engine::Text* text = SpeedText.Get();
  if (!text || dashboardShowsSpeed) return;
  const RaceCar* car = GetGameObject().GetComponentInChildren<RaceCar>();
  // The cast drops the fraction, so 99.9 shows as 99. As shownSpeed starts at -1, a first reading
  // of 0 is still written.
  const int speed = car ? static_cast<int>(car->SpeedKmh()) : 0;
  // Only rewrite the label when the shown number changes.
  if (speed == shownSpeed) return;
  shownSpeed = speed;
  text->SetText(std::to_string(speed));
}

void collectCoin::CollectCoin() {
  GameManager::Instance()->CollectedCoin += AmountToAdd;
  GetGameObject().SetActive(false);
  if (commonScript* h = commonScript::instance()) h->PlayCoinCollectSound();
}
