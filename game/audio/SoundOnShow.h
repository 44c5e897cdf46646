#pragma once
// Plays a clip each time a watched object turns visible: the countdown's 3, 2, 1 and GO, a
// panel that pops up. An object already visible when the behaviour starts is not announced.
// The clips play as one-shots on `source`, over each other. Checked after the frame's updates,
// so an object shown and hidden within one frame is not heard.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundOnShow : public engine::Behaviour {
 public:
  struct Cue {
    engine::Ref<engine::GameObject> shown;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
  };
  std::vector<Cue> cues;
  engine::Ref<engine::AudioSource> source;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<bool> visible;
};
