// A panel comes in within a quarter of a second and never holds the pointer: the curve, a
// panel that slides, and an overlay whose cover fades while its window rises.
#include <gtest/gtest.h>

#include "engine/ui/PanelTransition.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

// Progress after the given seconds of a transition of the given length must lie in [low, high];
// equal bounds ask for an exact value.
struct CurveCase {
  float seconds, length, low, high;
};

class TransitionCurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(TransitionCurveTest, ProgressAtTime) {
  const CurveCase& c = GetParam();
  const float progress = TransitionCurve(c.seconds, c.length);
  EXPECT_GE(progress, c.low);
  EXPECT_LE(progress, c.high);
}

INSTANTIATE_TEST_SUITE_P(Curve, TransitionCurveTest,
                         testing::Values(CurveCase{0, 0.2f, 0, 0},
                                         CurveCase{0.05f, 0.2f, 0.55f, 0.6f},  // eases out
                                         CurveCase{0.1f, 0.2f, 0.87f, 0.88f},
                                         CurveCase{0.2f, 0.2f, 1, 1}, CurveCase{5, 0.2f, 1, 1},
                                         CurveCase{0, 0, 1, 1}));  // no length: at rest at once

class PanelTransitionTest : public ui_testing::UITest {
 protected:
  PanelTransitionTest() : canvas(MakeCanvas("Canvas")) {
    panel = &MakeElement("Panel", canvas, {960, 540}, {1920, 1080});
    // The panel is switched off before the transition is added, so nothing moves until a test
    // activates it and can still change the settings first.
    panel->SetActive(false);
    button = &MakeButton("Go", *panel, {960, 540});
    button->OnClick().AddListener([this] { ++clicks; });
    transition = &panel->AddComponent<PanelTransition>();
    // The panel starts 60 units below its place and rises.
    transition->offset = {0, -60};
  }
  Vec2 PanelPosition() { return panel->GetComponent<RectTransform>()->AnchoredPosition(); }
  GameObject& canvas;
  GameObject* panel = nullptr;
  Button* button = nullptr;
  PanelTransition* transition = nullptr;
  int clicks = 0;
};

TEST_F(PanelTransitionTest, SlidesInAndIsAtRestWithin250ms) {
  const Vec2 rest = PanelPosition();
  panel->SetActive(true);
  // No frame has been stepped, so the offset must be applied by the activation itself; otherwise
  // the panel would show at rest first and then jump.
  EXPECT_EQ(PanelPosition(), rest + Vec2(0, -60));
  EXPECT_TRUE(transition->Running());
  float last = -60;
  int frames = 0;
  // The cap of 60 frames keeps a transition that never finishes from hanging the test.
  while (transition->Running() && frames < 60) {
    Step();
    ++frames;
    EXPECT_GE(PanelPosition().y, last);  // only ever toward its place
    last = PanelPosition().y;
  }
  EXPECT_LE(frames, 15);  // 250 ms at 60 frames a second
  EXPECT_EQ(PanelPosition(), rest);
}

TEST_F(PanelTransitionTest, ControlsWorkFromTheFirstFrame) {
  panel->SetActive(true);
  ClickAt({960, 490});  // where the button is on its way up
  // Still running after the click, so the button took it during the slide and not at rest.
  EXPECT_TRUE(transition->Running());
  EXPECT_EQ(clicks, 1);
}

TEST_F(PanelTransitionTest, HiddenMidwayItIsBackInPlaceAndStartsAgainNextTime) {
  const Vec2 rest = PanelPosition();
  panel->SetActive(true);
  Step(3);
  panel->SetActive(false);
  // Again without a Step: hiding has to put the panel back at once.
  EXPECT_EQ(PanelPosition(), rest);
  panel->SetActive(true);
  // Starting exactly 60 below the first resting place shows that the interrupted slide left no
  // offset behind to add up over repeated openings.
  EXPECT_EQ(PanelPosition(), rest + Vec2(0, -60));
}

TEST_F(PanelTransitionTest, LengthIsHeldToAQuarterSecond) {
  transition->seconds = 2;
  panel->SetActive(true);
  // The requested 2 seconds are cut to the maximum; the extra frame leaves room for the step in
  // which the transition finishes.
  StepSeconds(kMaxTransitionSeconds + 1.0f / 60);
  EXPECT_FALSE(transition->Running());
}

TEST_F(PanelTransitionTest, CoverFadesWhileWindowRises) {
  GameObject& overlay = MakeElement("Overlay", canvas, {960, 540}, {1920, 1080});
  overlay.SetActive(false);
  Image& cover = overlay.AddComponent<Image>();
  GameObject& window = MakeElement("Window", overlay, {960, 540}, {800, 600});
  auto& rise = overlay.AddComponent<PanelTransition>();
  // Naming the window as the moved part leaves the overlay in place, so the cover fills the screen
  // from the start while only the window rises.
  rise.moved.emplace_back(window.GetComponent<RectTransform>());
  rise.faded.emplace_back(&cover);
  overlay.SetActive(true);
  EXPECT_FLOAT_EQ(cover.Tint().a, 0);
  EXPECT_EQ(overlay.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(960, 540));
  // Three frames are 0.05 s, enough for the eased fade to pass half but not to finish.
  Step(3);
  EXPECT_GT(cover.Tint().a, 0.5f);
  EXPECT_LT(cover.Tint().a, 1);
  // Another quarter second covers the longest transition allowed, so both parts must be at rest.
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(cover.Tint().a, 1);
  EXPECT_EQ(window.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(960, 540));
}

}  // namespace
