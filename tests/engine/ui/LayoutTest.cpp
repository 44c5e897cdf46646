/*
 * Checks where UI rectangles end up and which graphics and texts are reported, and in what order.
 * The first two tests run tables of cases through one reused RectTransform, in reference units and
 * then in screen pixels. The last two build small trees and query UISystem for the drawing order
 * and the visible texts. Reference coordinates grow upward from the bottom left, while screen
 * coordinates grow downward from the top left.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using ui_testing::UITest;

namespace {
class LayoutTest : public UITest {};
}  // namespace

TEST_F(LayoutTest, RectFollowsAnchorsPivotAndOffsets) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
  };
  // The parent covers (100, 100)-(500, 300).
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 120, 100, 50}},
      {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {400, 250, 100, 50}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {110, 120, 380, 160}},
      {"stretched across the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 5},
       {0, 30},
       {100, 105, 400, 30}},
  };
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& parent = MakeElement("Parent", canvas, {300, 200}, {400, 200});
  GameObject& child = GameObject::Create("Child", &parent);
  auto& rt = child.AddComponent<RectTransform>();
  // The same child serves every case, so each one sets all five properties; a property left out
  // would carry over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt.AnchorMin(c.anchorMin);
    rt.AnchorMax(c.anchorMax);
    rt.Pivot(c.pivot);
    rt.AnchoredPosition(c.position);
    rt.SizeDelta(c.sizeDelta);
    // With margins, the size is the anchored span plus the delta: 400 - 20 = 380 by 200 - 40 =
    // 160, centred on (300, 200), so the corner is at (110, 120). With the top-right pivot, the
    // size is taken off the corner (500, 300), giving (400, 250).
    EXPECT_EQ(rt.ReferenceRect(), c.expected);
  }
  // Without a RectTransform an object fills its parent.
  EXPECT_EQ(RectTransform::ReferenceRectOf(GameObject::Create("Plain", &parent)),
            (Rect{100, 100, 400, 200}));
}

TEST_F(LayoutTest, ScreenRectIsScaledToFitWithBars) {
  GameObject& canvas = MakeCanvas("Canvas");
  // 960×100 at the top-left corner of the reference area.
  auto& rt = GameObject::Create("Bar", &canvas).AddComponent<RectTransform>();
  // Anchor and pivot are both the top-left corner, so the bar hangs down from it.
  rt.Place({0, 1}, {0, 0}, {960, 100}, {0, 1});
  struct Case {
    int w, h;
    Rect expected;
  };
  const std::vector<Case> cases = {
      {1920, 1080, {0, 0, 960, 100}},
      {960, 540, {0, 0, 480, 50}},
      {1920, 1440, {0, 180, 960, 100}},  // bars above and below
      {2400, 1080, {240, 0, 960, 100}},  // bars left and right
  };
  for (const auto& c : cases) {
    // The scale is the smaller of the two ratios to 1920×1080, and the spare room is split evenly.
    // At 1920×1440 the scale is 1 and 360 spare pixels give bars of 180; at 960×540 everything is
    // halved.
    UISystem::Get().ScreenSize(c.w, c.h);
    EXPECT_EQ(rt.ScreenRect(), c.expected) << c.w << "x" << c.h;
  }
  // The last case's 2400×1080 screen is still set, so the 240 wide left bar comes off x, and y is
  // flipped: 1080 - 50 = 1030.
  const Vec2 back = UISystem::Get().ScreenToReference({240 + 480, 50});
  EXPECT_FLOAT_EQ(back.x, 480);
  EXPECT_FLOAT_EQ(back.y, 1030);
}

TEST_F(LayoutTest, GraphicsDrawByCanvasOrderThenHierarchy) {
  // Top is created first but has the higher order, so creation order alone would give the wrong
  // result.
  GameObject& top = MakeCanvas("Top", 5);
  GameObject& bottom = MakeCanvas("Bottom", 0);
  GameObject& a = MakeElement("A", bottom, {0, 0}, {1, 1});
  a.AddComponent<Image>();
  MakeElement("A1", a, {0, 0}, {1, 1}).AddComponent<Image>();
  MakeElement("B", bottom, {0, 0}, {1, 1}).AddComponent<Image>();
  MakeElement("T", top, {0, 0}, {1, 1}).AddComponent<Image>();
  // A disabled image must not be visited at all.
  MakeElement("Hidden", bottom, {0, 0}, {1, 1}).AddComponent<Image>().Enabled(false);
  std::vector<std::string> order;
  UISystem::Get().ForEachGraphic([&](Graphic& g) { order.push_back(g.Name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "B", "T"}));
}

TEST_F(LayoutTest, VisibleTextsAreKeyedByNameOrPathWhenNamesRepeat) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& hud = MakeElement("Hud", canvas, {0, 0}, {1, 1});
  MakeElement("gameplayTimerText", hud, {0, 0}, {1, 1}).AddComponent<Text>("01:30");
  MakeElement("Label", hud, {0, 0}, {1, 1}).AddComponent<Text>("Coins");
  GameObject& panel = MakeElement("Panel", canvas, {0, 0}, {1, 1});
  MakeElement("Label", panel, {0, 0}, {1, 1}).AddComponent<Text>("Paused");
  GameObject& off = MakeElement("Off", canvas, {0, 0}, {1, 1});
  MakeElement("Hint", off, {0, 0}, {1, 1}).AddComponent<Text>("unseen");
  off.SetActive(false);
  using Texts = std::vector<std::pair<std::string, std::string>>;
  // "Label" occurs twice, so both get their full path, while the timer's name is unique and stands
  // alone. The hint is left out because its parent is off.
  EXPECT_EQ(UISystem::Get().VisibleTexts(), (Texts{{"gameplayTimerText", "01:30"},
                                                   {"Canvas/Hud/Label", "Coins"},
                                                   {"Canvas/Panel/Label", "Paused"}}));
}
