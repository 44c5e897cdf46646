#pragma once
// A backend that plays nothing and keeps every voice's state, for headless runs and tests.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float startOffset = 0;  // of the last Play
    bool ignoresListenerPause = false;
  };

  NullAudioBackend() { voices.reserve(256); }

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Play(VoiceId voice, float offsetSeconds) override;
  void Pause(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetIgnoresListenerPause(VoiceId voice, bool ignores) override;
  void SetListenerGain(float gain) override { listenerGain = gain; }
  void SetListenerPaused(bool paused) override { listenerPaused = paused; }

  // Null for an unknown or destroyed voice.
  const Voice* Find(VoiceId voice) const;
  std::size_t VoiceCount() const { return voices.size(); }
  float ListenerGain() const { return listenerGain; }
  bool ListenerPaused() const { return listenerPaused; }

 private:
  struct Slot {
    VoiceId id;
    Voice voice;
  };
  Voice* Lookup(VoiceId voice);
  // In order of id (ids only grow), so a look-up is a binary search; a destroyed voice's
  // room is kept for the next one, and starting a sound asks nothing of the heap.
  std::vector<Slot> voices;
  VoiceId next = 1;
  float listenerGain = 1;
  bool listenerPaused = false;
};

}  // namespace engine
