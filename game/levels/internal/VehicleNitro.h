#pragma once
// A self-contained boost for a car body: while NOS is on, each physics step pushes the body
// forward with forceValue (as an acceleration or an impulse) until its speed reaches
// maxVelocity, which switches NOS off. Holding `key` switches it on with a strong push.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/Key.h"

namespace engine {
class Rigidbody;
}

class VehicleNitro : public engine::Behaviour {
 public:
  enum class Mode { Acceleration = 0, Impulse = 1 };

  Mode mode = Mode::Acceleration;
  float forceValue = 10;
  float maxVelocity = 50;
  engine::Key key = engine::Key::N;
  bool NOS = false;

  // The duration is accepted for the callers' sake; the boost ends at maxVelocityToMaintain.
  void ActivateNitro(float duration, float extraForceAmount, float maxVelocityToMaintain);
  void UseNitro();
  void DisableNitro() { NOS = false; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> body;
};
