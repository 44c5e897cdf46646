#pragma once
// Lowers the game's sound while a full-screen ad card shows. The mixer's "MusicVolume" and
// "SFXVolume" fall to `level` of their set values over `fadeSeconds` of real time (the game's
// clock stands still under a card) and rise back the same way once it closes, ending on exactly
// the values they had. A value set meanwhile (by the settings, say) is the one given back.
// Switching the behaviour off gives the values back at once. Main thread only.
#include "engine/core/Behaviour.h"

namespace engine {
class AudioMixer;
}

class AdDucking : public engine::Behaviour {
 public:
  float level = 0.3f;
  float fadeSeconds = 0.25f;
  // Null means the running engine's mixer.
  engine::AudioMixer* mixer = nullptr;

  // 0 while the sound is at its set levels, 1 while fully lowered.
  float Depth() const { return depth; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Held {
    float set = 1;      // the value the game wants
    float written = 1;  // the lowered value this behaviour put in its place
  };
  engine::AudioMixer* Mixer() const;
  void Write(float factor);
  void Release();

  float depth = 0;
  bool holding = false;
  Held held[2];
};
