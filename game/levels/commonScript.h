#pragma once
// The level race's hub for nitro and coins. Holding the nitro button while the car rolls
// forward boosts it: a forward impulse each physics step below maxVelocity, and each frame
// above 20 km/h (not reversing) a velocity factor below the car's nitro cap, flames, trail and
// tyre marks, with the nitro amount draining at 50 per second. The amount limits the boost: at
// 0 nothing pushes and the effects and sound stop until a pickup refills it, and a car whose
// engine is off (the countdown, the finish) is never pushed. Nitro pickups top the amount up;
// an automatic pickup also switches nitro on until the button is next released or the amount
// runs out. Each race starts with nitro off. The hub starts working 2 s after start (Init),
// once the car exists. It also shows the level's coin count and plays the coin sound.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Button;
class ParticleSystem;
class Rigidbody;
class Text;
}  // namespace engine
class RaceCar;

class commonScript : public engine::Behaviour {
 public:
  // The hub of the loaded level, set at its start; null when there is none.
  static commonScript* instance();
  // Nitro is on. Process-wide, and switched off when a race's hub starts, so a boost left on
  // never carries into the next race.
  static bool isNitroUsed;

  float totalBoostAmount = 50;
  float pickupFillAmount = 15;
  float nitrospeedMultipleir = 1.02f;
  float maxVelocity = 50;
  float forceValue = 10;
  engine::Ref<engine::Button> nitrobutton;
  engine::Ref<engine::AudioSource> NoseAudioSource;
  engine::Ref<engine::AudioSource> CoinCollectSource;
  engine::Ref<engine::Text> CoinCollectText;
  std::vector<engine::Ref<engine::ParticleSystem>> nitroparticles;
  engine::Ref<engine::GameObject> trailFx, tireL, tireR;
  // The player's car; when unset at Init, the active player vehicle's object.
  engine::Ref<engine::GameObject> currentPlayer;
  engine::Ref<RaceCar> rccScript;
  engine::Ref<engine::Rigidbody> playerRigidbody;
  float maxNoseVelocity = 0;
  bool Initialized = false;

  void onNitroButtonDown();
  void onNitroButtonUp();
  void AutoNitro();
  void UsingNos() { isNitroUsed = true; }
  void refillNitroAmount();
  // Shows GameManager::CollectedCoin and plays the coin sound.
  void PlayCoinCollectSound();
  void Init();

  // The player's car drove into a trigger tagged "Coin": one coin counted, the coin hidden.
  static void CoinTriggered(engine::GameObject& coin);
  // A nitro pickup's amount: totalBoostAmount + amount, kept within 0..100.
  void AddBoost(float amount);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  void OnDestroy() override;

 private:
  void ShowEffects(bool visible);
  void StopParticles();
  void StopNitroSound();
  float CarSpeed() const;
  // Nitro is on and can push: there is some left and the car's engine runs.
  bool CanBoost(const RaceCar& car) const;
  void CutEffects();

  // The button (not an automatic pickup) holds nitro on.
  bool buttonHeld = false;
};

// On the player's car template: its nitro flames, trail and tyre marks are handed to the hub
// 2 s after start. Its speed label replaces the vehicle dashboard's at start; without a
// dashboard it shows the car's speed in km/h itself.
class AssignNitrousParticle : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> NosParticles;
  engine::Ref<engine::GameObject> TrailFx, TireL, TireR;
  engine::Ref<engine::Text> SpeedText;

  void AssignNos();

  void Start() override;
  void Update() override;

 private:
  int shownSpeed = -1;
  bool dashboardShowsSpeed = false;
};

// On a coin that a scene relay reports touched: adds AmountToAdd to the level's coins.
class collectCoin : public engine::Behaviour {
 public:
  int AmountToAdd = 1;

  void CollectCoin();
};
