/*
 * Leaves a gameplay loop that is already playing alone; otherwise stops the music first, then asks
 * the controller for that loop.
 */
#include "game/audio/RunMusic.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/MVL_SFXController.h"

void RunMusic::Start() {
  MVL_SFXController* sound = MVL_SFXController::Instance();
  if (!sound) return;
  const engine::AudioSource* music = sound->BGAudioSource.Get();
  if (music && music->IsPlayingClip() && music->Clip() == sound->GamePlayMusic) return;
  sound->StopMusicLoop();
  sound->PlayMusicLoop(MVL_SFXController::SoundType::GamePlayMusic);
}
