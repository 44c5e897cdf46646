/*
 * Holds keys and buttons down for set numbers of frames and checks in which frames InputManager
 * signals left or right. SignalRecorder shares the manager's object and notes the frame number of
 * each signal, so the tests compare lists of frames. They cover the repeat while held, the reset
 * on release and the choice between keyboard and on-screen buttons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "game/endless/InputManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Created after the input manager, so it sees the signals of the same frame.
class SignalRecorder : public Behaviour {
 public:
  void Update() override {
    if (InputManager::Instance()->Left()) lefts.push_back(frame);
    if (InputManager::Instance()->Right()) rights.push_back(frame);
    ++frame;
  }
  int frame = 0;
  std::vector<int> lefts, rights;
};

class InputManagerTest : public testing_support::EngineTest {
 protected:
  InputManagerTest() {
    GameObject& o = GameObject::Create("Input");
    input = &o.AddComponent<InputManager>();
    recorder = &o.AddComponent<SignalRecorder>();
  }
  InputManager* input;
  SignalRecorder* recorder;
};

TEST_F(InputManagerTest, HoldingRepeatsAboutEveryTenthOfASecond) {
  Input::SetKeyHeld(Key::RightArrow, true);
  // Signals are due at about 0, 0.1, 0.2 and 0.3 s. A tenth is 6 frames, but rounding in the
  // summed frame times can make it 7; even three gaps of 7 put the fourth signal on frame 21, the
  // last one.
  Step(22);  // frames at 0 .. 0.35 s
  ASSERT_EQ(recorder->rights.size(), 4u);
  EXPECT_EQ(recorder->rights[0], 0);
  for (std::size_t i = 1; i < recorder->rights.size(); ++i) {
    const int gap = recorder->rights[i] - recorder->rights[i - 1];
    EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap;
  }
  EXPECT_TRUE(recorder->lefts.empty());
}

TEST_F(InputManagerTest, TapsInConsecutiveFramesGiveOneSignalEach) {
  Input::SetKeyHeld(Key::LeftArrow, true);
  Step();
  Input::SetKeyHeld(Key::LeftArrow, false);
  Input::SetKeyHeld(Key::RightArrow, true);
  Step();
  Input::SetKeyHeld(Key::RightArrow, false);
  Step(3);
  EXPECT_EQ(recorder->lefts, std::vector<int>{0});
  EXPECT_EQ(recorder->rights, std::vector<int>{1});
}

TEST_F(InputManagerTest, ReleasingRearmsTheRepeat) {
  Input::SetKeyHeld(Key::RightArrow, true);
  Step(5);
  Input::SetKeyHeld(Key::RightArrow, false);
  Step();
  Input::SetKeyHeld(Key::RightArrow, true);
  // The second press falls on frame 6, after five held frames and one released. Five frames last
  // 0.083 s, under the tenth needed for a repeat.
  Step(5);
  // Two presses, and no repeat: each hold was shorter than the full delay.
  EXPECT_EQ(recorder->rights, (std::vector<int>{0, 6}));
}

TEST_F(InputManagerTest, ControlSourceFollowsKeyboardControls) {
  struct Case {
    bool keyboard;
    bool useKeys;
    bool expectSignal;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                       Case{false, false, true}}) {
    input->keyboardControls = c.keyboard;
    recorder->lefts.clear();
    if (c.useKeys)
      Input::SetKeyHeld(Key::LeftArrow, true);
    else
      Input::SetButtonHeld("LEFT", true);
    Step();
    Input::ReleaseAll();
    // Gives the manager frames with nothing held, so the next case starts as a new press.
    Step(2);
    EXPECT_EQ(recorder->lefts.size(), c.expectSignal ? 1u : 0u)
        << "keyboard " << c.keyboard << " keys " << c.useKeys;
  }
}

}  // namespace
