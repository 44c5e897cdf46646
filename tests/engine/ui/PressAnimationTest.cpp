// A kit button sinks while it is held and springs back when let go, on real time at a fixed
// frame delta: the curve itself, and a button in a UI tree under the pointer.
#include <gtest/gtest.h>

#include "engine/ui/PressAnimation.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

struct CurveCase {
  bool pressed;
  float seconds;
  float from;
  float low, high;  // the amount lies in [low, high]
};

class PressCurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(PressCurveTest, AmountAtTime) {
  const CurveCase& c = GetParam();
  const float amount = PressCurve(c.pressed, c.seconds, c.from);
  EXPECT_GE(amount, c.low);
  EXPECT_LE(amount, c.high);
}

INSTANTIATE_TEST_SUITE_P(
    Curve, PressCurveTest,
    testing::Values(
        CurveCase{true, 0, 0, 0, 0},                        // at rest when it goes down
        CurveCase{true, kPressSeconds / 2, 0, 0.7f, 0.8f},  // eases out: most of it early
        CurveCase{true, kPressSeconds, 0, 1, 1},            // down within 60 ms
        CurveCase{true, 1, 0, 1, 1},                        // and stays down
        CurveCase{true, 0, 0.5f, 0.5f, 0.5f},  // a press again mid-release goes on from there
        CurveCase{false, 0, 1, 1, 1},          // let go: starts from where it was
        CurveCase{false, kReleaseSeconds * 0.3f, 1, 0, 0.5f},
        CurveCase{false, kReleaseSeconds * 0.75f, 1, -0.15f, -0.01f},  // past rest
        CurveCase{false, kReleaseSeconds, 1, 0, 0},                    // still again
        CurveCase{false, 1, 1, 0, 0}));

TEST(PressCurveBounds, SpringIsQuickAndSmall) {
  EXPECT_LT(kPressSeconds + kReleaseSeconds, 0.25f);
  EXPECT_LT(kReleaseSeconds, 0.15f);
  float lowest = 0;
  for (int i = 0; i <= 140; ++i) lowest = std::min(lowest, PressCurve(false, i * 0.001f, 1));
  EXPECT_GT(lowest, -0.2f);  // the overshoot stays a hint: about 1 % of the button's size
}

class PressAnimationTest : public ui_testing::UITest {
 protected:
  PressAnimationTest()
      : canvas(MakeCanvas("Canvas")),
        button(ui::CaptionedButton("PlayBtn", canvas, {{0, 0}, {300, 120}}, "PLAY")) {
    button.OnClick().AddListener([this] { ++clicks; });
  }
  Image& Face() { return *button.GetComponent<Image>(); }
  const PressAnimation& Animation() { return *button.GetComponent<PressAnimation>(); }
  const Vec2 centre{960, 540};
  GameObject& canvas;
  Button& button;
  int clicks = 0;
};

TEST_F(PressAnimationTest, SinksWhileHeldAndSpringsBackWithin150ms) {
  ASSERT_NE(button.GetComponent<PressAnimation>(), nullptr);
  Press(centre);
  Step(4);  // 5 frames of 1/60 s after the press: past 60 ms
  EXPECT_FLOAT_EQ(Animation().Amount(), 1);
  EXPECT_FLOAT_EQ(Face().Shape().scale, 1 - kPressShrink);
  EXPECT_NEAR(Face().Tint().r, 1 - kPressDarken, 1e-5f);
  Step(30);  // held: stays down
  EXPECT_FLOAT_EQ(Animation().Amount(), 1);

  Release(centre);
  EXPECT_EQ(clicks, 1);
  int frames = 1;
  bool overshot = false;
  while (Animation().Amount() != 0 && frames < 60) {
    overshot = overshot || Face().Shape().scale > 1;
    Step();
    ++frames;
  }
  EXPECT_LE(frames, 9);  // 150 ms at 60 frames a second
  EXPECT_TRUE(overshot);
  EXPECT_FLOAT_EQ(Face().Shape().scale, 1);
  EXPECT_FLOAT_EQ(Face().Tint().r, 1);
}

TEST_F(PressAnimationTest, EdgeOfTheRestingButtonStillClicksWhileItIsSmaller) {
  const Vec2 nearEdge = centre + Vec2(147, 58);  // outside the sunk face, inside the button
  Press(nearEdge);
  Step(4);
  ASSERT_LT(Face().Shape().scale, 1);
  Release(nearEdge);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PressAnimationTest, AtRestItLeavesTheButtonAlone) {
  Step(10);
  EXPECT_FLOAT_EQ(Animation().Amount(), 0);
  EXPECT_FLOAT_EQ(Face().Shape().scale, 1);
  button.Interactable(false);
  Step(3);
  EXPECT_EQ(Face().Tint(), button.Colors().disabled);  // the state tint is its own
}

}  // namespace
