// The endless run's left-hand layout, in the scene the game builds: the pause button and the
// readouts change sides, the lane pads stay on the side they steer to, and every way to steer
// (the pads, the tap halves, a swipe, the buttons the keys and a gamepad hold) gives the lane
// switches it gives for the right hand. Switches are counted as the run's input hands them to
// the car, since a brush with traffic also moves the car's lane.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/audio/AccessSettings.h"
#include "game/endless/GameplayController.h"
#include "game/endless/InputManager.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

constexpr float kMiddle = 960;

class EndlessLeftHandTest : public scene_testing::SceneTest {
 protected:
  ~EndlessLeftHandTest() override { AccessSettings::Reload(); }

  void Run(EndlessTouch touch, bool mirrored) {
    AccessSettings::Current().endlessTouch = touch;
    AccessSettings::Current().mirrored = mirrored;
    Load("Endless");
    StepSeconds(1);
  }
  static engine::Rect Rect(const std::string& name) {
    const engine::GameObject* hud = engine::GameObject::Find("GameplayCanvas/Hud");
    const engine::GameObject* o = hud ? hud->FindChild(name) : nullptr;
    if (!o) throw std::runtime_error("the HUD has no " + name);
    return scene_testing::RectOf(*o);
  }
  static engine::Vec2 Centre(const std::string& name) {
    const engine::Rect r = Rect(name);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A finger pressed at a point of the reference space and lifted a frame later; the reference
  // rectangles' y grows upward, the window's downward.
  void Touch(engine::Vec2 from, engine::Vec2 to) {
    auto at = [](engine::Vec2 p) {
      const engine::Rect r = engine::UISystem::Get().ReferenceToScreen({p.x, p.y, 0, 0});
      return engine::Vec2{r.x, r.y};
    };
    engine::Input::SetPointer(1, at(from), true);
    Frames(1);
    engine::Input::SetPointer(1, at(to), true);
    Frames(1);
    engine::Input::SetPointer(1, at(to), false);
    Frames(30);
  }
  // Steps frames, counting the lane switches the run's input signals.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Step();
      const InputManager* input = InputManager::Instance();
      lefts += input && input->Left();
      rights += input && input->Right();
    }
  }
  int lefts = 0, rights = 0;
};

TEST_F(EndlessLeftHandTest, ThePauseButtonAndTheReadoutsChangeSides) {
  for (const bool mirrored : {false, true}) {
    Run(EndlessTouch::Buttons, mirrored);
    EXPECT_EQ(Centre("PauseGame").x < kMiddle, mirrored) << mirrored;
    for (const char* readout :
         {"CoinIcon", "totalCoinsText", "playerSpeedText", "HitsLabel", "allowedHitsText"})
      EXPECT_EQ(Centre(readout).x > kMiddle, mirrored) << readout << " " << mirrored;
    // Each lane pad stays on the side it steers to.
    EXPECT_LT(Centre("LEFT").x, kMiddle) << mirrored;
    EXPECT_GT(Centre("RIGHT").x, kMiddle) << mirrored;
    // The clock stays in the middle.
    EXPECT_NEAR(Centre("gameplayTimerText").x, kMiddle, 1) << mirrored;
  }
}

TEST_F(EndlessLeftHandTest, ThePadsTakeEachOthersMirroredPlaces) {
  Run(EndlessTouch::Buttons, false);
  const engine::Rect left = Rect("LEFT"), right = Rect("RIGHT");
  Run(EndlessTouch::Buttons, true);
  const engine::Rect mirroredLeft = Rect("LEFT");
  EXPECT_FLOAT_EQ(mirroredLeft.x, 1920 - right.x - right.width);
  EXPECT_FLOAT_EQ(mirroredLeft.width, right.width);
  EXPECT_FLOAT_EQ(Rect("RIGHT").x, 1920 - left.x - left.width);
}

// Each way of steering, for both hands: one step left, then two steps right.
struct SteerCase {
  const char* name;
  EndlessTouch touch;
  bool mirrored;
};

class EndlessLeftHandSteerTest : public EndlessLeftHandTest,
                                 public ::testing::WithParamInterface<SteerCase> {
 protected:
  void SteerBy(const std::string& way, bool left) {
    const engine::Vec2 pad = Centre(left ? "LEFT" : "RIGHT");
    if (way == "pad") {
      Touch(pad, pad);
    } else if (way == "tap") {
      // The middle of the window's half, away from every pad and button.
      const engine::Vec2 half{left ? 560.0f : 1360.0f, 540};
      Touch(half, half);
    } else if (way == "swipe") {
      Touch({960, 500}, {left ? 760.0f : 1160.0f, 500});
    } else {
      // What the window's arrow keys and a gamepad's d-pad and stick hold.
      const char* button = left ? "LEFT" : "RIGHT";
      engine::Input::SetButtonHeld(button, true);
      Frames(1);
      engine::Input::SetButtonHeld(button, false);
      Frames(30);
    }
  }
};

TEST_P(EndlessLeftHandSteerTest, EveryWayOfSteeringSwitchesOneLaneAtATime) {
  const SteerCase& c = GetParam();
  Run(c.touch, c.mirrored);
  const char* ways[] = {"pad", "button",
                        c.touch == EndlessTouch::TapHalves ? "tap"
                        : c.touch == EndlessTouch::Swipe   ? "swipe"
                                                           : "pad"};
  for (const char* way : ways) {
    lefts = rights = 0;
    SteerBy(way, true);
    EXPECT_EQ(lefts, 1) << c.name << " " << way;
    EXPECT_EQ(rights, 0) << c.name << " " << way;
    SteerBy(way, false);
    SteerBy(way, false);
    EXPECT_EQ(lefts, 1) << c.name << " " << way;
    EXPECT_EQ(rights, 2) << c.name << " " << way;
  }
  // The pause button wherever it sits takes its touch from whatever lies beneath.
  Touch(Centre("PauseGame"), Centre("PauseGame"));
  EXPECT_EQ(GameplayController::Instance()->currentGameState, GameState::PAUSED) << c.name;
}

const SteerCase kSteerCases[] = {
    {"pads", EndlessTouch::Buttons, false},  {"pads, left hand", EndlessTouch::Buttons, true},
    {"tap", EndlessTouch::TapHalves, false}, {"tap, left hand", EndlessTouch::TapHalves, true},
    {"swipe", EndlessTouch::Swipe, false},   {"swipe, left hand", EndlessTouch::Swipe, true},
};

INSTANTIATE_TEST_SUITE_P(Hands, EndlessLeftHandSteerTest, ::testing::ValuesIn(kSteerCases),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
