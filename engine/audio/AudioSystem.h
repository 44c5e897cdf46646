#pragma once
// The audio of the running engine: the listener, the mixer, the backend (the null one until
// another is installed) and every switched-on source. Each frame, in LateFrame, it advances
// playback by the unscaled frame time (while the listener is paused, only the sources that
// ignore its pause) and pushes changed gains to the backend. While it lives it serves the run
// report's section "audio": every clip heard so far, the sounds heard now and the listener.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

// One sound being heard right now.
struct HeardSound {
  const AudioSource* source = nullptr;
  std::string_view clip;
  // Source volume × one-shot scale × group gain × listener volume.
  float gain = 0;
  float time = 0;
  bool oneShot = false;
};

class AudioSystem final : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The running engine's audio system (created on first use).
  static AudioSystem& Get();
  static AudioSystem* Find();

  // After the game's LateUpdate work and before rendering.
  int Order() const override { return 900; }
  void LateFrame() override;

  // Voices of switched-on sources are moved to the new backend, playing ones resume there at
  // their position. A null backend argument installs the null backend.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend; }

  AudioMixer& Mixer() { return mixer; }

  float ListenerVolume() const { return listenerVolume; }
  void ListenerVolume(float value);
  bool ListenerPaused() const { return listenerPaused; }
  void ListenerPaused(bool paused);

  // Every sound playing now with its gain, in the order the sources were switched on (main
  // clip before one-shots). While the listener is paused only the sources that ignore the
  // pause are heard. Paused sounds are not heard.
  std::vector<HeardSound> Heard() const;
  // The name of every clip heard with a gain above 0 in some frame since the system was
  // created, in the order first heard. Taken in LateFrame, so a sound started and stopped
  // within one frame is not among them.
  const std::vector<std::string>& HeardClips() const { return heardClips; }
  nlohmann::ordered_json ReportSection() const;
  // One-shots started since the system was created.
  std::int64_t OneShotsStarted() const { return oneShotsStarted; }

  // From AudioSource.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void CountOneShot() { ++oneShotsStarted; }

 private:
  std::unique_ptr<AudioBackend> backend;
  AudioMixer mixer;
  void RecordHeard();
  // Calls visit(const HeardSound&) for each sound Heard() would list, in its order, without
  // building the list, so the per-frame record asks nothing of the heap.
  template <class Visit>
  void ForEachHeard(Visit&& visit) const;

  std::vector<AudioSource*> sources;
  std::vector<std::string> heardClips;
  float listenerVolume = 1;
  bool listenerPaused = false;
  unsigned pushedMixerVersion = 0;
  std::int64_t oneShotsStarted = 0;
};

}  // namespace engine
