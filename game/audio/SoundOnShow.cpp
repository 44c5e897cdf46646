/*
 * Remembers for each cue whether its object was visible at the last check, and plays the clip when
 * that changes from hidden to shown.
 */
#include "game/audio/SoundOnShow.h"

#include "engine/audio/AudioSource.h"

namespace {

bool Visible(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o && o->ActiveInHierarchy();
}

}  // namespace

void SoundOnShow::Start() {
  visible.clear();
  for (const Cue& cue : cues) visible.push_back(Visible(cue.shown));
}

void SoundOnShow::LateUpdate() {
  // A cue added after Start counts as hidden before, so an object already showing is announced.
  visible.resize(cues.size(), false);
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const bool now = Visible(cues[i].shown);
    if (now && !visible[i] && cues[i].clip)
      if (engine::AudioSource* s = source.Get()) s->PlayOneShot(cues[i].clip, cues[i].volume);
    visible[i] = now;
  }
}
