/*
 * Checks that a stretched UI element fills windows of several shapes and that the groups
 * registered with KeepClear move out from under an ad banner. The fixture builds one canvas; the
 * tests then set a window size, step a frame so the layout settles, record rectangles, show a
 * banner and compare. Element, window and banner rectangles are compared directly, in one
 * coordinate space with y growing upwards. The window size has to be stepped in before a rectangle
 * is recorded, or the comparison would mix two layouts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/SafeArea.h"
#include "packages/ads/BannerArea.h"
#include "packages/ads/MobileAds.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

using packages::ads::AdPosition;
using packages::ads::AdSize;
using packages::ads::BannerView;

namespace {

namespace ui = engine::ui;

// The comparisons are strict, so rectangles that merely share an edge do not count as overlapping.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect RectOf(const engine::GameObject& o) {
  return engine::RectTransform::ReferenceRectOf(o);
}

// A screen like a heads-up display: a clock across the top centre, a button in the top right
// corner and a readout in the top left one, each a group kept clear of the banners.
class SafeAreaTest : public monetization_testing::MonetizationTest {
 protected:
  SafeAreaTest() {
    Network("AdMob");
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    root = &engine::GameObject::Create("Hud", &canvas);
    root->AddComponent<engine::RectTransform>().Stretch();
    area = &root->AddComponent<SafeArea>();
    // Measured down from the top edge, the clock spans 38 to 82 and its text 30 to 90, so the text
    // decides how far the pair has to move.
    clock = &ui::Element("Clock", *root, {{0, -60}, {700, 44}, {0.5f, 1}});
    clockText = &ui::Element("ClockText", *root, {{0, -60}, {200, 60}, {0.5f, 1}});
    corner = &ui::Element("Pause", *root, {{-90, -80}, {120, 120}, {1, 1}});
    readout = &ui::Element("Coins", *root, {{200, -70}, {300, 70}, {0, 1}});
    // Each call registers one group that moves as a whole; the clock and its text share a call so
    // that they keep their spacing.
    area->KeepClear({Rect(*clock), Rect(*clockText)});
    area->KeepClear({Rect(*corner)});
    area->KeepClear({Rect(*readout)});
  }
  static engine::RectTransform* Rect(engine::GameObject& o) {
    return o.GetComponent<engine::RectTransform>();
  }
  // The second of stepping gives the ad time to load; Banner() relies on a strip being visible by
  // then.
  void ShowBanner(AdPosition position) {
    banner = std::make_unique<BannerView>("banner", AdSize::Banner(), position);
    banner->LoadAd({});
    StepSeconds(1);
  }
  engine::Rect Banner() const { return packages::ads::VisibleBannerAreas().at(0); }

  engine::GameObject* root = nullptr;
  SafeArea* area = nullptr;
  engine::GameObject *clock = nullptr, *clockText = nullptr, *corner = nullptr, *readout = nullptr;
  // Destroyed before the base fixture's destructor runs, so the view is gone by the time the ad
  // hooks and save data are reset.
  std::unique_ptr<BannerView> banner;
};

struct WindowCase {
  const char* what;
  int width, height;
  friend void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.what; }
};
const WindowCase kWindows[] = {
    {"4:3", 1440, 1080}, {"16:9", 1920, 1080}, {"21:9", 2520, 1080}, {"19.5:9", 844, 390}};

// The parameter interface is mixed in here and not in SafeAreaTest, so the plain TEST_F cases can
// use that fixture without a parameter.
class SafeAreaWindowTest : public SafeAreaTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SafeAreaWindowTest, TheElementCoversTheWholeWindow) {
  engine::UISystem::Get().ScreenSize(GetParam().width, GetParam().height);
  Step(1);
  const engine::Rect window = packages::ads::WindowArea();
  const engine::Rect fitted = RectOf(*root);
  EXPECT_NEAR(fitted.x, window.x, 0.01f);
  EXPECT_NEAR(fitted.y, window.y, 0.01f);
  EXPECT_NEAR(fitted.width, window.width, 0.01f);
  EXPECT_NEAR(fitted.height, window.height, 0.01f);
  // Elements anchored to a corner sit in that corner of the window.
  const engine::Rect pause = RectOf(*corner);
  // The corner element is 120 wide and high, centred 90 in and 80 down, so its edges lie 90 - 60 =
  // 30 and 80 - 60 = 20 inside the window.
  EXPECT_NEAR(pause.x + pause.width, window.x + window.width - 30, 0.01f);
  EXPECT_NEAR(pause.y + pause.height, window.y + window.height - 20, 0.01f);
}

TEST_P(SafeAreaWindowTest, WhatATopBannerWouldCoverMovesBelowIt) {
  engine::UISystem::Get().ScreenSize(GetParam().width, GetParam().height);
  Step(1);
  const engine::Rect clockBefore = RectOf(*clock), textBefore = RectOf(*clockText),
                     pauseBefore = RectOf(*corner);
  ShowBanner(AdPosition::Top);
  const engine::Rect strip = Banner();
  for (engine::GameObject* o : {clock, clockText, corner, readout})
    EXPECT_FALSE(Overlap(RectOf(*o), strip)) << GetParam().what << " " << o->Name();
  // The clock and its taller text moved down as one, the text's top just below the banner;
  // the corners stayed.
  const float shift = RectOf(*clock).y - clockBefore.y;
  EXPECT_LT(shift, 0);
  EXPECT_FLOAT_EQ(RectOf(*clockText).y - textBefore.y, shift);
  EXPECT_NEAR(RectOf(*clockText).y + RectOf(*clockText).height, strip.y - area->margin, 0.01f);
  EXPECT_EQ(RectOf(*corner), pauseBefore);
}

TEST_P(SafeAreaWindowTest, ATopRightBannerMovesTheCornerAndTheGroupsGoBackWhenItHides) {
  engine::UISystem::Get().ScreenSize(GetParam().width, GetParam().height);
  Step(1);
  const engine::Rect clockBefore = RectOf(*clock), pauseBefore = RectOf(*corner),
                     coinsBefore = RectOf(*readout);
  ShowBanner(AdPosition::TopRight);
  const engine::Rect strip = Banner();
  for (engine::GameObject* o : {clock, clockText, corner, readout})
    EXPECT_FALSE(Overlap(RectOf(*o), strip)) << GetParam().what << " " << o->Name();
  EXPECT_LT(RectOf(*corner).y, pauseBefore.y);
  EXPECT_EQ(RectOf(*readout), coinsBefore);

  banner->Hide();
  Step(1);
  // Exact equality: hiding the banner must bring back the original placement, not one that has
  // drifted by a margin.
  EXPECT_EQ(RectOf(*clock), clockBefore);
  EXPECT_EQ(RectOf(*corner), pauseBefore);
}

INSTANTIATE_TEST_SUITE_P(Windows, SafeAreaWindowTest, ::testing::ValuesIn(kWindows));

TEST_F(SafeAreaTest, ABottomBannerPushesWhatItCoversUp) {
  auto& pad = ui::Element("Pad", *root, {{200, 100}, {320, 160}, {0.5f, 0}});
  area->KeepClear({Rect(pad)});
  ShowBanner(AdPosition::Bottom);
  // The pad spans 20 to 180 above the bottom edge, so its lower part starts out under the banner.
  EXPECT_NEAR(RectOf(pad).y, Banner().y + Banner().height + area->margin, 0.01f);
}

TEST_F(SafeAreaTest, WithoutWindowFitTheElementKeepsItsPlacement) {
  area->fitWindow = false;
  engine::UISystem::Get().ScreenSize(2520, 1080);
  // Stretch clears offsets an earlier fit may have left. Refresh then runs directly, without a
  // frame, and must keep the 1920 by 1080 reference size despite the wider window.
  Rect(*root)->Stretch();
  area->Refresh();
  EXPECT_EQ(RectOf(*root), (engine::Rect{0, 0, 1920, 1080}));
}

}  // namespace
