#pragma once
// Smoke off the rear tyres while the car slides sideways or loses forward speed hard (braking,
// a knock from behind), read from its rigidbody's velocity each frame, so the endless run's car
// and the race car smoke by the same rule. The smoke lingers `hold` seconds after the last
// skid so a short one still shows. Looks only.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Rigidbody;
}

namespace scenes::art {

class TyreSmoke : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> puffs;
  // Null: the body on this object, taken at start.
  engine::Ref<engine::Rigidbody> body;
  float slideSpeed = 4;   // m/s sideways that reads as a drift
  float brakeDecel = 10;  // m/s² of lost forward speed that reads as braking hard
  float minSpeed = 5;     // m/s of forward speed below which nothing smokes
  float hold = 0.25f;     // seconds

  bool Smoking() const { return smoking; }

  void Start() override;
  void Update() override;

 private:
  float lastForward = 0;
  bool measured = false;
  float left = 0;
  bool smoking = false;
};

}  // namespace scenes::art
