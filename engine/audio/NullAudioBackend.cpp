#include "engine/audio/internal/NullAudioBackend.h"

namespace engine {

VoiceId NullAudioBackend::CreateVoice() {
  const VoiceId id = next++;
  voices.emplace(id, Voice{});
  return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
  voices.erase(voice);
}

void NullAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.clip = std::move(clip);
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.loop = loop;
}

void NullAudioBackend::Play(VoiceId voice, float offsetSeconds) {
  if (auto it = voices.find(voice); it != voices.end()) {
    it->second.playing = true;
    it->second.paused = false;
    it->second.startOffset = offsetSeconds;
  }
}

void NullAudioBackend::Pause(VoiceId voice) {
  if (auto it = voices.find(voice); it != voices.end() && it->second.playing)
    it->second.paused = true;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (auto it = voices.find(voice); it != voices.end()) {
    it->second.playing = false;
    it->second.paused = false;
  }
}

void NullAudioBackend::SetIgnoresListenerPause(VoiceId voice, bool ignores) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.ignoresListenerPause = ignores;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  auto it = voices.find(voice);
  return it == voices.end() ? nullptr : &it->second;
}

}  // namespace engine
