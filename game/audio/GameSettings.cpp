/*
 * Ties two sliders to the live volumes and the progress record. Moving a slider runs its setter,
 * which changes both; loading goes the other way, from the record through the sliders, and so runs
 * the setters too.
 */
#include "game/audio/GameSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Slider.h"
#include "game/audio/MVL_SFXController.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"

void GameSettings::Awake() {
  if (engine::Slider* s = Sound.Get()) {
    soundToken = s->OnValueChanged().AddListener([this](float v) { SetSoundVolume(v); });
    // Remembers which slider the token belongs to: Sound is public and may point elsewhere by the
    // time OnDestroy removes the listener.
    boundSound = s;
  }
  if (engine::Slider* m = Music.Get()) {
    musicToken = m->OnValueChanged().AddListener([this](float v) { SetMusicVolume(v); });
    boundMusic = m;
  }
}

void GameSettings::OnEnable() {
  LoadSliderValues();
}

void GameSettings::OnDestroy() {
  if (engine::Slider* s = boundSound.Get()) s->OnValueChanged().RemoveListener(soundToken);
  if (engine::Slider* m = boundMusic.Get()) m->OnValueChanged().RemoveListener(musicToken);
}

void GameSettings::LoadSliderValues() {
  const SaveData* record = SaveData::Instance();
  // Without a record the sliders keep their present positions.
  if (!record) return;
  // Copies: setting a slider calls back into the record.
  const float master = record->GameVolume;
  const float music = record->MusicVolume;
  if (engine::Slider* s = Sound.Get()) s->Value(master);
  if (engine::Slider* m = Music.Get()) m->Value(music);
}

void GameSettings::SetSoundVolume(float vol) {
  engine::AudioListener::Volume(vol);
  // The live volume changes even when there is no record to keep it in.
  if (SaveData* record = SaveData::Instance()) record->GameVolume = vol;
}

void GameSettings::SetMusicVolume(float vol) {
  if (MVL_SFXController* controller = MVL_SFXController::Instance())
    controller->SetMusicVolume(vol);
  if (SaveData* record = SaveData::Instance()) record->MusicVolume = vol;
}

void GameSettings::SaveSettings() {
  MVDataBase::SaveProgress();
}
