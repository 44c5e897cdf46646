#pragma once
// A time gate on the road. When the player car first drives into it, it adds run time, raises
// OnCheckpointPicked (the run controller then places the next gate) and removes itself a few
// seconds later. Further colliders of the car passing through the same gate count nothing.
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

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool passed = false;
};
