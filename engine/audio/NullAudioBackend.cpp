/*
 * Keeps voices as plain records in a vector sorted by id; each call finds its record by binary
 * search and changes its fields, and an unknown id is ignored. No time passes here: a voice stays
 * marked as playing until Stop or DestroyVoice.
 */
#include "engine/audio/internal/NullAudioBackend.h"

#include <algorithm>

namespace engine {
namespace {
template <class Slots>
auto FindSlot(Slots& slots, VoiceId voice) {
  // lower_bound gives the first id not below the one sought: with ids 1, 3 and 4, a search for 2
  // lands on 3, and the equality check turns that into "not found".
  auto it = std::lower_bound(slots.begin(), slots.end(), voice,
                             [](const auto& slot, VoiceId id) { return slot.id < id; });
  return it != slots.end() && it->id == voice ? it : slots.end();
}
}  // namespace

// The pointer leads into the vector, so use it before the next CreateVoice or DestroyVoice, which
// may move the records.
NullAudioBackend::Voice* NullAudioBackend::Lookup(VoiceId voice) {
  auto it = FindSlot(voices, voice);
  return it == voices.end() ? nullptr : &it->voice;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  auto it = FindSlot(voices, voice);
  return it == voices.end() ? nullptr : &it->voice;
}

VoiceId NullAudioBackend::CreateVoice() {
  const VoiceId id = next++;
  // Ids only grow, so appending keeps the order the search needs.
  voices.push_back({id, Voice{}});
  return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
  if (auto it = FindSlot(voices, voice); it != voices.end()) voices.erase(it);
}

void NullAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  if (Voice* v = Lookup(voice)) v->clip = std::move(clip);
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Lookup(voice)) v->gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Lookup(voice)) v->pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Lookup(voice)) v->loop = loop;
}

void NullAudioBackend::Play(VoiceId voice, float offsetSeconds) {
  if (Voice* v = Lookup(voice)) {
    v->playing = true;
    v->paused = false;
    v->startOffset = offsetSeconds;
  }
}

void NullAudioBackend::Pause(VoiceId voice) {
  if (Voice* v = Lookup(voice); v && v->playing) v->paused = true;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Lookup(voice)) {
    v->playing = false;
    v->paused = false;
  }
}

void NullAudioBackend::SetIgnoresListenerPause(VoiceId voice, bool ignores) {
  if (Voice* v = Lookup(voice)) v->ignoresListenerPause = ignores;
}

}  // namespace engine
