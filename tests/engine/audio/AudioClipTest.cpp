/*
 * Checks clips whose samples are made on demand by a callback. The fixture's counter shows when
 * the callback runs: reading the samples triggers it once, while asking for the name, rate or
 * length, or playing on the null backend, does not. A clip built straight from samples is the
 * contrast.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// At this rate half a second is 500 samples, the count the tests expect.
constexpr int kRate = 1000;

class DeferredClipTest : public testing_support::EngineTest {
 protected:
  // Half a second of a steady level (made with `given` samples); counts how often it is made.
  std::shared_ptr<AudioClip> Counted(const char* name, std::size_t given = kRate / 2) {
    return AudioClip::CreateDeferred(name, kRate, kRate / 2, [this, given] {
      ++made;
      return std::vector<float>(given, 0.25f);
    });
  }
  AudioSource& Source(std::shared_ptr<AudioClip> clip) {
    GameObject& o = GameObject::Create("Speaker");
    auto& s = o.AddComponent<AudioSource>();
    // Keeps playback in the test's hands: the source starts only on Play.
    s.PlayOnAwake(false);
    s.Clip(std::move(clip));
    return s;
  }
  int made = 0;
};

TEST_F(DeferredClipTest, SamplesAreMadeOnceWhenFirstAskedFor) {
  auto clip = Counted("tone");
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_EQ(clip->SampleRate(), kRate);
  EXPECT_EQ(clip->SampleCount(), 500u);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_FALSE(clip->IsMade());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip->Samples(), std::vector<float>(500, 0.25f));
  EXPECT_TRUE(clip->IsMade());
  // The second read gets the stored samples, so the counter stays at 1.
  EXPECT_EQ(clip->Samples().size(), 500u);
  EXPECT_EQ(made, 1);
}

TEST_F(DeferredClipTest, PlayingOnTheNullBackendNeverMakesTheSamples) {
  auto clip = Counted("menu loop");
  AudioSource& s = Source(clip);
  s.Play();
  Step(20);
  EXPECT_TRUE(s.IsPlaying());
  Step(20);  // 40 frames: past its half second, so it played out at its length
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(made, 0);
}

// The declared length wins over what the callback returns. With 499 samples the last one is filled
// with silence, with 501 or 2000 the surplus is cut, and with none the whole clip is silent.
TEST_F(DeferredClipTest, WhatTheMakerGivesIsFittedToTheLength) {
  for (std::size_t given :
       {std::size_t{0}, std::size_t{499}, std::size_t{501}, std::size_t{2000}}) {
    auto clip = Counted("fitted", given);
    ASSERT_EQ(clip->Samples().size(), 500u) << given;
    EXPECT_EQ(clip->Samples().back(), given >= 500 ? 0.25f : 0.0f) << given;
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f) << given;
  }
}

TEST(AudioClip, AClipMadeFromSamplesIsMadeAtOnce) {
  auto clip = AudioClip::Create("click", std::vector<float>(10, 0.5f), 0);
  EXPECT_TRUE(clip->IsMade());
  EXPECT_EQ(clip->SampleRate(), 44100);  // a rate of 0 is taken as 44100 Hz
  EXPECT_EQ(clip->SampleCount(), 10u);
}

}  // namespace
