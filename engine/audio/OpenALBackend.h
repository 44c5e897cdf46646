#pragma once
// The backend that plays through OpenAL. Each clip becomes one 16-bit buffer, made the first
// time a voice uses it and freed once no voice holds the clip; each voice is one source. The
// listener's pause pauses every playing source except those that ignore it (never the whole
// device, which would silence those too) and resumes them when it ends.
// Main thread only. Each backend has its own context and makes it current before it calls
// OpenAL, so a playback backend and a loopback one can live side by side.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALBackend final : public AudioBackend {
 public:
  ~OpenALBackend() override;

  // Opens the system's default output device; null (with the reason in *error) when there is
  // none or it cannot be used.
  static std::unique_ptr<OpenALBackend> OpenDefaultDevice(std::string* error = nullptr);
  // Opens a device that renders on demand into memory (stereo float at sampleRate), for
  // checking what is heard. Null when the driver lacks loopback rendering.
  static std::unique_ptr<OpenALBackend> OpenLoopback(int sampleRate, std::string* error = nullptr);

  // Loopback devices only: renders the next frames as interleaved stereo samples. Empty for a
  // playback device.
  std::vector<float> Render(int frames);
  bool IsLoopback() const;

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
  void SetListenerGain(float gain) override;
  void SetListenerPaused(bool paused) override;

  struct Impl;

 private:
  explicit OpenALBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

// Installs the OpenAL backend on the running engine's audio system, playing through the
// default device. Without a usable device it keeps the null backend, logs one warning and
// answers false, so the game runs on in silence. Headless runs never call it.
bool UseOpenALAudio();

}  // namespace engine
