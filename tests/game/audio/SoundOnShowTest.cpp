// Cues sound as the objects they watch turn visible: the race countdown's 3, 2, 1 and GO.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/SoundOnShow.h"
#include "tests/support/TestEngine.h"

namespace {

// One hundred samples at 100 per second make a clip of one second.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  return engine::AudioClip::Create(name, std::vector<float>(100, 0.1f), 100);
}

class SoundOnShowTest : public testing_support::EngineTest {
 protected:
  // The source does not play on its own, and both watched objects start hidden, so a sound in
  // these tests comes from a cue. Each clip is named after its object: "Three" plays "onThree".
  SoundOnShowTest() {
    auto& object = engine::GameObject::Create("Cues");
    source = &object.AddComponent<engine::AudioSource>();
    source->PlayOnAwake(false);
    cues = &object.AddComponent<SoundOnShow>();
    cues->source = source;
    for (const char* name : {"Three", "Go"}) {
      engine::GameObject& shown = engine::GameObject::Create(name);
      shown.SetActive(false);
      cues->cues.push_back({&shown, Clip(std::string("on") + name)});
    }
  }
  engine::GameObject& Shown(std::size_t i) { return *cues->cues[i].shown; }
  // Gathers the names from the audio system and not from the source, which shows that the sound
  // really got through.
  std::vector<std::string> Heard() const {
    std::vector<std::string> names;
    for (const engine::HeardSound& s : engine::AudioSystem::Get().Heard())
      names.emplace_back(s.clip);
    return names;
  }

  engine::AudioSource* source = nullptr;
  SoundOnShow* cues = nullptr;
};

TEST_F(SoundOnShowTest, EachShowPlaysItsClipOnce) {
  Step(3);
  EXPECT_EQ(source->OneShotsStarted(), 0);

  Shown(0).SetActive(true);
  Step();
  EXPECT_EQ(Heard(), std::vector<std::string>{"onThree"});
  Step(10);
  EXPECT_EQ(source->OneShotsStarted(), 1) << "an object that stays visible is announced once";

  // One object hides and the other appears within the same frame; hiding makes no sound, so the
  // count rises by one.
  Shown(0).SetActive(false);
  Shown(1).SetActive(true);
  Step();
  EXPECT_EQ(source->OneShotsStarted(), 2);
  EXPECT_EQ(source->OneShots().back().clip->Name(), "onGo");

  Shown(1).SetActive(false);
  // A frame passes while the object is hidden, so the cue notices that it went away before it
  // returns.
  Step();
  Shown(1).SetActive(true);
  Step();
  EXPECT_EQ(source->OneShotsStarted(), 3) << "shown again, heard again";
}

TEST_F(SoundOnShowTest, WhatIsVisibleAtTheStartOrGoneStaysQuiet) {
  // Shown before the first frame, so the cue takes it as the starting state and not as a change.
  Shown(0).SetActive(true);
  // The cue still holds a pointer to this object, and the frames that follow must skip it without
  // a sound or a warning.
  engine::DestroyImmediate(Shown(1));
  Step(5);
  EXPECT_EQ(source->OneShotsStarted(), 0);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
