/*
 * Walks the registered sources once a frame: it notes the clips now audible, moves playback on,
 * and sends gains again only if the mixer has changed. One shared walk, ForEachHeard, decides what
 * counts as heard for the per-frame record, the report and Heard(), so the three agree. The
 * listener's volume and pause are kept here as well as in the backend, which lets SetBackend hand
 * them to a new one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/platform/Report.h"

namespace engine {
namespace {
constexpr const char* kReportSection = "audio";
}

AudioSystem::AudioSystem() : backend(std::make_unique<NullAudioBackend>()) {
  sources.reserve(32);
  heardClips.reserve(64);
  // The callback captures this, so the destructor has to remove the section before the object
  // goes.
  Report::AddSection(kReportSection, [this] { return ReportSection(); });
}

AudioSystem::~AudioSystem() {
  Report::RemoveSection(kReportSection);
  // Sources outliving the system (never the case in a running engine) must not call back.
  for (AudioSource* s : sources) s->system = nullptr;
}

AudioSystem& AudioSystem::Get() {
  return Engine::Get().GetSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::LateFrame() {
  // Runs before Advance, so the record shows the voices as they stood before this frame's time was
  // added.
  RecordHeard();
  const double dt = Time::UnscaledDeltaTime();
  const std::int64_t frame = Time::FrameCount();
  // The size is read again on each pass, so a source registered during Advance is reached too;
  // iterators could dangle once the vector grows.
  for (std::size_t i = 0; i < sources.size(); ++i)
    if (!listenerPaused || sources[i]->IgnoreListenerPause()) sources[i]->Advance(dt, frame);
  // A source pushes its own changes (volume, group, a new voice); only the mixer's groups can
  // change its gain behind its back.
  if (mixer.Version() == pushedMixerVersion) return;
  pushedMixerVersion = mixer.Version();
  for (AudioSource* s : sources) s->PushGains();
}

template <class Visit>
void AudioSystem::ForEachHeard(Visit&& visit) const {
  for (const AudioSource* s : sources) {
    if (listenerPaused && !s->IgnoreListenerPause()) continue;
    const auto& m = s->MainVoice();
    const bool mainHeard = m.playing && !m.paused && m.clip;
    // Most sources are silent (one beside every pickup); their gain is not worth a look-up.
    if (!mainHeard && s->OneShots().empty()) continue;
    // With a source volume of 0.5, a listener volume of 0.5 and a one-shot scale of 0.5, the main
    // clip is given 0.25 and the one-shot 0.125.
    const float gain = s->EffectiveVolume() * listenerVolume;
    if (mainHeard) visit(HeardSound{s, m.clip->Name(), gain, static_cast<float>(m.time), false});
    for (const auto& v : s->OneShots())
      if (v.playing && !v.paused)
        visit(HeardSound{s, v.clip->Name(), gain * v.scale, static_cast<float>(v.time), true});
  }
}

void AudioSystem::RecordHeard() {
  ForEachHeard([this](const HeardSound& sound) {
    // Written as a negation so that a NaN gain is dropped along with zero and negative ones.
    if (!(sound.gain > 0)) return;
    if (std::find(heardClips.begin(), heardClips.end(), sound.clip) == heardClips.end())
      heardClips.emplace_back(sound.clip);
  });
}

// "heard" holds a clip name once, while "playing" repeats it for each sound now using that clip.
nlohmann::ordered_json AudioSystem::ReportSection() const {
  nlohmann::ordered_json section;
  section["heard"] = heardClips;
  nlohmann::ordered_json now = nlohmann::ordered_json::array();
  ForEachHeard([&now](const HeardSound& sound) {
    if (sound.gain > 0) now.push_back(std::string(sound.clip));
  });
  section["playing"] = std::move(now);
  section["listenerVolume"] = listenerVolume;
  section["listenerPaused"] = listenerPaused;
  section["oneShotsStarted"] = oneShotsStarted;
  return section;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> next) {
  if (!next) next = std::make_unique<NullAudioBackend>();
  // Voices are released while the backend that made them still exists. The new one then gets the
  // listener's state before any voice resumes on it.
  for (AudioSource* s : sources) s->ReleaseVoices();
  backend = std::move(next);
  backend->SetListenerGain(listenerVolume);
  backend->SetListenerPaused(listenerPaused);
  for (AudioSource* s : sources) s->ResumeVoices();
}

void AudioSystem::ListenerVolume(float value) {
  // std::clamp would let NaN through, so a non-finite volume becomes 0 first.
  listenerVolume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  backend->SetListenerGain(listenerVolume);
}

void AudioSystem::ListenerPaused(bool paused) {
  listenerPaused = paused;
  backend->SetListenerPaused(paused);
}

std::vector<HeardSound> AudioSystem::Heard() const {
  std::vector<HeardSound> out;
  ForEachHeard([&out](const HeardSound& sound) { out.push_back(sound); });
  return out;
}

void AudioSystem::Register(AudioSource& source) {
  // A second entry for the same source would advance it twice a frame.
  if (std::find(sources.begin(), sources.end(), &source) == sources.end())
    sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
}

}  // namespace engine
