#pragma once
// The settings panel: a Sound slider for the master volume and a Music slider for the music
// volume. The sliders are set on the object before it wakes; waking attaches SetSoundVolume
// and SetMusicVolume to their value changes, and every enable loads them from the progress
// record. Changes reach the live volumes and the record at once and the save file only through
// SaveSettings.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
}

class GameSettings : public engine::Behaviour {
 public:
  void LoadSliderValues();
  void SetSoundVolume(float vol);
  void SetMusicVolume(float vol);
  void SaveSettings();

  engine::Ref<engine::Slider> Sound;
  engine::Ref<engine::Slider> Music;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::EventToken soundToken = 0;
  engine::EventToken musicToken = 0;
  engine::Ref<engine::Slider> boundSound;
  engine::Ref<engine::Slider> boundMusic;
};
