#pragma once
// A trigger volume at the end of a road patch, placed under the regenerator's object. When the
// player car leaves it, the ring advances by one patch: once per car, however many colliders
// the car has. The trigger counts again once its patch has been moved on. Once the run is over
// the ring stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/endless/EnvironmentRegenerator.h"

class PatchEndTrigger : public engine::Behaviour {
 public:
  // Found among the parents at start.
  engine::Ref<EnvironmentRegenerator> environmentRegenerator;

  void Start() override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool passed = false;
  // Where the trigger stood when the car left it.
  engine::Vec3 passedAt{0};
};
