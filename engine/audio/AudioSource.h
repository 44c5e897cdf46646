#pragma once
// Plays a clip (the main clip) and any number of one-shots over it. Playback advances in real
// (unscaled) time at the source's pitch, once per frame after LateUpdate, starting with the
// frame after the one it was started in; the listener's pause halts it. A non-looping clip
// stops by itself when it has played out (its time goes back to 0); a looping one wraps.
// A source that ignores the listener's pause plays on through it, one-shots included.
// One-shots play beside the main clip, never cut it, and end by themselves.
//
// Play restarts the main clip from the beginning; Pause and UnPause hold and resume the main
// clip and the one-shots; Stop ends all of them. Setting a different clip stops the main clip.
// Switching the source off stops it; PlayOnAwake plays the clip each time it is switched on.
// Play on a source that is switched off does nothing (with a warning).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  void Clip(std::shared_ptr<AudioClip> value);
  // Clamped to 0..1.
  float Volume() const { return volume; }
  void Volume(float value);
  // Playback speed; clamped to 0..3 (0 holds the sound still).
  float Pitch() const { return pitch; }
  void Pitch(float value);
  bool Loop() const { return loop; }
  void Loop(bool value);
  bool PlayOnAwake() const { return playOnAwake; }
  void PlayOnAwake(bool value) { playOnAwake = value; }
  // Mixer group: "Music", "SFX" or "" for none.
  const std::string& OutputGroup() const { return group; }
  void OutputGroup(std::string value);
  // Default false. Switching it while the listener is paused holds or releases the sounds at
  // once.
  bool IgnoreListenerPause() const { return ignoreListenerPause; }
  void IgnoreListenerPause(bool value);

  void Play();
  // Plays clip once at Volume() × volumeScale over whatever is playing. A null clip is refused
  // with a warning.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();

  // True while the main clip or a one-shot is playing (paused sounds are not playing; the
  // listener's pause does not change it).
  bool IsPlaying() const;
  // The main clip alone.
  bool IsPlayingClip() const { return main.playing && !main.paused; }
  bool IsPaused() const { return main.paused; }
  // Position in the main clip in seconds; setting it clamps to the clip.
  float Time() const { return static_cast<float>(main.time); }
  void Time(float seconds);
  std::size_t OneShotsPlaying() const;
  std::int64_t OneShotsStarted() const { return oneShotsStarted; }

  // Volume times the group's gain: the gain pushed to the backend for the main clip.
  float EffectiveVolume() const;

  // A voice the source keeps on the backend.
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    double time = 0;
    float scale = 1;
    float pushedGain = -1;
    std::int64_t startFrame = 0;
    bool playing = false;
    bool paused = false;
  };
  const Voice& MainVoice() const { return main; }
  const std::vector<Voice>& OneShots() const { return oneShots; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  // From the audio system.
  void Advance(double seconds, std::int64_t frame);
  void PushGains();
  void ResumeVoices();
  void ReleaseVoices();
  void StartVoice(Voice& voice, double offset);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool ignoreListenerPause = false;
  std::string group;
  Voice main;
  std::vector<Voice> oneShots;
  std::int64_t oneShotsStarted = 0;
  AudioSystem* system = nullptr;
};

}  // namespace engine
