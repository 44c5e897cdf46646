/*
 * Checks how the settings panel ties two sliders to the saved record, the audio listener and the
 * mixer. Turning the panel on loads the stored volumes into the sliders, and moving a slider
 * writes to the record at once, but the file changes when SaveSettings is called. The music volume
 * reaches the mixer through the sound controller, so tests that look for it there create one and
 * step a frame first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "game/audio/GameSettings.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/SoundControllerObject.h"
#include "game/core/MVDataBase.h"
#include "tests/game/audio/SoundFixture.h"

namespace {

class GameSettingsTest : public SoundFixture {
 protected:
  // The settings panel as a scene lays it out: sliders set before the panel wakes.
  GameSettings& Panel() {
    auto& panel = engine::GameObject::Create("SettingsPanel");
    panel.SetActive(false);
    auto& settings = panel.AddComponent<GameSettings>();
    settings.Sound = &engine::GameObject::Create("Sound", &panel).AddComponent<engine::Slider>();
    settings.Music = &engine::GameObject::Create("Music", &panel).AddComponent<engine::Slider>();
    panel.SetActive(true);
    return settings;
  }
  static float Parameter(const char* name) {
    // Starts at -1, which no test expects as a volume, so a parameter that was not found fails the
    // comparison.
    float value = -1;
    engine::AudioMixer::Main().GetFloat(name, value);
    return value;
  }
};

TEST_F(GameSettingsTest, OpeningThePanelShowsTheStoredVolumes) {
  GameManager::Instance()->InitializeGame();
  SaveData::Instance()->GameVolume = 0.3f;
  SaveData::Instance()->MusicVolume = 0.6f;
  GameSettings& settings = Panel();
  EXPECT_FLOAT_EQ(settings.Sound->Value(), 0.3f);
  EXPECT_FLOAT_EQ(settings.Music->Value(), 0.6f);

  // Reopened after the record changed elsewhere: reloaded.
  SaveData::Instance()->GameVolume = 0.8f;
  // The sliders are loaded when the panel is enabled, so it has to go off and on again to pick up
  // the new 0.8.
  settings.GetGameObject().SetActive(false);
  settings.GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(settings.Sound->Value(), 0.8f);
}

TEST_F(GameSettingsTest, SlidersChangeListenerMixerAndRecord) {
  CreateSoundControllerObject();
  Step();
  GameSettings& settings = Panel();
  settings.Sound->Value(0.5f);
  settings.Music->Value(0.2f);
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.5f);
  EXPECT_FLOAT_EQ(SaveData::Instance()->GameVolume, 0.5f);
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.2f);
  EXPECT_FLOAT_EQ(SaveData::Instance()->MusicVolume, 0.2f);
  // Neither slider touches the effects volume, which keeps its default.
  EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 1.0f);
}

TEST_F(GameSettingsTest, MusicSliderWithoutControllerStillStoresTheValue) {
  GameManager::Instance()->InitializeGame();
  GameSettings& settings = Panel();
  settings.Music->Value(0.35f);
  EXPECT_FLOAT_EQ(SaveData::Instance()->MusicVolume, 0.35f);
  // Without a controller nothing carries the value to the mixer, so it stays at 1 while the record
  // holds 0.35.
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 1.0f);
}

TEST_F(GameSettingsTest, SavedVolumesComeBackAfterARestart) {
  MVL_SFXController* controller = CreateSoundControllerObject();
  Step();
  GameSettings& settings = Panel();
  settings.Sound->Value(0.4f);
  settings.Music->Value(0.15f);
  // The panel has no slider for effects, so this value goes straight into the record and is saved
  // along with the other two.
  SaveData::Instance()->SFXVolume = 0.65f;
  settings.SaveSettings();

  // A restart: the process state goes, the save file stays.
  engine::DestroyImmediate(controller->GetGameObject());
  engine::DestroyImmediate(settings.GetGameObject());
  // Clearing the mixer and listener as well means that the volumes found after the restart were
  // read from the file and are not leftovers.
  engine::AudioMixer::Main().ClearFloat("MusicVolume");
  engine::AudioMixer::Main().ClearFloat("SFXVolume");
  engine::AudioListener::Volume(1);
  SaveData::ResetForTests();
  GameManager::ResetForTests();

  CreateSoundControllerObject();
  Step();
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.15f);
  EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 0.65f);
  EXPECT_FLOAT_EQ(SaveData::Instance()->GameVolume, 0.4f);
  GameSettings& reopened = Panel();
  EXPECT_FLOAT_EQ(reopened.Sound->Value(), 0.4f);
  EXPECT_FLOAT_EQ(reopened.Music->Value(), 0.15f);
}

TEST_F(GameSettingsTest, UnsavedChangesDoNotReachTheFile) {
  GameManager::Instance()->InitializeGame();
  GameSettings& settings = Panel();
  settings.Music->Value(0.1f);
  // Dropping the record without SaveSettings loses the 0.1, and the next InitializeGame comes up
  // with the default of 1.
  SaveData::ResetForTests();
  GameManager::ResetForTests();
  GameManager::Instance()->InitializeGame();
  EXPECT_FLOAT_EQ(SaveData::Instance()->MusicVolume, 1.0f);
}

}  // namespace
