/*
 * Checks the consent screen shown before the game. Each Start reloads the stored preferences and
 * loads a scene that builds the screen afresh, which stands for launching the game again. Without
 * a stored acceptance the panel stays up; with one, a picture and a filling bar cover a wait of
 * about two seconds before the next scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/menus/ConsentManager.h"
#include "tests/support/TestEngine.h"

namespace {

class ConsentManagerTest : public testing_support::EngineTest {
 protected:
  ConsentManagerTest() {
    engine::SceneManager::Register("ConsentTestNext", [](engine::Scene&) {});
    // Runs on each load of the scene and points the fixture's references at the objects just
    // built, so a test must call Start before it uses them.
    engine::SceneManager::Register("ConsentTest", [this](engine::Scene&) {
      auto& panel = engine::GameObject::Create("ConsentPanel");
      auto& picture = engine::GameObject::Create("WaitPicture");
      auto& bar = engine::GameObject::Create("LoadingBar", &picture).AddComponent<engine::Image>();
      bar.Filled(true);
      bar.FillAmount(0);
      auto& c = engine::GameObject::Create("Consent").AddComponent<ConsentManager>();
      c.NextScene = "ConsentTestNext";
      c.ConsentPanel = &panel;
      c.WaitPicture = &picture;
      c.WaitProgress = &bar;
      c.PrivacyUrl = "https://example.com/privacy";
      consent = &c;
      this->panel = &panel;
      this->picture = &picture;
      this->bar = &bar;
    });
  }
  // One start of the game at the consent screen.
  void Start() {
    // Drops what is held in memory, so a second start sees just what was really stored.
    engine::Prefs::Reload();
    engine::SceneManager::LoadScene("ConsentTest");
    Step(1);
  }
  std::string Scene() const { return engine::SceneManager::ActiveSceneName(); }

  engine::Ref<ConsentManager> consent;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> picture;
  engine::Ref<engine::Image> bar;
};

TEST_F(ConsentManagerTest, FirstRunAsksAndKeepsAskingUntilAccepted) {
  Start();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FALSE(picture->ActiveSelf());
  EXPECT_TRUE(engine::Prefs::HasKey("Consent"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::Prefs::GetInt("Consent", -1), 0);
  EXPECT_EQ(engine::Application::SleepTimeout(), -1);
  StepSeconds(5);
  EXPECT_EQ(Scene(), "ConsentTest");
  Start();  // left without accepting: asked again
  EXPECT_TRUE(panel->ActiveSelf());
  StepSeconds(5);
  EXPECT_EQ(Scene(), "ConsentTest");
}

TEST_F(ConsentManagerTest, AcceptingStoresItAndMovesOnAfterTheWait) {
  Start();
  consent->AcceptPrivacyBtn();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(engine::Prefs::GetInt("Consent"), 1);
  // The checks at 1.9 s and 2.1 s enclose the two-second wait from both sides.
  StepSeconds(1.9f);
  EXPECT_EQ(Scene(), "ConsentTest");
  StepSeconds(0.2f);
  EXPECT_EQ(Scene(), "ConsentTestNext");
}

TEST_F(ConsentManagerTest, LaterStartsPassWithoutThePanel) {
  engine::Prefs::SetInt("Consent", 1);
  // The second pass shows that going through the screen leaves the stored acceptance in place.
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_FALSE(panel->ActiveSelf());
    // The brand's picture and a filling bar instead of a blank screen.
    EXPECT_TRUE(picture->ActiveSelf());
    StepSeconds(1);
    // One second of two, so half full; at 1.9 s it should stand near 0.95.
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f);
    StepSeconds(0.9f);
    EXPECT_EQ(Scene(), "ConsentTest");
    EXPECT_GT(bar->FillAmount(), 0.9f);
    StepSeconds(0.2f);
    EXPECT_EQ(Scene(), "ConsentTestNext");
  }
}

TEST_F(ConsentManagerTest, PolicyButtonOpensTheAddressAndKeepsThePanel) {
  Start();
  // The list may hold addresses opened earlier, so the test compares with its size now.
  const auto before = engine::Application::OpenedURLs().size();
  consent->OpenPolicyBtn();
  const auto& opened = engine::Application::OpenedURLs();
  ASSERT_EQ(opened.size(), before + 1);
  EXPECT_EQ(opened.back(), "https://example.com/privacy");
  EXPECT_TRUE(panel->ActiveSelf());
  // Longer than the wait after accepting, so reading the policy evidently did not count as
  // acceptance.
  StepSeconds(3);
  EXPECT_EQ(Scene(), "ConsentTest");
}

}  // namespace
