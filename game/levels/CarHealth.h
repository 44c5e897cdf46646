#pragma once
// Health of the player's car in a level race. Writing MyHealth shows the value through the
// level controller; at 0 or more the car is put back at RespawnPoint, below 0 the level is
// lost (health shown as 0, failed sound, lost panel 2 s later) and no further damage counts.
// With the default 3 the fourth hit loses the level.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

class CarHealth : public engine::Behaviour {
 public:
  // The car health of the loaded level: the first one to wake while the slot was empty.
  static CarHealth* Instance();

  engine::Ref<engine::GameObject> RespawnPoint;
  // Damage is accepted only while set.
  bool RecieveNewCollision = true;
  engine::Ref<engine::AudioSource> resetSound;

  int MyHealth() const { return myHealth; }
  void MyHealth(int value);

  // The player asks to be put back: costs one health point; the button rests for 1 s.
  void ResetCar(engine::Button* button);
  void SetRespawnPoint(engine::GameObject* respawnPoint) { RespawnPoint = respawnPoint; }

  int myHealth = 3;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ReenableAfter(engine::Ref<engine::Button> button, float seconds);
};

// On a checkpoint trigger: moves the car's put-back point here.
class RespawnCheckPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> respawnPoint;
  engine::Ref<engine::AudioSource> CPSound;

  void SetRespawnPoint();
};

// On an obstacle: every touch costs damageAmount while the car accepts damage.
class DamageSender : public engine::Behaviour {
 public:
  int damageAmount = 1;

  void Damage();
};

// On the finish line: stops the car, plays the complete sound and 2 s later completes the level
// through the level controller. Only the first finish of a scene counts, so a car touching the
// line with several colliders is paid once.
class FinishTrigger : public engine::Behaviour {
 public:
  void FinishGame();
  void ShowPanel();
  bool Finished() const { return finished; }

 private:
  bool finished = false;
};
