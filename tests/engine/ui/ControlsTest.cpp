/*
 * Drives a virtual button, a slider and an input field with simulated pointers, keys and text, and
 * checks what they report back. Each test builds its control on the fixture's canvas, feeds input
 * through the inherited helpers or straight into Input, and steps frames so the control can react.
 * Callbacks are recorded in lists that are compared whole, so an extra, missing or reordered event
 * fails the test. Input set directly needs a Step before the check that depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualButton.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using ui_testing::UITest;

namespace {

// The three answers Input gives for one button in one frame, kept together so that a whole press
// can be compared as a list of frames.
struct Edges {
  bool down, held, up;
  bool operator==(const Edges&) const = default;
};
Edges Left() {
  return {Input::GetButtonDown("LEFT"), Input::GetButton("LEFT"), Input::GetButtonUp("LEFT")};
}

class ControlsTest : public UITest {
 protected:
  // Created by a member initializer, so the canvas is there before the test body adds anything to
  // it.
  GameObject& canvas = MakeCanvas("Canvas");
};

}  // namespace

TEST_F(ControlsTest, VirtualButtonIsHeldWhileAPointerHoldsIt) {
  const Vec2 at{200, 200};
  GameObject& pad = MakeElement("VirtualButton", canvas, at, {300, 300});
  pad.AddComponent<Image>();
  pad.AddComponent<VirtualButton>("LEFT");

  std::vector<Edges> seen;
  Press(at, 1);
  seen.push_back(Left());  // seen in the frame the touch lands
  // Three frames on, the down edge must be gone while held stays true.
  Step(3);
  seen.push_back(Left());
  Input::SetPointer(1, Screen({1500, 900}), true);  // sliding off keeps it held
  Step();
  seen.push_back(Left());
  // The lift happens outside the pad, which spans 50 to 350 on both axes, yet it must still give
  // the up edge, and for one frame only.
  Release({1500, 900}, 1);
  seen.push_back(Left());
  Step();
  seen.push_back(Left());
  EXPECT_EQ(seen, (std::vector<Edges>{{true, true, false},
                                      {false, true, false},
                                      {false, true, false},
                                      {false, false, true},
                                      {false, false, false}}));

  // A touch that lands and lifts between two frames still presses it once.
  Input::SetPointer(2, Screen(at), true);
  Input::SetPointer(2, Screen(at), false);
  Step();
  EXPECT_EQ(Left(), (Edges{true, true, false}));
  // Landing and lifting came before a single Step, so the release is reported one frame after the
  // press; otherwise down and up would fall in the same frame.
  Step();
  EXPECT_EQ(Left(), (Edges{false, false, true}));

  // Switching it off while held lets go of the button.
  Press(at, 1);
  // Pointer 1 is still down here, so the up edge has to come from the deactivation and not from a
  // lift.
  pad.SetActive(false);
  Step();
  EXPECT_EQ(Left(), (Edges{false, false, true}));
}

TEST_F(ControlsTest, SliderClampsAndNotifiesOnChangeOnly) {
  Slider& slider = MakeElement("Music", canvas, {960, 540}, {1000, 50}).AddComponent<Slider>();
  std::vector<float> heard;
  slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
  slider.Value(0.25f);
  slider.Value(0.25f);
  slider.Value(7);
  slider.Value(-1);
  slider.Value(std::nanf(""));
  slider.SetValueWithoutNotify(0.5f);
  // The repeated 0.25 is no change, 7 clamps to 1, -1 clamps to 0, NaN raises no event, and the
  // silent set to 0.5 is not heard.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1, 0}));
  EXPECT_EQ(slider.Value(), 0.5f);

  heard.clear();
  slider.MaxValue(10);
  slider.MinValue(2);  // re-clamps the value
  slider.WholeNumbers(true);
  slider.Value(4.6f);
  // Raising the maximum leaves 0.5 in range and is silent; the new minimum lifts it to 2, and 4.6
  // rounds to 5 in whole-number mode.
  EXPECT_EQ(heard, (std::vector<float>{2, 5}));
  // The value 5 in the range 2 to 10 is (5 - 2) / (10 - 2).
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 3.0f / 8.0f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
  GameObject& o = MakeElement("Sound", canvas, {960, 540}, {1000, 50});
  Slider& slider = o.AddComponent<Slider>();
  GameObject& fill = MakeElement("Fill", o, {0, 0}, {0, 0});
  fill.GetComponent<RectTransform>()->Stretch();
  slider.FillRect(fill.GetComponent<RectTransform>());
  std::vector<float> heard;
  slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });

  // The slider is 1000 wide and centred on 960, so its left end is at 460 and x 710 means 0.25.
  Press({460 + 250, 540});  // a quarter along
  Input::SetPointer(kMousePointer, Screen({460 + 750, 540}), true);
  Step();
  Release({2000, 540});  // beyond the end: clamped
  // The jump to x 2000 at release adds no third entry: the value stays where the last held
  // position put it.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(slider.Value(), 0.75f);
  // The fill takes up 0.75 of the 1000 wide slider.
  EXPECT_FLOAT_EQ(RectTransform::ReferenceRectOf(fill).width, 750);

  // The click that follows would set 0.1 on a slider that still took input.
  slider.Interactable(false);
  ClickAt({460 + 100, 540});
  EXPECT_EQ(slider.Value(), 0.75f);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocused) {
  GameObject& o = MakeElement("NameField", canvas, {960, 540}, {600, 80});
  o.AddComponent<Image>();
  InputField& field = o.AddComponent<InputField>();
  Text& label = MakeElement("Label", o, {300, 40}, {600, 80}).AddComponent<Text>();
  field.TextComponent(&label);
  field.CharacterLimit(5);
  std::vector<std::string> changes, ends;
  field.OnValueChanged().AddListener([&](const std::string& s) { changes.push_back(s); });
  field.OnEndEdit().AddListener([&](const std::string& s) { ends.push_back(s); });

  // The field has no focus yet, so this text must be lost and not saved up for later.
  Input::InjectText("ignored");
  Step();
  EXPECT_EQ(field.GetText(), "");

  ClickAt({960, 540});
  EXPECT_TRUE(field.IsFocused());
  Input::InjectText("héllo world");
  Step();
  // The limit counts characters, not bytes: "héllo" is five characters but six bytes in UTF-8, and
  // the caret counts the same way.
  EXPECT_EQ(field.GetText(), "héllo");
  EXPECT_EQ(field.CaretPosition(), 5);
  // Key down and key up both come before the Step, and the tap must still delete one character.
  Input::SetKeyHeld(Key::Backspace, true);
  Input::SetKeyHeld(Key::Backspace, false);
  Step();
  EXPECT_EQ(field.GetText(), "héll");
  Input::InjectText("\xff\n!");  // a malformed byte and a control character are dropped
  Step();
  EXPECT_EQ(field.GetText(), "héll!");
  EXPECT_EQ(label.GetText(), "héll!");

  Input::SetKeyHeld(Key::Return, true);
  Step();
  Input::SetKeyHeld(Key::Return, false);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll", "héll!"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"héll!"}));

  // A press elsewhere ends the edit too.
  ClickAt({960, 540});
  Press({100, 100});
  EXPECT_FALSE(field.IsFocused());
  // The second edit ends without any typing, so an end is reported even when the text did not
  // change.
  EXPECT_EQ(ends.size(), 2u);
}
