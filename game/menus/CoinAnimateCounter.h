#pragma once
// Counts a text up from 1 to Amount, one unit per frame, while CountClip loops on
// CommonSource, then raises OnDone and stops the sound. Each enabling clears the text and,
// with InitOnEnable, starts a count. Every AnimateCoinCount starts its own count (two running
// counts both write the text). The pause between steps is one wait object reused throughout.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

class CoinAnimateCounter : public engine::Behaviour {
 public:
  bool InitOnEnable = false;
  float delay = 0.1f;  // real time before the first step
  engine::Ref<engine::Text> txt;
  int Amount = 0;
  engine::Event<> OnDone;
  engine::Ref<engine::AudioSource> CommonSource;
  std::shared_ptr<engine::AudioClip> CountClip;

  void AnimateCoinCount();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Count();

  engine::WaitRealtime wait{0.0001f};
};
