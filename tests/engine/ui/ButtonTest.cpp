/*
 * Drives buttons from pointer input or a click by name, through simulated frames, to the
 * listeners, which count their calls. The fixture supplies one canvas with a button in the middle
 * and a listener that adds to a shared counter; tests add further elements around them. A click by
 * name is only queued, so a step must follow before its effect is checked. Counters are not reset
 * within a test, so each expected number is a running total.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using ui_testing::UITest;

namespace {
class ButtonTest : public UITest {
 protected:
  ButtonTest() : canvas(MakeCanvas("Canvas")), button(MakeButton("PlayBtn", canvas, center)) {
    button.OnClick().AddListener([this] { ++clicks; });
  }
  // The declaration order matters: members are initialised in this order, and the constructor
  // needs center and canvas to make the button.
  const Vec2 center{960, 540};
  GameObject& canvas;
  Button& button;
  int clicks = 0;
};
}  // namespace

TEST_F(ButtonTest, ListenerRunsOncePerClick) {
  ClickAt(center);
  EXPECT_EQ(clicks, 1);
  Step(5);
  EXPECT_EQ(clicks, 1);
  ClickAt(center + Vec2(90, 40));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClickNeedsDownAndUpOnTheButton) {
  Press(center);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(clicks, 0);
  // The release lands off the button, so the press ends without a click. The full click that
  // follows, out there, must not reach the button either.
  Release(center + Vec2(400, 0));  // slid off before lifting
  EXPECT_FALSE(button.IsPressed());
  ClickAt(center + Vec2(400, 0));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TapWithinOneFrameStillClicks) {
  // Both changes arrive before any frame runs, so the pointer is already up when the frame looks.
  // The press has to be remembered for the click to count.
  Input::SetPointer(3, Screen(center), true);
  Input::SetPointer(3, Screen(center), false);
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhenNotInteractableOrHidden) {
  struct Case {
    const char* name;
    std::function<void(bool)> block;  // true: block, false: restore
  };
  const std::vector<Case> cases = {
      {"not interactable", [&](bool b) { button.Interactable(!b); }},
      {"object inactive", [&](bool b) { button.GetGameObject().SetActive(!b); }},
      {"component disabled", [&](bool b) { button.Enabled(!b); }},
      {"canvas inactive", [&](bool b) { canvas.SetActive(!b); }},
      {"canvas disabled", [&](bool b) { canvas.GetComponent<Canvas>()->Enabled(!b); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each way of blocking is tried with a pointer click and a click by name, which must be
    // refused when it is asked for.
    c.block(true);
    Step();
    ClickAt(center);
    EXPECT_FALSE(UISystem::Get().ClickNamed("PlayBtn"));
    Step();
    EXPECT_EQ(clicks, 0);
    // The cases share one button, so each must undo its block. The final click proves that they
    // all did: a single block left behind would keep the counter at 0.
    c.block(false);
    Step();
  }
  ClickAt(center);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, BecomingUnreachableWhilePressedCancelsTheClick) {
  Press(center);
  // The button is interactable again before the next frame, so looking only at its state on
  // release would miss the change. Losing it even briefly must drop the press.
  button.Interactable(false);
  button.Interactable(true);
  Step();
  Release(center);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ListenersCanBeRemovedByTokenOrAllAtOnce) {
  int second = 0;
  const EventToken token = button.OnClick().AddListener([&] { ++second; });
  ClickAt(center);
  // Only the listener behind the token goes: the second click reaches the fixture's listener
  // alone, giving 2 and 1.
  button.OnClick().RemoveListener(token);
  ClickAt(center);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(second, 1);
  // This removes the fixture's own listener too, so the third click changes neither counter.
  button.OnClick().RemoveAllListeners();
  ClickAt(center);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressedStateTintsTheTargetGraphic) {
  ColorBlock colors;
  colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  colors.disabled = {1, 1, 1, 0.25f};
  button.Colors(colors);
  Image& image = *button.GetComponent<Image>();
  image.SetColor({1, 0, 0, 1});
  Press(center);
  // The state's tint multiplies the graphic's own colour part by part: 0.5 times (1, 0, 0) is
  // (0.5, 0, 0). The graphic's own colour is not overwritten, so release brings it back.
  EXPECT_EQ(image.DrawColor(), (Color{0.5f, 0, 0, 1}));
  Release(center);
  EXPECT_EQ(image.DrawColor(), (Color{1, 0, 0, 1}));
  button.Interactable(false);
  EXPECT_EQ(image.DrawColor(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(ButtonTest, ClickByNameRunsInTheNextInputStageOnce) {
  GameObject& panel = MakeElement("Panel", canvas, {300, 300}, {400, 400});
  // Two buttons now share a name, so only a path with the parent's name can single out this one.
  Button& nested = MakeButton("PlayBtn", panel, {100, 100});
  int nestedClicks = 0;
  nested.OnClick().AddListener([&] { ++nestedClicks; });

  EXPECT_TRUE(UISystem::Get().ClickNamed("Panel/PlayBtn"));
  EXPECT_EQ(nestedClicks, 0);
  Step();
  EXPECT_EQ(nestedClicks, 1);
  Step();
  EXPECT_EQ(nestedClicks, 1);
  EXPECT_EQ(clicks, 0);

  EXPECT_TRUE(UISystem::Get().ClickNamed("PlayBtn"));  // first in draw order
  // Two requests wait at once, and the one step below runs both, each on its own button.
  EXPECT_TRUE(UISystem::Get().ClickNamed("Canvas/Panel/PlayBtn"));
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(nestedClicks, 2);

  // A path must match whole object names, so the tail of a parent's name does not find the button.
  EXPECT_FALSE(UISystem::Get().ClickNamed("anel/PlayBtn"));
  EXPECT_FALSE(UISystem::Get().ClickNamed("MissingBtn"));

  // Hidden between the request and the frame: nothing runs.
  EXPECT_TRUE(UISystem::Get().ClickNamed("Panel/PlayBtn"));
  // The true result above tells only that the button could be clicked when asked; it is checked
  // again when the click is due.
  panel.SetActive(false);
  Step();
  EXPECT_EQ(nestedClicks, 2);
}

TEST_F(ButtonTest, TopMostElementTakesTheClick) {
  Button& later = MakeButton("Later", canvas, center);
  int laterClicks = 0;
  later.OnClick().AddListener([&] { ++laterClicks; });
  ClickAt(center);
  EXPECT_EQ(laterClicks, 1);  // later sibling is on top
  EXPECT_EQ(clicks, 0);

  // A canvas made later but with a lower sorting order stays underneath.
  GameObject& under = MakeCanvas("Under", -5);
  Button& underButton = MakeButton("UnderBtn", under, center);
  int underClicks = 0;
  underButton.OnClick().AddListener([&] { ++underClicks; });
  // A higher canvas with a full-screen panel blocks everything below it.
  GameObject& overlay = MakeCanvas("Overlay", 10);
  // The image has no listener, yet it takes the pointer simply by lying on top. The click is not
  // passed on to the buttons below, so their counts stay as they were.
  overlay.AddComponent<Image>();
  // A label over the button is not a raycast target and does not get in the way.
  GameObject& label = MakeElement("Label", later.GetGameObject(), {100, 50}, {200, 100});
  label.AddComponent<Text>("Play");

  ClickAt(center);
  EXPECT_EQ(laterClicks, 1);
  overlay.SetActive(false);
  ClickAt(center);
  EXPECT_EQ(laterClicks, 2);
  EXPECT_EQ(underClicks, 0);
  // The hit is the button itself and not the label drawn over it.
  EXPECT_EQ(UISystem::Get().HitTest(Screen(center)).target, &later.GetGameObject());
}

TEST_F(ButtonTest, CaptionsFadeWhileTheirButtonIsNotInteractable) {
  Text& caption = MakeElement("Label", button.GetGameObject(), {100, 50}, {200, 100})
                      .AddComponent<Text>("Close");
  GameObject& holder = MakeElement("Holder", button.GetGameObject(), {100, 50}, {200, 100});
  // This text sits two levels below the button, so the fade has to look further up than the direct
  // parent.
  Text& deeper = MakeElement("Count", holder, {100, 50}, {200, 100}).AddComponent<Text>("4");
  Text& outside = MakeElement("Title", canvas, {100, 900}, {200, 100}).AddComponent<Text>("Ad");
  caption.SetColor({1, 1, 1, 0.8f});
  EXPECT_EQ(caption.DrawColor(), (Color{1, 1, 1, 0.8f}));

  button.Interactable(false);
  // The fade multiplies the text's own alpha of 0.8 rather than replacing it. The stored colour is
  // left alone, so the exact value is back once the button is interactable.
  EXPECT_FLOAT_EQ(caption.DrawColor().a, 0.8f * kDisabledTextAlpha);
  EXPECT_FLOAT_EQ(deeper.DrawColor().a, kDisabledTextAlpha);
  EXPECT_FLOAT_EQ(outside.DrawColor().a, 1);
  // The button's own graphic takes the disabled colour, clearly darker than the normal one.
  const Color face = button.GetComponent<Image>()->DrawColor();
  EXPECT_LE(face.r, 0.6f);
  EXPECT_LE(face.a, 0.7f);

  button.Interactable(true);
  EXPECT_EQ(caption.DrawColor(), (Color{1, 1, 1, 0.8f}));
}

TEST_F(ButtonTest, ATextThatIsTheButtonsGraphicTakesOnlyTheStateTint) {
  GameObject& object = MakeElement("TextBtn", canvas, {300, 300}, {200, 100});
  Text& label = object.AddComponent<Text>("Skip");
  Button& textButton = object.AddComponent<Button>();
  textButton.Interactable(false);
  // The state's colour already dims this text, so the caption fade must not be applied on top. The
  // two colours are equal because the text's own colour is still white.
  EXPECT_EQ(label.DrawColor(), textButton.Colors().disabled);
}
