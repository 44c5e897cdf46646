#pragma once
// The game's one music-and-effects player. It lives on a scene object that survives every
// later scene load; a copy waking while a live controller exists destroys its own object at
// once. Music plays on BGAudioSource, one effect at a time on SFXAudioSource; the stored music
// and effects volumes go to the mixer parameters "MusicVolume" and "SFXVolume" once the game
// is initialized. Clips, sources and the mixer are set on the object (see
// CreateSoundControllerObject); the controller never makes them. A missing source or clip
// makes the operations that need it do nothing. Main thread only.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/DevelopmentKitEnums.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

class MVL_SFXController : public engine::Behaviour {
 public:
  enum class FadeType { In = 0, Out = 1 };
  using SoundType = Moravel::DevelopmentKit::SoundType;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The live controller, or null.
  static MVL_SFXController* Instance();

  // Starts the music loop of the type: GamePlayMusic switches the clip and plays it;
  // MenusMusic starts the menu loop at MenusMusicVolume unless it is already running; any
  // other type does nothing.
  void PlayMusicLoop(SoundType type);
  // Clears Initialized, then stops the music.
  void StopMusicLoop();
  void PauseMusicLoop();
  void ResumMusicLoop();
  // Fades the music out toward GamePlayVolume, switches to the type's loop and fades it in,
  // in real time (it runs while the game's time scale is 0).
  void CrossFadeMusicLoop(SoundType type);
  // Plays the type's effect, replacing the one playing; a type without an effect replays the
  // effects source's current clip.
  void PlaySingleSFX(SoundType type);
  // The value goes to the mixer unchanged.
  void SetMusicVolume(float value);
  void SetSFXVolume(float value);
  // From the progress record's MusicVolume and SFXVolume.
  void LoadDefaultVolumes();
  // The game-initialized handler: loads the volumes once, then unsubscribes itself.
  void InitializeController();

  float SoundFadeDuration = 0.5f;
  Clip SplashScreen;
  Clip MenusMusic;
  Clip GamePlayMusic;
  float MenusMusicVolume = 1;
  float GamePlayVolume = 1;
  Clip LevelComplete;
  Clip LevelFailed;
  Clip CountDown;
  Clip ButtonPress;
  Clip VirtualItemPurchase;
  Clip CurrencyItemPurchase;
  engine::Ref<engine::AudioSource> BGAudioSource;
  engine::Ref<engine::AudioSource> SFXAudioSource;
  // Null means the running engine's mixer.
  engine::AudioMixer* SoundMixer = nullptr;
  bool Initialized = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine FadeSwitchAudio(float timer, FadeType fadeType, Clip clip);
  engine::AudioMixer& Mixer() const;

  engine::EventToken initializedToken = 0;
  bool subscribed = false;
};
