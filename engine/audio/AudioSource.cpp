/*
 * Drives one main voice and a list of one-shot voices on the audio backend, keeping its own clock
 * for each. OnEnable joins the audio system, without which nothing can start, and OnDisable stops
 * everything and leaves it. StartVoice sets a voice up and plays it, Advance moves the clocks and
 * ends what has played out, and PushGains sends the gains that changed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Starting room, not a limit: a fifth overlapping one-shot makes the list grow.
constexpr std::size_t kOneShotsRoom = 4;

// std::clamp lets NaN through, so callers replace it first. Infinities take the fallback too: an
// infinite volume becomes 0, not 1.
float Finite(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}
}  // namespace

AudioSource::~AudioSource() {
  // The audio system can be gone before the source, so the stored pointer is used only while it is
  // still the current system.
  if (system && AudioSystem::Find() == system) {
    ReleaseVoices();
    system->Unregister(*this);
  }
}

void AudioSource::Clip(std::shared_ptr<AudioClip> value) {
  if (value == clip) return;
  // A paused clip still counts as playing here, so it is stopped too. main.clip keeps the old clip
  // until the next Play.
  if (main.playing) {
    if (system && main.id) system->Backend().Stop(main.id);
    main.playing = main.paused = false;
    main.time = 0;
  }
  clip = std::move(value);
}

void AudioSource::Volume(float value) {
  volume = std::clamp(Finite(value, 0), 0.0f, 1.0f);
  PushGains();
}

void AudioSource::Pitch(float value) {
  pitch = std::clamp(Finite(value, 1), 0.0f, 3.0f);
  if (!system) return;
  if (main.id) system->Backend().SetPitch(main.id, pitch);
  for (auto& v : oneShots) system->Backend().SetPitch(v.id, pitch);
}

void AudioSource::Loop(bool value) {
  loop = value;
  if (system && main.id) system->Backend().SetLoop(main.id, loop);
}

void AudioSource::OutputGroup(std::string value) {
  group = std::move(value);
  PushGains();
}

void AudioSource::IgnoreListenerPause(bool value) {
  ignoreListenerPause = value;
  if (!system) return;
  if (main.id) system->Backend().SetIgnoresListenerPause(main.id, value);
  for (auto& v : oneShots) system->Backend().SetIgnoresListenerPause(v.id, value);
}

float AudioSource::EffectiveVolume() const {
  // A source that is off still asks the current system, if there is one. Volume 0.5 in a group at
  // 0.4 gives 0.2.
  AudioSystem* s = system ? system : AudioSystem::Find();
  return s ? volume * s->Mixer().GroupGain(group) : volume;
}

// Needs a non-null system. The main voice keeps its id between plays and is reused; a one-shot
// arrives with id 0 and gets a new voice. Everything is set before the backend's Play, so the
// sound starts with the right gain, pitch and pause rule.
void AudioSource::StartVoice(Voice& voice, double offset) {
  AudioBackend& b = system->Backend();
  if (!voice.id) voice.id = b.CreateVoice();
  const bool isMain = &voice == &main;
  b.SetClip(voice.id, voice.clip);
  b.SetLoop(voice.id, isMain && loop);
  b.SetPitch(voice.id, pitch);
  b.SetIgnoresListenerPause(voice.id, ignoreListenerPause);
  voice.pushedGain = EffectiveVolume() * voice.scale;
  b.SetGain(voice.id, voice.pushedGain);
  b.Play(voice.id, static_cast<float>(offset));
  voice.time = offset;
  voice.playing = true;
  voice.paused = false;
  // Advance skips this frame, so a sound is not charged for time that passed before it started.
  voice.startFrame = Time::FrameCount();
}

void AudioSource::Play() {
  if (!system) {
    Debug::LogWarning("Can not play a disabled audio source");
    return;
  }
  if (!clip) {
    // With no clip set, this ends running one-shots as well.
    Stop();
    return;
  }
  main.clip = clip;
  main.scale = 1;
  StartVoice(main, 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot) {
    Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!system) {
    Debug::LogWarning("Can not play a disabled audio source");
    return;
  }
  Voice v;
  v.clip = std::move(shot);
  v.scale = std::max(0.0f, Finite(volumeScale, 0));
  // Stored before it is started, so that the new voice id lands in the list's entry and not in a
  // local copy.
  oneShots.push_back(std::move(v));
  StartVoice(oneShots.back(), 0);
  ++oneShotsStarted;
  system->CountOneShot();
}

void AudioSource::Stop() {
  if (system) {
    // The main voice is only stopped and keeps its id for the next Play, while one-shot voices are
    // destroyed.
    if (main.id) system->Backend().Stop(main.id);
    for (auto& v : oneShots) system->Backend().DestroyVoice(v.id);
  }
  oneShots.clear();
  main.playing = main.paused = false;
  main.time = 0;
}

void AudioSource::Pause() {
  auto hold = [this](Voice& v) {
    if (!v.playing || v.paused) return;
    v.paused = true;
    if (system && v.id) system->Backend().Pause(v.id);
  };
  hold(main);
  for (auto& v : oneShots) hold(v);
}

void AudioSource::UnPause() {
  auto resume = [this](Voice& v) {
    if (!v.paused) return;
    v.paused = false;
    // The backend has no resume call, so the voice is played again from the source's own clock.
    if (system && v.id) system->Backend().Play(v.id, static_cast<float>(v.time));
  };
  resume(main);
  for (auto& v : oneShots) resume(v);
}

bool AudioSource::IsPlaying() const {
  if (IsPlayingClip()) return true;
  return std::any_of(oneShots.begin(), oneShots.end(),
                     [](const Voice& v) { return v.playing && !v.paused; });
}

void AudioSource::Time(float seconds) {
  // Before the first Play main.clip is null, so the assigned clip sets the limit. Asking for 12 s
  // in a 5 s clip gives 5.
  const double length = main.clip ? main.clip->Length() : (clip ? clip->Length() : 0.0);
  main.time = std::clamp(static_cast<double>(Finite(seconds, 0)), 0.0, length);
  if (system && main.id && main.playing && !main.paused)
    system->Backend().Play(main.id, static_cast<float>(main.time));
}

std::size_t AudioSource::OneShotsPlaying() const {
  return static_cast<std::size_t>(std::count_if(
      oneShots.begin(), oneShots.end(), [](const Voice& v) { return v.playing && !v.paused; }));
}

void AudioSource::OnEnable() {
  system = &AudioSystem::Get();
  system->Register(*this);
  // One-shots overlap in play (a lane change over a pickup); their room is made while building.
  if (oneShots.capacity() == 0) oneShots.reserve(kOneShotsRoom);
  // Play needs the system pointer, so this comes after it is set.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // The order matters: Stop and ReleaseVoices both reach the backend through system, which is
  // cleared last.
  Stop();
  ReleaseVoices();
  if (system) system->Unregister(*this);
  system = nullptr;
}

void AudioSource::OnDestroy() {}

void AudioSource::Advance(double seconds, std::int64_t frame) {
  // A 0.02 s frame at pitch 1.5 moves the clocks by 0.03 s; at pitch 0 they stand still and
  // nothing ends.
  const double step = seconds * pitch;
  if (main.playing && !main.paused && main.startFrame != frame) {
    const double length = main.clip ? main.clip->Length() : 0.0;
    main.time += step;
    if (main.time >= length) {
      if (loop && length > 0) {
        // Keeps the overshoot: 2.03 s in a 2 s clip becomes 0.03. The backend loops by itself and
        // is not told. The length check above keeps fmod from dividing by zero.
        main.time = std::fmod(main.time, length);
      } else {
        main.playing = false;
        main.time = 0;
        if (main.id) system->Backend().Stop(main.id);
      }
    }
  }
  for (std::size_t i = 0; i < oneShots.size();) {
    Voice& v = oneShots[i];
    if (v.playing && !v.paused && v.startFrame != frame) {
      v.time += step;
      if (v.time >= v.clip->Length()) {
        system->Backend().DestroyVoice(v.id);
        // The next entry slides into slot i, so i is not advanced, and v must not be used after
        // this.
        oneShots.erase(oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    ++i;
  }
}

void AudioSource::PushGains() {
  if (!system || (!main.id && oneShots.empty())) return;
  const float g = EffectiveVolume();
  AudioBackend& b = system->Backend();
  if (main.id && main.pushedGain != g) {
    main.pushedGain = g;
    b.SetGain(main.id, g);
  }
  for (auto& v : oneShots)
    if (v.pushedGain != g * v.scale) {
      v.pushedGain = g * v.scale;
      b.SetGain(v.id, v.pushedGain);
    }
}

// Drops only the backend voices. Clips, clocks and flags stay, which is what ResumeVoices rebuilds
// from.
void AudioSource::ReleaseVoices() {
  if (system) {
    if (main.id) system->Backend().DestroyVoice(main.id);
    for (auto& v : oneShots) system->Backend().DestroyVoice(v.id);
  }
  main.id = 0;
  for (auto& v : oneShots) v.id = 0;
}

void AudioSource::ResumeVoices() {
  AudioBackend& b = system->Backend();
  auto resume = [&](Voice& v, bool isMain) {
    if (!v.playing) return;
    // Overwrites the id without destroying an old voice, so ReleaseVoices must have run first.
    v.id = b.CreateVoice();
    b.SetClip(v.id, v.clip);
    b.SetLoop(v.id, isMain && loop);
    b.SetPitch(v.id, pitch);
    b.SetIgnoresListenerPause(v.id, ignoreListenerPause);
    v.pushedGain = EffectiveVolume() * v.scale;
    b.SetGain(v.id, v.pushedGain);
    b.Play(v.id, static_cast<float>(v.time));
    // A held sound is played at its position and paused at once, so it stays silent until UnPause.
    if (v.paused) b.Pause(v.id);
  };
  resume(main, true);
  for (auto& v : oneShots) resume(v, false);
}

}  // namespace engine
