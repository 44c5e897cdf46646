#pragma once
// A time gate on the road. When the player car first drives into it, it adds run time, raises
// OnCheckpointPicked (the run controller then places the next gate) and lets itself go a few
// seconds later, back to its pool when one handed it out. Further colliders of the car passing
// through the same gate count nothing; a gate switched on again counts afresh.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class AudioSource;
}

class CheckPoint : public engine::Behaviour {
 public:
  // Raised when any gate is passed, on the main thread inside the trigger callback.
  static engine::Event<>& OnCheckpointPicked();

  float timeToAddInSeconds = 10;
  float destroyAfterSeconds = 3;
  engine::Ref<engine::AudioSource> sfxPlayer;

  bool Passed() const { return passed; }

  void OnEnable() override { passed = false; }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool passed = false;
};
