// The game's sound is lowered under an ad card and given back, to the exact values, after it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/audio/AdDucking.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/Overlay.h"
#include "tests/support/TestEngine.h"

namespace {

using packages::ads::Overlay;

// Sets up known volumes, a playing song, an AdDucking and an ad that fills. Tests bring up the
// card with ShowAd, step time past the fades and compare the mixer's values and the gain that is
// heard.
class AdDuckingTest : public testing_support::EngineTest {
 protected:
  AdDuckingTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::Application::AssetsPath(assets.Path());
    engine::MakeDirectories(assets.File("resources/AdNetworks"));
    // The delays add up to 0.6, within the one second that ShowAd steps after loading. Closing by
    // itself is off, so the card stays until a test closes it.
    const nlohmann::json network{{"initializationDelay", 0.1},
                                 {"loadLatency", 0.5},
                                 {"fillRate", 1.0},
                                 {"interstitialSeconds", 2},
                                 {"autoCloseHeadless", false}};
    engine::WriteFileAtomic(assets.File("resources/AdNetworks/AdMob.json"), network.dump());

    Mixer().SetFloat("MusicVolume", 0.8f);
    Mixer().SetFloat("SFXVolume", 0.5f);
    auto& object = engine::GameObject::Create("Sound");
    ducking = &object.AddComponent<AdDucking>();
    // Fully lowered, a volume is multiplied by 0.25, so 0.8 becomes 0.2 and 0.5 becomes 0.125.
    ducking->level = 0.25f;
    ducking->fadeSeconds = 0.25f;
    music = &object.AddComponent<engine::AudioSource>();
    music->OutputGroup("Music");
    // Looped, so that the song is still playing however long a test steps.
    music->Loop(true);
    music->Clip(engine::AudioClip::Create("song", std::vector<float>(200, 0.1f), 100));
    music->Play();
  }
  ~AdDuckingTest() override { engine::Application::AssetsPath(previousAssets); }

  static engine::AudioMixer& Mixer() { return engine::AudioSystem::Get().Mixer(); }
  static float Get(const char* name) {
    // No test sets a volume of -1, so a value that GetFloat did not fill in shows up as a
    // mismatch.
    float value = -1;
    Mixer().GetFloat(name, value);
    return value;
  }
  // Reads what reaches the listener, which the mixer's stored value alone would not prove; -1
  // means that the song is not heard.
  float HeardMusicGain() const {
    for (const engine::HeardSound& s : engine::AudioSystem::Get().Heard())
      if (s.clip == "song") return s.gain;
    return -1;
  }
  Overlay& ShowAd() {
    ad.LoadAd({});
    StepSeconds(1);
    ad.Show();
    EXPECT_NE(Overlay::Current(), nullptr);
    return *Overlay::Current();
  }

  std::string previousAssets;
  testing_support::TempFolder assets;
  packages::ads::InterstitialAd ad{"unit"};
  // The "Sound" object holds both components; these pointers only refer to them.
  AdDucking* ducking = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(AdDuckingTest, SoundFallsUnderTheCardAndComesBackExactlyAfterIt) {
  Step();
  EXPECT_FLOAT_EQ(HeardMusicGain(), 0.8f);
  Overlay& card = ShowAd();
  // One step is shorter than the 0.25 s fade, so the depth must lie strictly between 0 and 1.
  Step();
  EXPECT_GT(ducking->Depth(), 0.0f);
  EXPECT_LT(ducking->Depth(), 1.0f) << "it fades, it does not cut";
  // Twice the fade time, so the depth has reached its end.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(ducking->Depth(), 1.0f);
  EXPECT_FLOAT_EQ(Get("MusicVolume"), 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(Get("SFXVolume"), 0.5f * 0.25f);
  EXPECT_FLOAT_EQ(HeardMusicGain(), 0.8f * 0.25f) << "what is heard is lowered";
  EXPECT_TRUE(music->IsPlayingClip()) << "lowered, not stopped";

  // The card is configured for 2 seconds, so that time is stepped before Close is expected to
  // succeed.
  StepSeconds(2);
  ASSERT_TRUE(card.Close());
  Step(2);
  ASSERT_EQ(Overlay::Current(), nullptr);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(ducking->Depth(), 0.0f);
  // Compared exactly: dividing the lowered value by the fade could come back a rounding error away
  // from 0.8, so the volume from before has to be kept.
  EXPECT_EQ(Get("MusicVolume"), 0.8f) << "the exact value, not a product of fades";
  EXPECT_EQ(Get("SFXVolume"), 0.5f);
  EXPECT_FLOAT_EQ(HeardMusicGain(), 0.8f);
}

TEST_F(AdDuckingTest, AVolumeSetUnderTheCardIsTheOneGivenBack) {
  Overlay& card = ShowAd();
  StepSeconds(0.5f);
  // A volume written from outside while lowered is taken as the new full value: one step later the
  // mixer holds 0.4 * 0.25 = 0.1, and 0.4 is what returns after the card. The untouched effects
  // volume still returns to 0.5.
  Mixer().SetFloat("MusicVolume", 0.4f);  // the settings change while the card shows
  Step();
  EXPECT_FLOAT_EQ(Get("MusicVolume"), 0.4f * 0.25f);
  StepSeconds(2);
  ASSERT_TRUE(card.Close());
  StepSeconds(1);
  EXPECT_EQ(Get("MusicVolume"), 0.4f);
  EXPECT_EQ(Get("SFXVolume"), 0.5f);
}

TEST_F(AdDuckingTest, SwitchedOffUnderTheCardItGivesTheVolumesBackAtOnce) {
  ShowAd();
  StepSeconds(0.5f);
  // No step follows before the checks, so the volumes must be restored within this call.
  ducking->Enabled(false);
  EXPECT_EQ(Get("MusicVolume"), 0.8f);
  EXPECT_EQ(Get("SFXVolume"), 0.5f);
  // The card is still up, so a component that kept working while disabled would lower the volume
  // again here.
  Step(3);
  EXPECT_EQ(Get("MusicVolume"), 0.8f) << "off, it leaves the mixer alone";
}

}  // namespace
