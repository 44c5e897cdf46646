/*
 * LateUpdate polls the ad overlay and moves one fade depth between 0 and 1; Write turns that depth
 * into a factor on both mixer parameters, and Release undoes it. The held pairs carry the game's
 * own values from frame to frame, and the holding flag tells whether they are in force.
 */
#include "game/audio/AdDucking.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "packages/ads/Overlay.h"

namespace {
constexpr const char* kParameters[] = {"MusicVolume", "SFXVolume"};
}

engine::AudioMixer* AdDucking::Mixer() const {
  if (mixer) return mixer;
  // Never makes an audio system: this also runs while the engine shuts down.
  engine::AudioSystem* system = engine::AudioSystem::Find();
  return system ? &system->Mixer() : nullptr;
}

void AdDucking::LateUpdate() {
  const bool showing = packages::ads::Overlay::Current() != nullptr;
  if (!showing && !holding) return;
  // A fade time of zero or less gives a step of 1, which reaches either end in one frame.
  const float step = fadeSeconds > 0 ? engine::Time::UnscaledDeltaTime() / fadeSeconds : 1.0f;
  depth = std::clamp(depth + (showing ? step : -step), 0.0f, 1.0f);
  // With level 0.3, a depth of 0.5 gives the factor 1 + (0.3 - 1) * 0.5 = 0.65.
  if (depth > 0)
    Write(1 + (std::clamp(level, 0.0f, 1.0f) - 1) * depth);
  else
    Release();
}

void AdDucking::OnDisable() {
  depth = 0;
  Release();
}

void AdDucking::Write(float factor) {
  engine::AudioMixer* m = Mixer();
  if (!m) return;
  for (int i = 0; i < 2; ++i) {
    float now = 1;
    if (!m->GetFloat(kParameters[i], now)) continue;
    // Anything but the value written last time is a new setting to honour.
    if (!holding || now != held[i].written) held[i].set = now;
    // Scaled from the set value, not the current one, so the lowering does not compound over
    // frames.
    held[i].written = held[i].set * factor;
    m->SetFloat(kParameters[i], held[i].written);
  }
  holding = true;
}

void AdDucking::Release() {
  if (!holding) return;
  holding = false;
  engine::AudioMixer* m = Mixer();
  if (!m) return;
  for (int i = 0; i < 2; ++i) {
    float now = 1;
    if (m->GetFloat(kParameters[i], now) && now == held[i].written)
      m->SetFloat(kParameters[i], held[i].set);
  }
}
