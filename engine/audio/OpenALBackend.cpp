/*
 * Turns voice calls into OpenAL calls: a method finds its voice by id, makes this backend's
 * context current and acts on the voice's source, with unknown ids ignored. Impl holds the state
 * they share, above all the listener's pause and the output hold, which Silenced combines and
 * Refresh applies to one voice. Clips pass through BufferFor, which converts and caches their
 * samples. The free functions at the end install this backend on the audio system, hold its output
 * and replace it when its device is lost.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

struct OpenALBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  // Fetched at run time by OpenLoopback; null on a playback device, which is why Render checks
  // loopback first.
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

  struct Voice {
    ALuint source = 0;  // 0 when the driver ran out of sources: the voice stays silent
    std::shared_ptr<const AudioClip> clip;
    bool held = false;  // paused by the listener's pause or the output's hold, resumed after
    bool ignoresPause = false;
  };
  // The weak pointer lets the cache notice that a clip has died without keeping it alive itself.
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };
  std::unordered_map<VoiceId, Voice> voices;
  // Keyed by address, which a later clip may reuse after the first has died; an entry therefore
  // counts only while its weak pointer has not expired.
  std::unordered_map<const AudioClip*, Buffer> buffers;
  VoiceId next = 1;
  bool listenerPaused = false;
  bool warnedNoSources = false;
  bool outputHeld = false;
  // What the driver reports after the context is made, not merely what was asked for.
  bool limiter = false;

  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is released and destroyed before its device is closed. This also cleans up
  // after a half-finished open, where context or device may be null.
  ~Impl() {
    if (context) {
      Current();
      for (auto& [id, v] : voices)
        if (v.source) alDeleteSources(1, &v.source);
      for (auto& [key, b] : buffers) alDeleteBuffers(1, &b.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void Current() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  Voice* Find(VoiceId id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }

  // Two separate reasons for silence: the output hold covers all voices, the listener's pause only
  // those that do not ignore it. A held voice may sound again only when neither applies.
  bool Silenced(const Voice& v) const { return outputHeld || (listenerPaused && !v.ignoresPause); }

  // Pauses a playing voice that must be silent now, or plays one that was held and may sound.
  void Refresh(Voice& v) {
    if (!v.source) return;
    if (Silenced(v)) {
      // When the second reason arrives the source is already paused. Asking for its state again
      // would clear held, and the voice would never resume.
      if (v.held) return;
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      // Only a source that was really playing is held; one paused by Pause or already finished
      // must not start when the silence ends.
      v.held = state == AL_PLAYING;
      if (v.held) alSourcePause(v.source);
    } else if (v.held) {
      v.held = false;
      alSourcePlay(v.source);
    }
  }

  // Frees buffers whose clip no voice holds any more (a voice's shared_ptr keeps it alive).
  void SweepBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Gives the clip's cached buffer, or converts and uploads it on a miss. An answer of 0 means the
  // upload failed; nothing is cached then, so the next SetClip with this clip tries again.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers.find(clip.get()); it != buffers.end() && !it->second.clip.expired())
      return it->second.buffer;
    // Also drops a stale entry under this same address before the new one is stored.
    SweepBuffers();
    const auto& samples = clip->Samples();
    std::vector<std::int16_t> pcm(samples.size());
    // Scales to 16 bits: 0.5 gives 16383.5 and rounds to 16384, 2.0 is clamped to 1 and gives
    // 32767, and NaN becomes 0. Without the clamp a sample beyond full scale would not fit the
    // integer type.
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
      const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
      return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    // Clears any error left by earlier calls, so the check below reports only on this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      Debug::LogWarning("OpenAL could not take clip '" + clip->Name() + "' (error " +
                        std::to_string(error) + "); it plays silently");
      if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers[clip.get()] = Buffer{clip, buffer};
    return buffer;
  }

  // Creates the context with the given attributes; false (device closed) on failure.
  // Creates the context with the given attributes (pairs ending in 0), the output limiter
  // added where the driver has one; false (device closed) on failure.
  bool MakeContext(const ALCint* attributes, std::string* error) {
    std::vector<ALCint> all;
    // Attributes come in pairs, and a 0 in the key's place ends the list. The loopback's three
    // pairs plus the limiter pair and the final 0 make nine entries; a null list, as for the
    // default device, adds nothing here.
    for (const ALCint* a = attributes; a && *a; a += 2) all.insert(all.end(), {a[0], a[1]});
    const bool canLimit = alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE;
    if (canLimit) all.insert(all.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    all.push_back(0);
    context = alcCreateContext(device, all.data());
    // On failure the caller drops its Impl, whose destructor destroys any context made and closes
    // the device.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
      if (error) *error = "no OpenAL context";
      return false;
    }
    if (canLimit) {
      ALCint on = ALC_FALSE;
      // The attribute was only a request, so the driver is asked whether the limiter is really on.
      alcGetIntegerv(device, ALC_OUTPUT_LIMITER_SOFT, 1, &on);
      limiter = on == ALC_TRUE;
    }
    alDistanceModel(AL_NONE);  // sounds are not placed in the world
    return true;
  }
};

OpenALBackend::OpenALBackend(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// Defined here because Impl is an incomplete type in the header, and unique_ptr needs the full
// type to delete it.
OpenALBackend::~OpenALBackend() = default;

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDefaultDevice(std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    if (error) *error = "no default output device";
    return nullptr;
  }
  if (!impl->MakeContext(nullptr, error)) return nullptr;
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(impl)));
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int sampleRate, std::string* error) {
  // No device is open yet, so the extension and its functions are asked for with a null device.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    if (error) *error = "ALC_SOFT_loopback is not available";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) {
    if (error) *error = "ALC_SOFT_loopback functions are missing";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->loopback = true;
  impl->renderSamples = render;
  impl->device = open(nullptr);
  // The format is checked before a context is made with it; Render relies on stereo float when it
  // sizes its output.
  if (!impl->device || !supported(impl->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    if (error) *error = "loopback device cannot render stereo float";
    return nullptr;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  if (!impl->MakeContext(attributes, error)) return nullptr;
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(impl)));
}

bool OpenALBackend::IsLoopback() const {
  return impl->loopback;
}

// A loopback device moves on only as samples are rendered, so these calls are what makes its
// voices progress. Two floats are returned per frame: 480 frames give 960 values.
std::vector<float> OpenALBackend::Render(int frames) {
  if (!impl->loopback || frames <= 0) return {};
  std::vector<float> out(std::size_t(frames) * 2);
  impl->Current();
  impl->renderSamples(impl->device, out.data(), frames);
  return out;
}

void OpenALBackend::HoldOutput(bool held) {
  if (held == impl->outputHeld) return;
  impl->outputHeld = held;
  impl->Current();
  for (auto& [id, v] : impl->voices) impl->Refresh(v);
}

bool OpenALBackend::OutputHeld() const {
  return impl->outputHeld;
}

bool OpenALBackend::Connected() const {
  // Without the extension a loss cannot be detected, so the device counts as connected and
  // ReopenLostOpenALOutput leaves it in place.
  if (alcIsExtensionPresent(impl->device, "ALC_EXT_disconnect") != ALC_TRUE) return true;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(impl->device, ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

bool OpenALBackend::LimiterOn() const {
  return impl->limiter;
}

// Returns a usable id even when no source could be had; such a voice keeps its record with source
// 0, and later calls skip the OpenAL work.
VoiceId OpenALBackend::CreateVoice() {
  impl->Current();
  Impl::Voice voice;
  alGetError();
  alGenSources(1, &voice.source);
  if (alGetError() != AL_NO_ERROR) {
    voice.source = 0;
    if (!impl->warnedNoSources)
      Debug::LogWarning("OpenAL has no more sources; further sounds play silently");
    impl->warnedNoSources = true;
  } else {
    // Relative to the listener at position zero, the source stays at the listener wherever that
    // is.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
  }
  const VoiceId id = impl->next++;
  impl->voices.emplace(id, std::move(voice));
  return id;
}

void OpenALBackend::DestroyVoice(VoiceId id) {
  auto it = impl->voices.find(id);
  if (it == impl->voices.end()) return;
  impl->Current();
  if (it->second.source) {
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
  }
  impl->voices.erase(it);
}

void OpenALBackend::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
  Impl::Voice* v = impl->Find(id);
  if (!v) return;
  impl->Current();
  v->clip = std::move(clip);
  // The flag belonged to the old clip's playback; left set, the end of a pause would start the new
  // clip without a Play.
  v->held = false;
  if (!v->source) return;
  // A playing source refuses a new buffer.
  alSourceStop(v->source);
  const ALuint buffer = v->clip && !v->clip->Samples().empty() ? impl->BufferFor(v->clip) : 0;
  alSourcei(v->source, AL_BUFFER, ALint(buffer));
}

void OpenALBackend::SetGain(VoiceId id, float gain) {
  Impl::Voice* v = impl->Find(id);
  if (!v || !v->source) return;
  impl->Current();
  alSourcef(v->source, AL_GAIN, std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f);
}

void OpenALBackend::SetPitch(VoiceId id, float pitch) {
  Impl::Voice* v = impl->Find(id);
  if (!v || !v->source) return;
  impl->Current();
  // A non-finite pitch falls back to 1, the clip's own speed, while a non-finite gain falls back
  // to silence.
  alSourcef(v->source, AL_PITCH, std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f);
}

void OpenALBackend::SetLoop(VoiceId id, bool loop) {
  Impl::Voice* v = impl->Find(id);
  if (!v || !v->source) return;
  impl->Current();
  alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// Calling this on a voice that already plays starts it again from the given offset. Without a
// source or a clip it does nothing.
void OpenALBackend::Play(VoiceId id, float offsetSeconds) {
  Impl::Voice* v = impl->Find(id);
  if (!v || !v->source || !v->clip) return;
  impl->Current();
  // Rewound, the source keeps the offset and applies it when it starts.
  alSourceRewind(v->source);
  const float offset = std::isfinite(offsetSeconds) ? offsetSeconds : 0.0f;
  alSourcef(v->source, AL_SEC_OFFSET, std::clamp(offset, 0.0f, v->clip->Length()));
  // Started during a silence, the voice waits with its offset set, and Refresh plays it once the
  // silence ends.
  if (impl->Silenced(*v))
    v->held = true;
  else
    alSourcePlay(v->source);
}

void OpenALBackend::Pause(VoiceId id) {
  Impl::Voice* v = impl->Find(id);
  if (!v) return;
  // Cleared even though the source may already be paused: otherwise the end of the listener's
  // pause or of the hold would resume a voice that was paused on purpose. Stop clears it for the
  // same reason.
  v->held = false;
  if (!v->source) return;
  impl->Current();
  alSourcePause(v->source);
}

void OpenALBackend::Stop(VoiceId id) {
  Impl::Voice* v = impl->Find(id);
  if (!v) return;
  v->held = false;
  if (!v->source) return;
  impl->Current();
  alSourceStop(v->source);
}

void OpenALBackend::SetIgnoresListenerPause(VoiceId id, bool ignores) {
  Impl::Voice* v = impl->Find(id);
  if (!v || v->ignoresPause == ignores) return;
  v->ignoresPause = ignores;
  impl->Current();
  // Takes effect at once in both directions: during a listener pause a held voice that now ignores
  // it resumes, and a playing one that no longer does is paused.
  impl->Refresh(*v);
}

void OpenALBackend::SetListenerGain(float gain) {
  impl->Current();
  alListenerf(AL_GAIN, std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f);
}

void OpenALBackend::SetListenerPaused(bool paused) {
  if (paused == impl->listenerPaused) return;
  impl->listenerPaused = paused;
  impl->Current();
  for (auto& [id, v] : impl->voices) impl->Refresh(v);
}

bool UseOpenALAudio() {
  std::string error;
  auto backend = OpenALBackend::OpenDefaultDevice(&error);
  if (!backend) {
    Debug::LogWarning("Audio: " + error + "; playing silently through the null audio backend");
    return false;
  }
  AudioSystem::Get().SetBackend(std::move(backend));
  return true;
}

void HoldOpenALOutput(bool held) {
  // Find answers null when there is no engine, and the cast gives null for another backend; either
  // way the call does nothing.
  AudioSystem* system = AudioSystem::Find();
  auto* openAL = system ? dynamic_cast<OpenALBackend*>(&system->Backend()) : nullptr;
  if (!openAL) return;
  if (held) {
    openAL->HoldOutput(true);
    return;
  }
  // The release comes first, because the reopen below returns early while the output is held.
  openAL->HoldOutput(false);
  ReopenLostOpenALOutput();
}

void ReopenLostOpenALOutput() {
  AudioSystem* system = AudioSystem::Find();
  auto* openAL = system ? dynamic_cast<OpenALBackend*>(&system->Backend()) : nullptr;
  // A held output is looked at again when it is released.
  if (!openAL || openAL->IsLoopback() || openAL->OutputHeld() || openAL->Connected()) return;
  // Tried again on every call; told once until a device is found.
  static bool toldNoDevice = false;
  std::string error;
  // The new device is opened before the old backend is given up, so a failure leaves everything in
  // place for the next call.
  auto next = OpenALBackend::OpenDefaultDevice(&error);
  if (!next) {
    if (!toldNoDevice)
      Debug::LogWarning("Audio: the output device has gone and " + error + "; the sound is off");
    toldNoDevice = true;
    return;
  }
  // A later loss is then told afresh.
  toldNoDevice = false;
  Debug::LogWarning("Audio: the output device had gone; playing through the default device");
  // Destroys the old backend, so openAL must not be used after this line.
  system->SetBackend(std::move(next));
}

}  // namespace engine
