/*
 * Drives the sound controller through its music source and its effects source and checks which
 * clip plays, from where and how loud. Looping music starts through PlayMusicLoop or a cross-fade,
 * effects through PlaySingleSFX, and RunMusic asks for the gameplay loop when a run begins. The
 * Initialized flag ties the music calls together: it marks the menu loop as started and blocks a
 * second start until it is cleared. One controller lives across scenes, and the game manager knows
 * whether it is there.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/RunMusic.h"
#include "game/audio/SoundControllerObject.h"
#include "tests/game/audio/SoundFixture.h"

using Moravel::DevelopmentKit::SoundType;

namespace {

class SoundControllerTest : public SoundFixture {
 protected:
  // Gives each sound a clip with its own name, so a test can tell by name what plays. The two
  // volumes differ, 0.7 for menus and 0.4 for gameplay, to show which of them was applied.
  MVL_SFXController& Make() {
    MVL_SFXController* made = CreateSoundControllerObject();
    EXPECT_TRUE(made);
    made->SplashScreen = Clip("splash");
    made->MenusMusic = Clip("menu");
    made->GamePlayMusic = Clip("gameplay");
    made->LevelComplete = Clip("complete");
    made->LevelFailed = Clip("failed");
    made->CountDown = Clip("countdown");
    made->ButtonPress = Clip("button");
    made->VirtualItemPurchase = Clip("virtual");
    made->CurrencyItemPurchase = Clip("currency");
    made->MenusMusicVolume = 0.7f;
    made->GamePlayVolume = 0.4f;
    return *made;
  }
  static engine::AudioSource& Music(MVL_SFXController& c) { return *c.BGAudioSource; }
  static engine::AudioSource& Effects(MVL_SFXController& c) { return *c.SFXAudioSource; }
  // An empty string stands for a source without a clip.
  static std::string ClipName(engine::AudioSource& s) { return s.Clip() ? s.Clip()->Name() : ""; }
};

TEST_F(SoundControllerTest, SurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  MVL_SFXController& controller = Make();
  Step();
  controller.PlayMusicLoop(SoundType::MenusMusic);
  // Thirty frames are about half a second of the two-second clip. The later steps do not reach its
  // end, so the play position cannot wrap and look like a restart.
  Step(30);
  const float playedBefore = Music(controller).Time();

  engine::SceneManager::Register("SoundAgain", [](engine::Scene&) {
    CreateSoundControllerObject();
    // The marker shows that the new scene really loaded; without it, an unchanged controller would
    // prove nothing.
    engine::GameObject::Create("Marker");
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("SoundAgain"));
  Step(2);

  ASSERT_TRUE(engine::GameObject::Find("Marker")) << "the new scene did not load";
  EXPECT_EQ(MVL_SFXController::Instance(), &controller);
  EXPECT_EQ(engine::FindObjectsOfType<MVL_SFXController>().size(), 1u);
  EXPECT_TRUE(GameManager::Instance()->IsSFXControllerAvailable());
  EXPECT_TRUE(Music(controller).IsPlayingClip());
  EXPECT_GT(Music(controller).Time(), playedBefore) << "the music restarted";
}

TEST_F(SoundControllerTest, AvailabilityEndsWithTheController) {
  MVL_SFXController& controller = Make();
  // No frame has run yet, so the controller must report itself while it is being created.
  EXPECT_TRUE(GameManager::Instance()->IsSFXControllerAvailable());
  engine::DestroyImmediate(controller.GetGameObject());
  EXPECT_EQ(MVL_SFXController::Instance(), nullptr);
  EXPECT_FALSE(GameManager::Instance()->IsSFXControllerAvailable());
}

TEST_F(SoundControllerTest, MenuLoopStartsOnceUntilStopped) {
  MVL_SFXController& c = Make();
  Step();
  c.PlayMusicLoop(SoundType::MenusMusic);
  EXPECT_TRUE(c.Initialized);
  EXPECT_FLOAT_EQ(Music(c).Volume(), 0.7f);
  Step(30);
  const float position = Music(c).Time();
  // Changed by hand so that a repeated start would give itself away by putting the volume back to
  // 0.7.
  Music(c).Volume(0.2f);
  c.PlayMusicLoop(SoundType::MenusMusic);
  EXPECT_FLOAT_EQ(Music(c).Time(), position) << "a second start must not restart the loop";
  EXPECT_FLOAT_EQ(Music(c).Volume(), 0.2f);

  // Stopping clears the flag, and the next start then takes the full path again: position 0 and
  // volume 0.7.
  c.StopMusicLoop();
  EXPECT_FALSE(c.Initialized);
  EXPECT_FALSE(Music(c).IsPlaying());
  c.PlayMusicLoop(SoundType::MenusMusic);
  EXPECT_FLOAT_EQ(Music(c).Time(), 0.0f);
  EXPECT_FLOAT_EQ(Music(c).Volume(), 0.7f);
  EXPECT_TRUE(Music(c).IsPlayingClip());
}

TEST_F(SoundControllerTest, GamePlayMusicKeepsVolumeAndMenuState) {
  MVL_SFXController& c = Make();
  Step();
  c.PlayMusicLoop(SoundType::MenusMusic);
  c.PlayMusicLoop(SoundType::GamePlayMusic);
  EXPECT_EQ(ClipName(Music(c)), "gameplay");
  // Started this way, the gameplay loop keeps the volume it finds, so it plays at the menu's 0.7
  // and not at GamePlayVolume.
  EXPECT_FLOAT_EQ(Music(c).Volume(), 0.7f);
  EXPECT_TRUE(c.Initialized);
  // LevelComplete has an effect clip but no music, so the request leaves the current loop alone.
  c.PlayMusicLoop(SoundType::LevelComplete);
  EXPECT_EQ(ClipName(Music(c)), "gameplay");
}

struct EffectCase {
  SoundType type;
  const char* clip;
};

class SoundEffectTest : public SoundControllerTest,
                        public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundEffectTest, PlaysTheTypesClipOnTheEffectsSource) {
  MVL_SFXController& c = Make();
  // Gives the source a clip of its own beforehand, which shows what happens for types that have no
  // effect.
  Effects(c).Clip(Clip("scene clip"));
  c.PlaySingleSFX(GetParam().type);
  EXPECT_EQ(ClipName(Effects(c)), GetParam().clip);
  EXPECT_TRUE(Effects(c).IsPlayingClip());
  EXPECT_FALSE(Music(c).IsPlaying());
}

// The two music types select no effect clip. The source then plays whatever it already holds, here
// "scene clip".
INSTANTIATE_TEST_SUITE_P(Types, SoundEffectTest,
                         ::testing::Values(EffectCase{SoundType::GameSplash, "splash"},
                                           EffectCase{SoundType::LevelComplete, "complete"},
                                           EffectCase{SoundType::LevelFailed, "failed"},
                                           EffectCase{SoundType::ButtonPressed, "button"},
                                           EffectCase{SoundType::CountDown, "countdown"},
                                           EffectCase{SoundType::VirtualItemPurchased, "virtual"},
                                           EffectCase{SoundType::CurrencyItemPurchase, "currency"},
                                           EffectCase{SoundType::MenusMusic, "scene clip"},
                                           EffectCase{SoundType::GamePlayMusic, "scene clip"}));

TEST_F(SoundControllerTest, EffectReplacesThePlayingOne) {
  MVL_SFXController& c = Make();
  c.PlaySingleSFX(SoundType::LevelFailed);
  Step(10);
  c.PlaySingleSFX(SoundType::ButtonPressed);
  EXPECT_EQ(ClipName(Effects(c)), "button");
  // The new effect takes over the source's clip and is not layered on top as a one-shot, so the
  // failed sound, still within its two seconds, is cut off.
  EXPECT_EQ(Effects(c).OneShotsPlaying(), 0u);
  Step(10);
  c.PlaySingleSFX(SoundType::MenusMusic);  // replays the last effect from its start
  EXPECT_EQ(ClipName(Effects(c)), "button");
  EXPECT_FLOAT_EQ(Effects(c).Time(), 0.0f);
}

// With the default half duration of 0.5 s each pass waits two frames at 60 fps, so each half
// takes about a second; both end exactly at GamePlayVolume.
TEST_F(SoundControllerTest, CrossFadeSwitchesTheClipBetweenTwoRealTimeHalves) {
  MVL_SFXController& c = Make();
  Step();
  c.PlayMusicLoop(SoundType::MenusMusic);
  engine::Time::TimeScale(0);  // the fade runs on real time
  c.CrossFadeMusicLoop(SoundType::GamePlayMusic);
  // Cleared as the fade is requested, before a frame has passed, so the menu loop can be started
  // again later.
  EXPECT_FALSE(c.Initialized);

  int frames = 0;
  float lastOutVolume = -1;
  // The volume is read before each step, so the last value kept is the one just before the switch.
  // The limit of 200 frames ends the loop if the clip never changes.
  while (ClipName(Music(c)) != "gameplay" && frames < 200) {
    lastOutVolume = Music(c).Volume();
    EXPECT_GE(lastOutVolume, 0.4f - 1e-6f);
    Step();
    ++frames;
  }
  // One second at 60 frames per second, with four frames of slack for the waits between passes.
  EXPECT_NEAR(frames, 60, 4);
  EXPECT_FLOAT_EQ(lastOutVolume, 0.4f) << "the out half ends at GamePlayVolume";
  EXPECT_TRUE(Music(c).IsPlayingClip());
  EXPECT_LT(Music(c).Volume(), 0.1f) << "the in half starts from silence";
  // Ten frames more than the second half needs, so the volume has arrived at 0.4.
  Step(70);
  EXPECT_FLOAT_EQ(Music(c).Volume(), 0.4f);
  engine::Time::TimeScale(1);
}

TEST_F(SoundControllerTest, CrossFadeToATypeWithoutMusicLeavesNoClip) {
  MVL_SFXController& c = Make();
  Step();
  c.PlayMusicLoop(SoundType::MenusMusic);
  c.CrossFadeMusicLoop(SoundType::GameSplash);
  // Unlike a fade to gameplay music, this one leaves the flag set.
  EXPECT_TRUE(c.Initialized);
  // Longer than both halves together, which take about two seconds.
  StepSeconds(3);
  EXPECT_EQ(Music(c).Clip(), nullptr);
  EXPECT_FLOAT_EQ(Music(c).Volume(), 0.4f);
}

TEST_F(SoundControllerTest, InitializationPushesStoredVolumesToTheMixerOnce) {
  SaveData record;
  record.MusicVolume = 0.25f;
  record.SFXVolume = 0.5f;
  // The record has to be in place before the controller is made, because its volumes are read
  // during initialization.
  SaveData::Instance(record);
  Make();
  Step();
  float music = 0, sfx = 0;
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat("MusicVolume", music));
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat("SFXVolume", sfx));
  EXPECT_FLOAT_EQ(music, 0.25f);
  EXPECT_FLOAT_EQ(sfx, 0.5f);

  // Later raises by other scene controllers no longer reach it.
  SaveData::Instance()->MusicVolume = 0.9f;
  // The game is initialized again with 0.9 in the record, but the controller has already reacted
  // once and the mixer keeps 0.25.
  GameManager::Instance()->InitializeGame();
  engine::AudioMixer::Main().GetFloat("MusicVolume", music);
  EXPECT_FLOAT_EQ(music, 0.25f);
}

// The run's music starts with its scene whichever way the scene was reached.
TEST_F(SoundControllerTest, RunMusicStartsTheGameplayLoopOrLetsItRunOn) {
  MVL_SFXController& c = Make();
  Step();
  c.PlayMusicLoop(SoundType::MenusMusic);
  engine::GameObject::Create("Run").AddComponent<RunMusic>();
  Step();
  EXPECT_EQ(ClipName(Music(c)), "gameplay");
  EXPECT_TRUE(Music(c).IsPlayingClip());
  // RunMusic clears the flag, whereas a direct PlayMusicLoop for gameplay music keeps it set.
  EXPECT_FALSE(c.Initialized) << "the menu loop starts again when the menu is back";
  Step(30);
  const float position = Music(c).Time();

  // A second run finds the gameplay clip already playing and must leave its position alone.
  engine::GameObject::Create("NextRun").AddComponent<RunMusic>();
  Step();
  EXPECT_GT(Music(c).Time(), position) << "the loop already playing was restarted";
}

TEST_F(SoundControllerTest, RunMusicWithoutAControllerDoesNothing) {
  engine::GameObject::Create("Run").AddComponent<RunMusic>();
  Step(2);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
