// The level race's display in the scene the game builds: the lap clock and the track's best
// lap, kept in the bests file, and the flash of a lost health point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endless/Autopilot.h"
#include "game/levels/CarHealth.h"
#include "game/levels/LapTimer.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

class RaceHudTest : public scene_testing::SceneTest {
 protected:
  RaceHudTest() { Autopilot::Enabled(true); }
  ~RaceHudTest() override { Autopilot::Enabled(false); }

  std::string TextOf(const std::string& name) const {
    const engine::GameObject* o = engine::GameObject::Find(name);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
  // Drives on until the first lap is done (the autopilot laps the first level in well under a
  // minute).
  const LapTimer& FirstLap() {
    const LapTimer& clock = Find<LapTimer>();
    for (int second = 0; second < 120 && !clock.LastLap(); ++second) StepSeconds(1);
    return clock;
  }
};

TEST_F(RaceHudTest, TheLapClockRunsFromGoAndTheFirstLapBecomesTheTracksBest) {
  Load("GamePlay");
  const LapTimer& clock = Find<LapTimer>();
  EXPECT_EQ(TextOf("lapTimeText"), "0:00.0");
  EXPECT_EQ(TextOf("bestLapText"), "-");
  StepSeconds(12);
  EXPECT_GT(clock.CurrentLap(), 0);
  EXPECT_EQ(TextOf("lapTimeText"), LapTimer::LapClock(clock.CurrentLap()));

  FirstLap();
  ASSERT_TRUE(clock.LastLap().has_value());
  const float lap = *clock.LastLap();
  EXPECT_GT(lap, 5);
  Step(1);
  EXPECT_EQ(TextOf("bestLapText"), LapTimer::LapClock(lap));
  EXPECT_LT(clock.CurrentLap(), lap);
  const auto bests =
      nlohmann::json::parse(engine::ReadFile(data.File("Bests.json")).value_or("null"));
  EXPECT_FLOAT_EQ(bests["bestLaps"]["1"].get<float>(), lap);

  // The next race on the track starts with that best on the screen.
  Load("GamePlay");
  EXPECT_EQ(TextOf("bestLapText"), LapTimer::LapClock(lap));
}

TEST_F(RaceHudTest, LapClockReadsMinutesSecondsAndTenths) {
  EXPECT_EQ(LapTimer::LapClock(0), "0:00.0");
  EXPECT_EQ(LapTimer::LapClock(9.96f), "0:09.9");
  EXPECT_EQ(LapTimer::LapClock(65.3f), "1:05.3");
  EXPECT_EQ(LapTimer::LapClock(600), "10:00.0");
  EXPECT_EQ(LapTimer::LapClock(-1), "0:00.0");
}

TEST_F(RaceHudTest, LosingHealthFlashesTheWindowAndShakesTheHealthReadout) {
  Load("GamePlay");
  const engine::GameObject& health = *engine::GameObject::Find("HealthText");
  const engine::Vec2 home = health.GetComponent<engine::RectTransform>()->AnchoredPosition();
  const engine::GameObject& flash =
      *engine::GameObject::Find("GamePlayCanvas")->FindChild("Hud/HitFlash");
  EXPECT_FALSE(flash.ActiveSelf());
  CarHealth::Instance()->MyHealth(2);
  Step(3);
  EXPECT_TRUE(flash.ActiveSelf());
  EXPECT_NE(health.GetComponent<engine::RectTransform>()->AnchoredPosition(), home);
  StepSeconds(0.5f);
  EXPECT_FALSE(flash.ActiveSelf());
  EXPECT_EQ(health.GetComponent<engine::RectTransform>()->AnchoredPosition(), home);
}

}  // namespace
