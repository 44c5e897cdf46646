/*
 * Plays music on one source and single effects on another, and passes volumes to the mixer. The
 * surviving controller subscribes to the game's initialisation event, asks for initialisation, and
 * on the event loads the saved volumes and unsubscribes. The Initialized flag has nothing to do
 * with that: it marks that the menu music was requested, so repeated requests do not restart it.
 */
#include "game/audio/MVL_SFXController.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"

namespace {

engine::SingletonSlot<MVL_SFXController>& Slot() {
  static engine::SingletonSlot<MVL_SFXController> instance;
  return instance;
}

}  // namespace

MVL_SFXController* MVL_SFXController::Instance() {
  return Slot().Get();
}

void MVL_SFXController::Awake() {
  // A rejected copy stops here, before it can register the probe.
  if (!Slot().ClaimSurvivor(*this, engine::LaterCopy::DestroyAtOnce)) return;
  // The probe captures nothing and asks for the instance at each call, so it holds no pointer to a
  // controller that may be gone.
  GameManager::SetSFXControllerProbe([] { return MVL_SFXController::Instance() != nullptr; });
}

void MVL_SFXController::Start() {
  GameManager* manager = GameManager::Instance();
  initializedToken =
      manager->OnGameInitialized.Subscribe(*this, [this] { InitializeController(); });
  subscribed = true;
  // Comes after subscribing, so an event raised inside this call reaches the handler with the
  // token and flag already set.
  manager->InitializeGame();
}

void MVL_SFXController::OnDestroy() {
  // The event outlives scenes; a destroyed controller must not stay subscribed.
  if (subscribed) GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  subscribed = false;
}

void MVL_SFXController::InitializeController() {
  LoadDefaultVolumes();
  // The handler runs once: a later initialisation event must not put the saved volumes over the
  // current ones.
  GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  subscribed = false;
}

engine::AudioMixer& MVL_SFXController::Mixer() const {
  return SoundMixer ? *SoundMixer : engine::AudioMixer::Main();
}

void MVL_SFXController::PlayMusicLoop(SoundType type) {
  engine::AudioSource* bg = BGAudioSource.Get();
  if (type == SoundType::GamePlayMusic) {
    if (!bg) return;
    bg->Clip(GamePlayMusic);
    bg->Play();
  } else if (type == SoundType::MenusMusic) {
    // The flag holds until StopMusicLoop or a cross-fade to the gameplay music clears it.
    if (Initialized) return;
    Initialized = true;
    if (!bg) return;
    bg->Volume(MenusMusicVolume);
    bg->Clip(MenusMusic);
    bg->Play();
  }
}

void MVL_SFXController::StopMusicLoop() {
  Initialized = false;
  if (engine::AudioSource* bg = BGAudioSource.Get()) bg->Stop();
}

// Initialized stays as it is, so a paused menu loop comes back through ResumMusicLoop and not
// through another PlayMusicLoop request.
void MVL_SFXController::PauseMusicLoop() {
  if (engine::AudioSource* bg = BGAudioSource.Get()) bg->Pause();
}

void MVL_SFXController::ResumMusicLoop() {
  if (engine::AudioSource* bg = BGAudioSource.Get()) bg->UnPause();
}

void MVL_SFXController::CrossFadeMusicLoop(SoundType type) {
  Clip clip;
  if (type == SoundType::GamePlayMusic) {
    // Lets the next request for menu music start it again after the run.
    Initialized = false;
    clip = GamePlayMusic;
  } else if (type == SoundType::MenusMusic) {
    clip = MenusMusic;
  }
  StartRoutine(FadeSwitchAudio(SoundFadeDuration, FadeType::Out, std::move(clip)));
}

// Runs one pass of a switch made of two. The clip is taken by value because the coroutine keeps
// its own copy across the waits, where a reference to the caller's local would dangle.
engine::Routine MVL_SFXController::FadeSwitchAudio(float timer, FadeType fadeType, Clip clip) {
  const float startVolume = fadeType == FadeType::In ? 0.0f : 1.0f;
  const float step = 1.0f / timer;
  float i = 0;
  do {
    i += step * engine::Time::UnscaledDeltaTime();
    // The last step usually overshoots 1; the clamp makes that pass land on GamePlayVolume.
    const float t = std::clamp(i, 0.0f, 1.0f);
    // Looked up again on each pass, since the source may go away while the routine waits.
    if (engine::AudioSource* bg = BGAudioSource.Get())
      bg->Volume(startVolume + (GamePlayVolume - startVolume) * t);
    co_await engine::WaitRealtime{step * engine::Time::UnscaledDeltaTime()};
  } while (i <= 1.0f);
  // The clip is swapped between the passes. The Out pass then starts an In pass, which rises from
  // 0 to GamePlayVolume and starts nothing further, so the chain ends there.
  if (fadeType == FadeType::Out) {
    if (engine::AudioSource* bg = BGAudioSource.Get()) {
      bg->Clip(clip);
      bg->Play();
    }
    StartRoutine(FadeSwitchAudio(SoundFadeDuration, FadeType::In, std::move(clip)));
  }
}

// The effects share one source, so a new effect's clip takes the place of the last one.
void MVL_SFXController::PlaySingleSFX(SoundType type) {
  engine::AudioSource* sfx = SFXAudioSource.Get();
  if (!sfx) return;
  const Clip* clip = nullptr;
  switch (type) {
    case SoundType::GameSplash:
      clip = &SplashScreen;
      break;
    case SoundType::LevelComplete:
      clip = &LevelComplete;
      break;
    case SoundType::LevelFailed:
      clip = &LevelFailed;
      break;
    case SoundType::ButtonPressed:
      clip = &ButtonPress;
      break;
    case SoundType::CountDown:
      clip = &CountDown;
      break;
    case SoundType::VirtualItemPurchased:
      clip = &VirtualItemPurchase;
      break;
    case SoundType::CurrencyItemPurchase:
      clip = &CurrencyItemPurchase;
      break;
    default:
      break;
  }
  if (clip) sfx->Clip(*clip);
  sfx->Play();
}

void MVL_SFXController::SetMusicVolume(float value) {
  // AdDucking lowers this same parameter and compares it with what it last wrote, so a volume set
  // here under an ad counts as the new setting.
  Mixer().SetFloat("MusicVolume", value);
}

void MVL_SFXController::SetSFXVolume(float value) {
  Mixer().SetFloat("SFXVolume", value);
}

void MVL_SFXController::LoadDefaultVolumes() {
  const SaveData* record = SaveData::Instance();
  // With no record the mixer keeps the levels it has.
  if (!record) return;
  SetMusicVolume(record->MusicVolume);
  SetSFXVolume(record->SFXVolume);
}
