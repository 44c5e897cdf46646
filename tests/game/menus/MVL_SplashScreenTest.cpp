/*
 * Runs the splash component in a scene built in code and checks that the next scene becomes active
 * about three seconds later. Each test calls Start, which registers and loads a scene with the
 * sound controller and one splash object, then advances engine time and reads the active scene's
 * name. The game manager and the save record are global, so the fixture resets them both before
 * and after a test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FileSystem.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/SoundControllerObject.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/menus/MVL_SplashScreen.h"
#include "tests/support/TestEngine.h"

namespace {

class SplashScreenTest : public testing_support::EngineTest {
 protected:
  SplashScreenTest() {
    GameManager::ResetForTests();
    SaveData::ResetForTests();
    engine::SceneManager::Register("SplashTestNext", [](engine::Scene&) {});
    engine::SceneManager::Register("MainMenu", [](engine::Scene&) {});
  }
  ~SplashScreenTest() override {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
  }
  void Start(const std::string& nextName = "") {
    // Captured by value, the name stays valid however long the registry keeps this builder.
    engine::SceneManager::Register("SplashTest", [nextName](engine::Scene&) {
      CreateSoundControllerObject();
      auto& splash = engine::GameObject::Create("Splash").AddComponent<MVL_SplashScreen>();
      splash.NextSceneName = nextName;
    });
    engine::SceneManager::LoadScene("SplashTest");
    Step(2);  // loaded at the end of the first frame, started in the second
  }
};

TEST_F(SplashScreenTest, LoadsTheRecordAtOnceButWaitsTheFullTime) {
  Start();
  ASSERT_NE(SaveData::Instance(), nullptr);
  EXPECT_TRUE(engine::FileExists(MVDataBase::GetSavePath()));
  // 2.95 s after Start the splash must still be up; 0.1 s more makes 3.05 s, so the switch is
  // pinned between those two points.
  StepSeconds(2.95f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SplashTest");
  StepSeconds(0.1f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  // No handler may remain on this event once the splash scene has been replaced.
  EXPECT_FALSE(GameManager::Instance()->OnGameInitialized.HasSubscribers());
}

TEST_F(SplashScreenTest, PlaysTheSplashSoundAndHandsOverToANamedScene) {
  Start("SplashTestNext");
  MVL_SFXController* sound = MVL_SFXController::Instance();
  ASSERT_NE(sound, nullptr);
  engine::AudioSource* effects = sound->SFXAudioSource.Get();
  ASSERT_NE(effects->Clip(), nullptr);
  EXPECT_EQ(effects->Clip(), sound->SplashScreen);
  EXPECT_TRUE(effects->IsPlaying());
  StepSeconds(3.1f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SplashTestNext");
  EXPECT_EQ(MVL_SFXController::Instance(), sound);  // survives the load
}

}  // namespace
