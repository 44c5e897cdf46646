/*
 * Checks how sources, one-shots, the mixer and the listener become voices and heard sound. Each
 * test sets up sources, advances whole frames with Step and compares up to three views: the
 * source's own clock, the voice held by the null backend and what AudioSystem counts as heard.
 * Sixty frames make a second, so the expected times are frame counts divided by 60.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/internal/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/platform/Report.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A low rate keeps the buffers small: a 5 second tone needs 5000 samples.
constexpr int kRate = 1000;

std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
  return AudioClip::Create(
      name, std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.1f), kRate);
}

class AudioTest : public testing_support::EngineTest {
 protected:
  // The object is off while the source is set up, so a play-on-awake source finds its clip and
  // flag in place at the moment it is switched on.
  AudioSource& MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip,
                          bool playOnAwake = false) {
    GameObject& o = GameObject::Create(name);
    o.SetActive(false);
    auto& s = o.AddComponent<AudioSource>();
    s.PlayOnAwake(playOnAwake);
    s.Clip(std::move(clip));
    o.SetActive(true);
    return s;
  }
  // Casting to a reference throws std::bad_cast on another kind of backend, where a pointer cast
  // would give null.
  NullAudioBackend& Backend() {
    return dynamic_cast<NullAudioBackend&>(AudioSystem::Get().Backend());
  }
  // Looks the voice up by id on each call, so a check sees its present state, even after the
  // backend has been replaced.
  const NullAudioBackend::Voice* MainVoice(const AudioSource& s) {
    return Backend().Find(s.MainVoice().id);
  }
};

}  // namespace

TEST_F(AudioTest, NonLoopingSourceStopsWhenItsClipHasPlayedOut) {
  AudioSource& s = MakeSource("sfx", Tone("beep", 0.5f));
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  // The clip lasts 30 frames, so it still plays at 29 and the single step below ends it.
  Step(29);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Time(), 29 / 60.0f, 1e-4);
  ASSERT_TRUE(MainVoice(s));
  EXPECT_TRUE(MainVoice(s)->playing);
  Step();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Time(), 0.0f);
  // The finished voice can still be found and is merely not playing; switching the object off
  // removes it.
  EXPECT_FALSE(MainVoice(s)->playing);
}

TEST_F(AudioTest, LoopingSourceWrapsAround) {
  AudioSource& s = MakeSource("music", Tone("loop", 0.5f));
  s.Loop(true);
  s.Play();
  // 45 frames are 0.75 s: one full pass of the 0.5 s clip and 0.25 s of the next.
  Step(45);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Time(), 0.25f, 1e-3);
  EXPECT_TRUE(MainVoice(s)->loop);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeAndAtThePitch) {
  // With game time stopped only real time can move the clip: 30 frames are 0.5 s, and pitch 2
  // turns that into 1 s of the clip.
  Time::TimeScale(0);
  AudioSource& s = MakeSource("sfx", Tone("long", 10));
  s.Pitch(2);
  s.Play();
  Step(30);
  EXPECT_NEAR(s.Time(), 1.0f, 1e-3);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenSwitchedOnAndSwitchingOffStops) {
  AudioSource& s = MakeSource("bg", Tone("menu", 5), true);
  EXPECT_TRUE(s.IsPlaying());
  s.GetGameObject().SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(Backend().VoiceCount(), 0u);
  // Play on a switched-off object is refused with a log message and leaves the source stopped.
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}

TEST_F(AudioTest, OneShotsPlayOverTheMainClipWithoutCuttingIt) {
  AudioSource& s = MakeSource("sfx", Tone("engine", 2));
  auto click = Tone("click", 0.1f);
  s.Volume(0.8f);
  s.Play();
  Step(6);
  // A one-shot's gain is the source's volume times its own scale: 0.8 times 0.5 gives 0.4, and the
  // default scale gives 0.8.
  s.PlayOneShot(click, 0.5f);
  s.PlayOneShot(click);
  auto heard = AudioSystem::Get().Heard();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].clip, "engine");
  EXPECT_FALSE(heard[0].oneShot);
  EXPECT_EQ(heard[1].clip, "click");
  EXPECT_FLOAT_EQ(heard[1].gain, 0.4f);
  EXPECT_FLOAT_EQ(heard[2].gain, 0.8f);
  EXPECT_EQ(Backend().VoiceCount(), 3u);

  // Six frames are the whole 0.1 s click, so both one-shots and their voices go. The main clip is
  // 12 frames in, at 0.2 s, and the started counts keep what has ended.
  Step(6);
  EXPECT_EQ(s.OneShotsPlaying(), 0u);
  EXPECT_TRUE(s.IsPlayingClip());
  EXPECT_NEAR(s.Time(), 0.2f, 1e-3);
  EXPECT_EQ(Backend().VoiceCount(), 1u);
  EXPECT_EQ(s.OneShotsStarted(), 2);
  EXPECT_EQ(AudioSystem::Get().OneShotsStarted(), 2);

  s.PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains("PlayOneShot was called with a null AudioClip."));
  EXPECT_EQ(AudioSystem::Get().OneShotsStarted(), 2);
}

TEST_F(AudioTest, StopEndsMainClipAndOneShots) {
  AudioSource& s = MakeSource("sfx", Tone("engine", 2));
  s.Play();
  // This click lasts a second, so the silence below comes from Stop and not from the clip running
  // out.
  s.PlayOneShot(Tone("click", 1));
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(AudioSystem::Get().Heard().empty());
}

TEST_F(AudioTest, PauseHoldsPositionAndUnPauseResumes) {
  AudioSource& s = MakeSource("bg", Tone("music", 5));
  s.Play();
  Step(30);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(MainVoice(s)->paused);
  Step(30);
  EXPECT_NEAR(s.Time(), 0.5f, 1e-3);
  s.UnPause();
  // Resuming gives the voice the source's own time as its start, which keeps the two clocks
  // together.
  EXPECT_FLOAT_EQ(MainVoice(s)->startOffset, s.Time());
  Step(30);
  EXPECT_NEAR(s.Time(), 1.0f, 1e-3);
  s.Play();  // restarts
  EXPECT_EQ(s.Time(), 0.0f);
}

TEST_F(AudioTest, ListenerPauseStopsPlaybackProgress) {
  AudioSource& s = MakeSource("bg", Tone("music", 5));
  s.Play();
  Step(30);
  // Unlike a source's own Pause, the listener's pause leaves IsPlaying true. The clock stands
  // still and nothing counts as heard until it is lifted.
  AudioListener::Pause(true);
  EXPECT_TRUE(Backend().ListenerPaused());
  Step(120);
  EXPECT_NEAR(s.Time(), 0.5f, 1e-3);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_TRUE(AudioSystem::Get().Heard().empty());
  AudioListener::Pause(false);
  EXPECT_FALSE(Backend().ListenerPaused());
  Step(30);
  EXPECT_NEAR(s.Time(), 1.0f, 1e-3);
  EXPECT_EQ(AudioSystem::Get().Heard().size(), 1u);
}

TEST_F(AudioTest, ASourceThatIgnoresTheListenerPausePlaysThroughIt) {
  AudioSource& music = MakeSource("bg", Tone("music", 5));
  AudioSource& ending = MakeSource("end", nullptr);
  music.Play();
  Step(30);
  AudioListener::Pause(true);
  ending.IgnoreListenerPause(true);
  ending.PlayOneShot(Tone("failed", 2));
  Step(30);
  // Both clocks read 0.5 s for different reasons: the music stopped there, and the one-shot has
  // just run that long under the pause.
  EXPECT_NEAR(music.Time(), 0.5f, 1e-3);
  ASSERT_EQ(ending.OneShots().size(), 1u);
  EXPECT_NEAR(ending.OneShots()[0].time, 0.5f, 1e-3);
  const auto heard = AudioSystem::Get().Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "failed");
  EXPECT_FALSE(Backend().Find(music.MainVoice().id)->ignoresListenerPause);
  EXPECT_TRUE(Backend().Find(ending.OneShots()[0].id)->ignoresListenerPause);

  // Taking the exception back under the pause holds the sound where it is.
  ending.IgnoreListenerPause(false);
  EXPECT_FALSE(Backend().Find(ending.OneShots()[0].id)->ignoresListenerPause);
  const double held = ending.OneShots()[0].time;
  Step(30);
  EXPECT_EQ(ending.OneShots()[0].time, held);
  EXPECT_TRUE(AudioSystem::Get().Heard().empty());
  AudioListener::Pause(false);
  // Both now move on. The one-shot reaches 1 s of its 2 s, so it is still heard beside the music.
  Step(30);
  EXPECT_NEAR(music.Time(), 1.0f, 1e-3);
  EXPECT_EQ(AudioSystem::Get().Heard().size(), 2u);
}

TEST_F(AudioTest, TheReportListsEveryClipHeardOnceInTheOrderFirstHeard) {
  AudioSource& loud = MakeSource("loud", nullptr);
  AudioSource& mute = MakeSource("mute", nullptr);
  AudioSource& held = MakeSource("held", Tone("held", 5));
  mute.Volume(0);
  held.Play();
  held.Pause();
  struct Case {
    const char* what;
    std::function<void()> play;
    std::vector<std::string> heard;
  };
  // The cases run in order on the same sources, so each list is the total so far. A clip is listed
  // once it is audible and not when it starts: the one begun under the listener's pause appears
  // only in the next case, which lifts the pause.
  const std::vector<Case> cases = {
      {"a one-shot", [&] { loud.PlayOneShot(Tone("beep", 0.1f)); }, {"beep"}},
      {"at volume 0", [&] { mute.PlayOneShot(Tone("quiet", 1)); }, {"beep"}},
      {"a paused source", [] {}, {"beep"}},
      {"under the listener's pause",
       [&] {
         AudioListener::Pause(true);
         loud.PlayOneShot(Tone("unheard", 1));
       },
       {"beep"}},
      {"the same clip again",
       [&] {
         AudioListener::Pause(false);
         // This is a new clip object with a name already listed, so the list goes by name.
         loud.PlayOneShot(Tone("beep", 0.1f));
       },
       {"beep", "unheard"}},
      {"the master volume at 0",
       [&] {
         AudioListener::Volume(0);
         loud.PlayOneShot(Tone("late", 1));
       },
       {"beep", "unheard"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.play();
    // Three frames are 0.05 s, less than the shortest clip here, so none ends before it is
    // checked.
    Step(3);
    EXPECT_EQ(AudioSystem::Get().HeardClips(), c.heard);
  }
  const auto report = Report::Collect();
  ASSERT_TRUE(report.contains("audio"));
  EXPECT_EQ(report["audio"]["heard"], nlohmann::ordered_json({"beep", "unheard"}));
  // Some one-shots still have time left, but at master volume 0 none is reported as playing.
  EXPECT_EQ(report["audio"]["playing"], nlohmann::ordered_json::array());
  EXPECT_EQ(report["audio"]["listenerVolume"], 0.0f);
  EXPECT_EQ(report["audio"]["listenerPaused"], false);
}

TEST_F(AudioTest, MixerParametersScaleTheirGroupOnly) {
  struct Case {
    const char* group;
    float expected;
  };
  // Only Music and SFX have a volume parameter here. A source with no group, or with one the mixer
  // does not know, keeps full gain.
  const std::vector<Case> cases = {{"Music", 0.5f}, {"SFX", 0.25f}, {"", 1.0f}, {"Voice", 1.0f}};
  std::vector<AudioSource*> sources;
  for (const auto& c : cases) {
    AudioSource& s = MakeSource(c.group, Tone("tone", 5));
    s.OutputGroup(c.group);
    s.Play();
    sources.push_back(&s);
  }
  AudioMixer& mixer = AudioMixer::Main();
  float value = 0;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", 0.5f));
  EXPECT_TRUE(mixer.SetFloat("SFXVolume", 0.25f));
  EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0.1f));
  EXPECT_FALSE(mixer.GetFloat("VoiceVolume", value));
  AudioListener::Volume(0.5f);
  Step();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].group);
    // The voice's gain leaves out the listener's volume, which the backend holds separately for
    // all voices, while the heard gain includes it: Music is 0.5 on the voice and 0.25 heard.
    // Using the same index for both relies on sources being listed in the order they started.
    EXPECT_FLOAT_EQ(MainVoice(*sources[i])->gain, cases[i].expected);
    EXPECT_FLOAT_EQ(AudioSystem::Get().Heard()[i].gain, cases[i].expected * 0.5f);
  }
  EXPECT_FLOAT_EQ(Backend().ListenerGain(), 0.5f);
}

TEST_F(AudioTest, BadMixerAndListenerValuesGiveSilenceNotNoise) {
  AudioSource& s = MakeSource("music", Tone("tone", 5));
  s.OutputGroup("Music");
  s.Play();
  // The mixer stores -3 as given, and the limit to 0 applies only to the resulting gain, so the
  // stored value is not what is heard.
  AudioMixer::Main().SetFloat("MusicVolume", -3);
  Step();
  EXPECT_EQ(MainVoice(s)->gain, 0.0f);
  float stored = 0;
  AudioMixer::Main().GetFloat("MusicVolume", stored);
  EXPECT_EQ(stored, -3.0f);
  // The listener limits its volume as it is set: not-a-number becomes 0, and 4 becomes 1.
  AudioListener::Volume(std::nanf(""));
  EXPECT_EQ(AudioListener::Volume(), 0.0f);
  AudioListener::Volume(4);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioTest, NewBackendResumesPlayingSourcesWhereTheyAre) {
  AudioSource& s = MakeSource("bg", Tone("music", 5));
  s.Play();
  Step(30);
  AudioListener::Volume(0.3f);
  // Playback and volume were set before the swap, so the new backend can get them only from state
  // kept outside the old one. Its voice must start at 0.5 s and not at the beginning of the clip.
  AudioSystem::Get().SetBackend(std::make_unique<NullAudioBackend>());
  ASSERT_TRUE(MainVoice(s));
  EXPECT_TRUE(MainVoice(s)->playing);
  EXPECT_NEAR(MainVoice(s)->startOffset, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(Backend().ListenerGain(), 0.3f);
}
