// What is heard through OpenAL, rendered on demand by a loopback device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALBackend.h"
#include "tests/support/TestEngine.h"

namespace {

// The device and the tone share this rate, so rendered frames and clip samples measure the same
// time: 4410 frames are 0.1 s.
constexpr int kRate = 44100;

// Half a second of a 441 Hz sine at half of full scale. One period is 44100 / 441 = 100 samples,
// so the 22050 samples hold 220.5 periods and a looping voice wraps at a zero crossing.
std::shared_ptr<engine::AudioClip> Tone() {
  std::vector<float> samples(kRate / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 441.0 * double(i) / kRate));
  return engine::AudioClip::Create("tone", std::move(samples), kRate);
}

// Root mean square of the next frames, after letting gain changes settle.
float Level(engine::OpenALBackend& backend, int frames = 4410) {
  backend.Render(1024);
  const std::vector<float> out = backend.Render(frames);
  double sum = 0;
  for (float s : out) sum += double(s) * s;
  // Divides by the values returned rather than by frames, so the mean holds whatever number of
  // samples a frame carries.
  return float(std::sqrt(sum / double(out.size())));
}

class OpenALBackendTest : public testing_support::EngineTest {
 protected:
  // A skip here also keeps the test body from running, so the tests use backend without a null
  // check.
  void SetUp() override {
    std::string why;
    backend = engine::OpenALBackend::OpenLoopback(kRate, &why);
    if (!backend) GTEST_SKIP() << "no loopback rendering: " << why;
  }

  // Loops the half-second clip so that a test may render for longer than that without the tone
  // running out.
  engine::VoiceId PlayTone(float gain) {
    const engine::VoiceId voice = backend->CreateVoice();
    backend->SetClip(voice, Tone());
    backend->SetLoop(voice, true);
    backend->SetGain(voice, gain);
    backend->Play(voice, 0);
    return voice;
  }

  std::unique_ptr<engine::OpenALBackend> backend;
};

TEST_F(OpenALBackendTest, SilentWithoutVoices) {
  EXPECT_FLOAT_EQ(Level(*backend), 0.0f);
}

// The two gains multiply: 0.5 on the source and 0.5 on the listener leave 0.25 of the full level.
struct GainCase {
  float sourceGain;
  float listenerGain;
  float heard;  // fraction of the full-gain level
};

// A fixture of its own, so only the gain test repeats for each case and the other tests run once.
class OpenALGainTest : public OpenALBackendTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(OpenALGainTest, LevelFollowsSourceAndListenerGain) {
  const engine::VoiceId voice = PlayTone(1);
  const float full = Level(*backend);
  // With a silent device, full and the tolerance would both be 0 and the comparison below would
  // pass for every case.
  ASSERT_GT(full, 0.1f) << "the tone is not heard at all";

  backend->SetGain(voice, GetParam().sourceGain);
  backend->SetListenerGain(GetParam().listenerGain);
  EXPECT_NEAR(Level(*backend), full * GetParam().heard, 0.01f * full);
}

INSTANTIATE_TEST_SUITE_P(Gains, OpenALGainTest,
                         ::testing::Values(GainCase{1, 1, 1}, GainCase{0.5f, 1, 0.5f},
                                           GainCase{1, 0.25f, 0.25f}, GainCase{0.5f, 0.5f, 0.25f},
                                           GainCase{0, 1, 0}, GainCase{1, 0, 0}));

// Pausing gives exact silence, while the resumed level may differ by 1 percent from the one
// before.
TEST_F(OpenALBackendTest, ListenerPauseSilencesAndResumes) {
  PlayTone(1);
  const float playing = Level(*backend);
  backend->SetListenerPaused(true);
  EXPECT_FLOAT_EQ(Level(*backend), 0.0f);
  backend->SetListenerPaused(false);
  EXPECT_NEAR(Level(*backend), playing, 0.01f * playing);
}

TEST_F(OpenALBackendTest, AVoiceThatIgnoresTheListenerPauseIsStillHeard) {
  const engine::VoiceId ending = backend->CreateVoice();
  backend->SetIgnoresListenerPause(ending, true);
  backend->SetClip(ending, Tone());
  backend->SetLoop(ending, true);
  backend->Play(ending, 0);
  // Measured before the second tone starts, as the level to expect once the pause has silenced
  // that tone.
  const float alone = Level(*backend);
  ASSERT_GT(alone, 0.1f);
  PlayTone(1);
  backend->SetListenerPaused(true);
  EXPECT_NEAR(Level(*backend), alone, 0.01f * alone) << "only the ending voice is heard";
  // The flag also acts on a voice that is already playing: clearing it during the pause silences
  // the voice.
  backend->SetIgnoresListenerPause(ending, false);
  EXPECT_FLOAT_EQ(Level(*backend), 0.0f);
  backend->SetListenerPaused(false);
  EXPECT_GT(Level(*backend), 0.1f);
}

// A window out of focus holds the whole output, the voices that ignore the listener's pause
// too, and gives the game back exactly the pause it had set.
TEST_F(OpenALBackendTest, OutputHoldSilencesEveryVoiceAndKeepsTheListenersPause) {
  const engine::VoiceId ending = backend->CreateVoice();
  backend->SetIgnoresListenerPause(ending, true);
  backend->SetClip(ending, Tone());
  backend->SetLoop(ending, true);
  backend->Play(ending, 0);
  const float alone = Level(*backend);
  ASSERT_GT(alone, 0.1f);
  backend->SetListenerPaused(true);
  PlayTone(1);  // held by the listener's pause

  backend->HoldOutput(true);
  EXPECT_TRUE(backend->OutputHeld());
  EXPECT_FLOAT_EQ(Level(*backend), 0.0f);
  backend->SetListenerPaused(false);  // the game's own pause ends while the window is away
  // Started while the listener is not paused, so the hold alone keeps it silent.
  const engine::VoiceId late = PlayTone(1);
  EXPECT_FLOAT_EQ(Level(*backend), 0.0f) << "a voice started during the hold waits";
  backend->SetListenerPaused(true);

  // On release the pause set during the hold applies: both PlayTone voices stay silent and only
  // the voice that ignores the pause is heard, hence the level measured alone.
  backend->HoldOutput(false);
  EXPECT_NEAR(Level(*backend), alone, 0.01f * alone) << "the game's pause still holds the rest";
  backend->SetListenerPaused(false);
  // With these two stopped, the only voice left is the tone started under the pause, so any sound
  // below must come from it.
  backend->Stop(late);
  backend->Stop(ending);
  EXPECT_GT(Level(*backend), 0.1f) << "the voice the game's pause held plays again";
}

TEST_F(OpenALBackendTest, LimiterKeepsALoudMixUnderFullScale) {
  if (!backend->LimiterOn()) GTEST_SKIP() << "the driver has no output limiter";
  for (int i = 0; i < 4; ++i) PlayTone(1);  // four in phase: twice full scale unlimited
  // Drops the first 0.1 s, so the peak is taken from the settled mix.
  backend->Render(4410);
  const std::vector<float> out = backend->Render(44100);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  // Without this lower bound, a silent output would pass the limit check.
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 1.0f);
}

TEST_F(OpenALBackendTest, OneShotEndsByItself) {
  const engine::VoiceId voice = backend->CreateVoice();
  backend->SetClip(voice, Tone());
  backend->Play(voice, 0.4f);  // 0.1 s left of the clip
  // Level renders 1024 + 1000 = 2024 frames, which stays inside the 4410 that remain of the clip.
  // The default of 4410 measured frames would run past its end.
  EXPECT_GT(Level(*backend, 1000), 0.1f);
  backend->Render(4410);  // past the end
  EXPECT_FLOAT_EQ(Level(*backend), 0.0f);
}

// The audio system drives the backend: a source's volume, its mixer group and the listener's
// volume all reach what is heard.
TEST_F(OpenALBackendTest, AudioSystemGainsReachTheDevice) {
  auto owned = std::move(backend);
  // The backend's ownership passes to the audio system, but the object itself does not move, so
  // this reference can still render it.
  engine::OpenALBackend& device = *owned;
  engine::AudioSystem::Get().SetBackend(std::move(owned));

  auto& object = engine::GameObject::Create("Speaker");
  auto& source = object.AddComponent<engine::AudioSource>();
  source.PlayOnAwake(false);
  source.Clip(Tone());
  source.Loop(true);
  source.OutputGroup("Music");
  source.Play();
  // Level renders the device without stepping the engine, so a frame is run between each change
  // and its measurement.
  Step();
  const float full = Level(device);
  ASSERT_GT(full, 0.1f);

  source.Volume(0.5f);
  engine::AudioSystem::Get().Mixer().SetFloat("MusicVolume", 0.5f);
  engine::AudioSystem::Get().ListenerVolume(0.5f);
  Step();
  // Three halves multiply: source 0.5, mixer group 0.5 and listener 0.5 give 0.125 of the full
  // level. The mixer value acts as a plain factor here.
  EXPECT_NEAR(Level(device), full * 0.125f, 0.01f * full);
}

}  // namespace
