// The target frame rate belongs to the scene that set it: activating another scene returns it
// to the default, and the new scene's components may set their own.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::GameObject;
using engine::SceneManager;
using engine::Time;

class SetsFrameRate : public engine::Behaviour {
 public:
  static inline int rate = 30;

 protected:
  void Start() override { Time::TargetFrameRate(rate); }
};

class TargetFrameRateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    SceneManager::Register(
        "Paced", [](engine::Scene&) { GameObject::Create("Pacer").AddComponent<SetsFrameRate>(); });
    SceneManager::Register("Plain", [](engine::Scene&) { GameObject::Create("Nothing"); });
  }
  void Load(const char* scene) {
    ASSERT_TRUE(SceneManager::LoadScene(scene));
    Step(2);
  }
};

TEST_F(TargetFrameRateTest, ASceneThatSetsNoRateRunsAtTheDefault) {
  Load("Paced");
  ASSERT_EQ(Time::TargetFrameRate(), 30);
  Load("Plain");
  EXPECT_LE(Time::TargetFrameRate(), 0);
}

TEST_F(TargetFrameRateTest, EachActivationStartsFromTheDefaultBeforeTheSceneSetsItsOwn) {
  Time::TargetFrameRate(144);
  Load("Plain");
  EXPECT_LE(Time::TargetFrameRate(), 0);
  Load("Paced");
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  // Loading the same scene again sets its rate again.
  Time::TargetFrameRate(20);
  Load("Paced");
  EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(TargetFrameRateTest, AnAsynchronousLoadKeepsTheOldRateUntilActivation) {
  Load("Paced");
  auto op = SceneManager::LoadSceneAsync("Plain");
  ASSERT_NE(op, nullptr);
  op->AllowSceneActivation(false);
  Step(20);  // built and waiting
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  op->AllowSceneActivation(true);
  Step(2);
  EXPECT_LE(Time::TargetFrameRate(), 0);
}

}  // namespace
