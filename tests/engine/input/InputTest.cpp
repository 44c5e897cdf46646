/*
 * Checks how Input turns raw holds, pointers, axes and text into answers that stand still for a
 * whole frame. The setters only note what arrived, and the next Step turns it into the down, held
 * and up answers the getters give. So the order of setters and Steps is what each test is about:
 * calls between the same two Steps count as one frame's input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A frame's three answers for one control. A press reads {true, true, false}, its release {false,
// false, true}, as a control going up no longer counts as held.
struct Edges {
  bool down, held, up;
  bool operator==(const Edges&) const = default;
};

Edges KeyEdges(Key k) {
  return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)};
}
Edges ButtonEdges(std::string_view name) {
  return {Input::GetButtonDown(name), Input::GetButton(name), Input::GetButtonUp(name)};
}

class InputTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(InputTest, HeldKeyGoesDownOnceThenStaysHeldThenGoesUpOnce) {
  // Set once and never repeated: the hold lasts over the Steps until it is taken back.
  Input::SetKeyHeld(Key::LeftArrow, true);
  std::vector<Edges> seen;
  for (int i = 0; i < 3; ++i) {
    Step();
    seen.push_back(KeyEdges(Key::LeftArrow));
  }
  Input::SetKeyHeld(Key::LeftArrow, false);
  for (int i = 0; i < 2; ++i) {
    Step();
    seen.push_back(KeyEdges(Key::LeftArrow));
  }
  EXPECT_EQ(seen, (std::vector<Edges>{{true, true, false},
                                      {false, true, false},
                                      {false, true, false},
                                      {false, false, true},
                                      {false, false, false}}));
}

TEST_F(InputTest, AnswersDoNotChangeWhileTheFrameRuns) {
  Step();
  // Comes after the Step, so it belongs to the next frame and the current answers must not show
  // it.
  Input::SetButtonHeld("RIGHT", true);
  EXPECT_EQ(ButtonEdges("RIGHT"), (Edges{false, false, false}));
  Step();
  Input::SetButtonHeld("RIGHT", false);
  // The release is already noted, yet this frame still answers with the press.
  EXPECT_EQ(ButtonEdges("RIGHT"), (Edges{true, true, false}));
}

// A press and its release arriving between the same two frames must still be seen.
TEST_F(InputTest, TapWithinOneFrameIsNotLost) {
  // Lets the four kinds of control run through the same steps, each with its own way to set and
  // read.
  struct Case {
    const char* name;
    std::function<void(bool)> set;
    std::function<Edges()> read;
  };
  const std::vector<Case> cases = {
      {"key", [](bool h) { Input::SetKeyHeld(Key::Space, h); },
       [] { return KeyEdges(Key::Space); }},
      {"virtual button", [](bool h) { Input::SetButtonHeld("LEFT", h); },
       [] { return ButtonEdges("LEFT"); }},
      {"gamepad", [](bool h) { Input::SetGamepadButton(GamepadButton::A, h); },
       [] {
         return Edges{Input::GetGamepadButtonDown(GamepadButton::A),
                      Input::GetGamepadButton(GamepadButton::A),
                      Input::GetGamepadButtonUp(GamepadButton::A)};
       }},
      {"finger",
       [](bool h) {
         Input::SetPointer(3, {10, 20}, h);
       },
       [] {
         return Edges{Input::GetPointerDown(3), Input::GetPointer(3), Input::GetPointerUp(3)};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step();
    c.set(true);
    c.set(false);
    Step();
    // The tap is stretched over two frames: down and held in the first, up in the second, though
    // the control was already released before the first began.
    EXPECT_EQ(c.read(), (Edges{true, true, false}));
    Step();
    EXPECT_EQ(c.read(), (Edges{false, false, true}));
    Step();
    EXPECT_EQ(c.read(), (Edges{false, false, false}));
  }
}

// Unlike a tap, this pair ends where it began, held, so neither a down nor an up is reported.
TEST_F(InputTest, ReleaseAndPressWithinOneFrameKeepsAHeldKeyHeld) {
  Input::SetKeyHeld(Key::A, true);
  Step();
  Input::SetKeyHeld(Key::A, false);
  Input::SetKeyHeld(Key::A, true);
  Step();
  EXPECT_EQ(KeyEdges(Key::A), (Edges{false, true, false}));
}

TEST_F(InputTest, KeyNamesRoundTripAndUnknownNamesAreRefused) {
  // Walks the values 0 to kKeyCount - 1, so each needs a name of its own; a name shared by two
  // keys would fail for one of them.
  for (int i = 0; i < kKeyCount; ++i) {
    const Key k = static_cast<Key>(i);
    ASSERT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
  }
  EXPECT_EQ(Input::KeyFromName("LeftArrow"), Key::LeftArrow);
  EXPECT_EQ(Input::KeyFromName("F11"), Key::F11);
  EXPECT_EQ(Input::KeyFromName("Num7"), Key::Num7);
  // Names match by exact case. "LEFT" is no key either, which leaves it free as a button's name.
  EXPECT_EQ(Input::KeyFromName("leftarrow"), std::nullopt);
  EXPECT_EQ(Input::KeyFromName(""), std::nullopt);
  EXPECT_EQ(Input::KeyFromName("LEFT"), std::nullopt);
}

TEST_F(InputTest, NamedHoldPicksKeyOrVirtualButton) {
  Input::SetNamedHeld("LeftArrow", true);
  Input::SetNamedHeld("LEFT", true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::LeftArrow));
  EXPECT_TRUE(Input::GetButtonDown("LEFT"));
  // A name that is a key's holds the key alone and makes no button of the same name.
  EXPECT_FALSE(Input::GetButton("LeftArrow"));
}

TEST_F(InputTest, AxesCombineInjectedValueAndKeysClamped) {
  // Horizontal is 0.5 + 1 from the right arrow = 1.5, cut to 1; Throttle is cut from 7 to 1. S
  // pulls Vertical to -1, and an axis nobody set reads 0.
  Input::SetAxis("Horizontal", 0.5f);
  Input::SetAxis("Throttle", 7.0f);
  Input::SetKeyHeld(Key::RightArrow, true);
  Input::SetKeyHeld(Key::S, true);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Unknown"), 0.0f);
  Input::SetKeyHeld(Key::RightArrow, false);
  Input::SetKeyHeld(Key::LeftArrow, true);
  Step();
  // The injected 0.5 is still there a frame later, and the left arrow takes 1 from it.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
}

TEST_F(InputTest, PointersListHeldAndJustReleasedOnesInIdOrder) {
  // Set with the higher id first, so the order checked below can't come from the order of arrival.
  Input::SetPointer(2, {50, 60}, true);
  Input::SetPointer(kMousePointer, {5, 6}, true);
  Step();
  ASSERT_EQ(Input::PointerCount(), 2);
  EXPECT_EQ(Input::Pointers()[0].id, kMousePointer);
  EXPECT_EQ(Input::Pointers()[1].id, 2);
  EXPECT_EQ(Input::PointerPosition(2), Vec2(50, 60));

  Input::SetPointer(2, {70, 80}, false);
  Input::SetPointer(kMousePointer, {9, 9}, false);
  Step();
  // Released pointers stay listed for one more frame, at the place of their release, so that a
  // reader of the list can still see them go up.
  ASSERT_EQ(Input::PointerCount(), 2);
  EXPECT_TRUE(Input::GetPointerUp(2));
  EXPECT_EQ(Input::PointerPosition(2), Vec2(70, 80));
  Step();
  EXPECT_EQ(Input::PointerCount(), 0);
  // The mouse keeps its last place once it has left the list, while a finger's is forgotten and
  // reads as (0, 0).
  EXPECT_EQ(Input::PointerPosition(kMousePointer), Vec2(9, 9));
  EXPECT_EQ(Input::PointerPosition(2), Vec2(0, 0));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  Input::InjectText("ab");
  // Text injected before the same Step is joined in order of arrival, not replaced.
  Input::InjectText("ç");
  EXPECT_EQ(Input::InputString(), "");
  Step();
  EXPECT_EQ(Input::InputString(), "abç");
  Step();
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, ReleaseAllLetsEverythingGoUp) {
  Input::SetKeyHeld(Key::Z, true);
  Input::SetButtonHeld("LEFT", true);
  Input::SetPointer(1, {1, 1}, true);
  Step();
  // Counts as a release of each control, so the up answers come with the next Step and not at
  // once.
  Input::ReleaseAll();
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Z));
  EXPECT_TRUE(Input::GetButtonUp("LEFT"));
  EXPECT_TRUE(Input::GetPointerUp(1));
}

// Handlers of the pointer stage run after pointers are committed and before buttons are, so
// an on-screen control's hold counts in the same frame.
TEST_F(InputTest, ButtonsSetInPointerStageCountInTheSameFrame) {
  // The handler runs inside Step and passes on the pointer's state both ways: on the release frame
  // GetPointer(1) is already false, so it also lets the button go.
  InputSystem::Get().PointerStage().Subscribe(
      [] { Input::SetButtonHeld("LEFT", Input::GetPointer(1)); });
  Input::SetPointer(1, {0, 0}, true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("LEFT"));
  Input::SetPointer(1, {0, 0}, false);
  Step();
  EXPECT_TRUE(Input::GetButtonUp("LEFT"));
}
