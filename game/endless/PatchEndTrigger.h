#pragma once
// A trigger volume at the end of a road patch, placed under the regenerator's object. When the
// player car leaves it, the ring advances by one patch.
#include "engine/core/Behaviour.h"
#include "game/endless/EnvironmentRegenerator.h"

class PatchEndTrigger : public engine::Behaviour {
 public:
  // Found among the parents at start.
  engine::Ref<EnvironmentRegenerator> environmentRegenerator;

  void Start() override;
  void OnTriggerExit(engine::Collider& other) override;
};
