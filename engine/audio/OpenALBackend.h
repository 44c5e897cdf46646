#pragma once
// The backend that plays through OpenAL. Each clip becomes one 16-bit buffer, made the first
// time a voice uses it and freed once no voice holds the clip; each voice is one source. The
// listener's pause pauses every playing source except those that ignore it (never the whole
// device, which would silence those too) and resumes them when it ends. The output can be held
// as a whole apart from that (a window out of focus): every voice stops where it is, whatever
// the listener's pause, and goes on when the hold ends. The device itself keeps running through
// a hold (a paused wave-file writer would lose its place in the file). Where the driver has an
// output limiter it is switched on, so a loud moment is squeezed under full scale instead of
// clipping.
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

  // Holds or releases the whole output: while held every voice stays where it is, those that
  // ignore the listener's pause too, and voices started meanwhile wait.
  void HoldOutput(bool held);
  bool OutputHeld() const;
  // False once the device has gone (unplugged, its sound server stopped); it stays silent then.
  bool Connected() const;
  bool LimiterOn() const;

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

// Holds the running engine's OpenAL output while the game is away (its window out of focus) and
// releases it when it is back, then reopens a lost device as below; the listener's pause, which
// the game itself sets, is left alone. Nothing happens for another backend.
void HoldOpenALOutput(bool held);
// Replaces an OpenAL device that has gone by the default device; every playing sound moves
// there at its position (one warning). Without a device the sound stays off until a later call
// finds one (one warning until then). Cheap enough to call every few seconds.
void ReopenLostOpenALOutput();

}  // namespace engine
