#pragma once
// What turns the audio model into sound. The audio system owns playback state and time; a
// backend only follows it. Voices are created on demand (one per source's main clip and one
// per one-shot) and destroyed when done. Calls come from the main thread, once per change:
// gains already include the source's volume and its mixer group; the listener's gain and
// pause come separately, and the pause holds every voice except those marked to ignore it.
// Play starts at the given offset in seconds (used both for a fresh
// start and to resume after a pause).
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Never returns 0 (0 means "no voice").
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  virtual void Play(VoiceId voice, float offsetSeconds) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Set before the voice's first Play; may change while it plays.
  virtual void SetIgnoresListenerPause(VoiceId voice, bool ignores) = 0;

  virtual void SetListenerGain(float gain) = 0;
  virtual void SetListenerPaused(bool paused) = 0;
};

}  // namespace engine
