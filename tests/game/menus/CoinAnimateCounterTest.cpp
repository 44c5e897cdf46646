/*
 * Checks the text that counts up to an amount, one unit per frame, while a sound loops. The
 * fixture wires an inactive object, so a test can set the amount before enabling it. A count ends
 * by stopping the sound and raising OnDone once, even when there is nothing to count.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/CoinAnimateCounter.h"
#include "tests/support/TestEngine.h"

namespace {

class CoinAnimateCounterTest : public testing_support::EngineTest {
 protected:
  CoinAnimateCounterTest() {
    auto& o = engine::GameObject::Create("CoinCount");
    o.SetActive(false);
    // Leftover text, so that an empty string after enabling proves it was cleared.
    text = &o.AddComponent<engine::Text>("stale");
    source = &o.AddComponent<engine::AudioSource>();
    counter = &o.AddComponent<CoinAnimateCounter>();
    counter->txt = text;
    counter->CommonSource = source;
    counter->CountClip = engine::AudioClip::Create("count", std::vector<float>(100, 0.1f), 100);
    counter->OnDone.Subscribe([this] { ++done; });
  }
  engine::Text* text = nullptr;
  engine::AudioSource* source = nullptr;
  CoinAnimateCounter* counter = nullptr;
  int done = 0;
};

TEST_F(CoinAnimateCounterTest, CountsOneUnitPerFrameWhileTheSoundLoops) {
  counter->Amount = 3;
  counter->InitOnEnable = true;
  counter->GetGameObject().SetActive(true);
  EXPECT_EQ(text->GetText(), "");
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  StepSeconds(0.1f);  // the first pause, in real time
  std::vector<std::string> shown;
  // Six frames leave room for three units and the finish; empty and repeated texts are skipped, so
  // the list holds just the changes.
  for (int i = 0; i < 6; ++i) {
    Step(1);
    if (!text->GetText().empty() && (shown.empty() || shown.back() != text->GetText()))
      shown.push_back(text->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->Loop());
  // The source is shared, so the clip is taken off it as well as stopped.
  EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(CoinAnimateCounterTest, NothingToCountStillFinishes) {
  counter->Amount = 0;
  counter->GetGameObject().SetActive(true);
  EXPECT_EQ(text->GetText(), "");
  // InitOnEnable keeps its default here and the test starts the count itself; OnDone must still be
  // raised exactly once.
  counter->AnimateCoinCount();
  StepSeconds(0.2f);
  EXPECT_EQ(text->GetText(), "");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
