/*
 * Builds widgets with the functions of Widgets.h on a fresh canvas and checks the objects they
 * make: names, parents, rectangles, colours and whether they catch the pointer. Positions are in
 * reference units with y up, on an area of 1920 by 1080, so the centre is (960, 540). Expected
 * looks come from CurrentTheme, which keeps these tests valid when the theme changes. The last
 * fixture swaps in a theme file of its own, to show that the builders read the theme and have no
 * fixed values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ui/UITestFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

class WidgetsTest : public ui_testing::UITest {
 protected:
  // The base fixture is constructed before this member, so the engine is up when the canvas is
  // made.
  WidgetsTest() : canvas(MakeCanvas("Canvas")) {}

  static Rect RectOf(const GameObject& o) { return engine::RectTransform::ReferenceRectOf(o); }
  // The object the pointer catches at a reference point, if any.
  GameObject* CaughtAt(Vec2 reference) {
    // HitTest takes window pixels, so the reference point is converted first; the target is null
    // where nothing catches the pointer.
    return engine::UISystem::Get().HitTest(Screen(reference)).target;
  }

  GameObject& canvas;
};

// A placement is offset, size, anchor and pivot, the last two in fractions with the centre as
// default. The second row is anchored at the top left: its pivot lands at (0 + 110, 1080 - 70) =
// (110, 1010), and half of 160 by 60 off that gives the corner (30, 980). The fourth hangs from
// the top by its own top edge: 960 - 200 = 760 and 1080 - 100 = 980.
TEST_F(WidgetsTest, ElementSitsItsPivotAtTheOffsetFromTheAnchor) {
  struct Case {
    ui::Placement at;
    Rect expected;  // x, y of the lower left corner, width, height
  } cases[] = {
      {{{0, 0}, {200, 100}}, {860, 490, 200, 100}},
      {{{110, -70}, {160, 60}, {0, 1}}, {30, 980, 160, 60}},
      {{{-200, 190}, {320, 320}, {1, 0}}, {1560, 30, 320, 320}},
      {{{0, 0}, {400, 100}, {0.5f, 1}, {0.5f, 1}}, {760, 980, 400, 100}},
  };
  for (const Case& c : cases) {
    const Rect r = RectOf(ui::Element("E", canvas, c.at));
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

TEST_F(WidgetsTest, LabelIsInTheThemesTextColourAndLetsThePointerThrough) {
  engine::Text& label =
      ui::Label("Score", canvas, {{0, 0}, {300, 80}}, "12", 52, engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(label.GetGameObject().Name(), "Score");
  EXPECT_EQ(label.GetText(), "12");
  EXPECT_EQ(label.FontSize(), 52);
  EXPECT_EQ(label.Alignment(), engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(label.GetColor(), ui::CurrentTheme().palette.text);
  // A label over a button must not take the click meant for the button.
  EXPECT_FALSE(label.RaycastTarget());
}

TEST_F(WidgetsTest, APanelCatchesThePointerAndAnIconOverItDoesNot) {
  Image& panel = ui::Panel("Box", canvas, {{0, 0}, {600, 400}}, {0, 0, 1, 1});
  Image& icon =
      ui::Icon("Mark", panel.GetGameObject(), {{0, 0}, {64, 64}}, {1, 1, 1, 1}, "coin_icon");
  EXPECT_EQ(panel.GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(icon.Sprite(), "coin_icon");
  Step();
  // The icon lies over the panel's centre, so getting the panel back shows that the icon is passed
  // over.
  EXPECT_EQ(CaughtAt({960, 540}), &panel.GetGameObject());
  // The panel ends at 960 + 300 = 1260, so this point is beside it, where the canvas itself must
  // catch nothing.
  EXPECT_EQ(CaughtAt({1500, 540}), nullptr);
}

// The bar is two objects: a back, placed where the caller asked, and the fill as its child with
// the same rectangle. Unless a name is given, the back is called after the bar with "Back" added.
TEST_F(WidgetsTest, ABarFillsItsBackFromTheLeftAndCatchesNothing) {
  Image& bar = ui::Bar("timer", canvas, {{0, -60}, {700, 44}, {0.5f, 1}}, {0, 1, 0, 1},
                       {0.1f, 0.1f, 0.1f, 0.6f});
  GameObject* back = canvas.FindChild("timerBack");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(bar.GetGameObject().Parent(), back);
  EXPECT_EQ(bar.GetGameObject().Name(), "timer");
  EXPECT_TRUE(bar.Filled());
  EXPECT_EQ(bar.Method(), engine::FillMethod::Horizontal);
  EXPECT_EQ(bar.GetColor(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(back->GetComponent<Image>()->GetColor(), (Color{0.1f, 0.1f, 0.1f, 0.6f}));
  const Rect outer = RectOf(*back), inner = RectOf(bar.GetGameObject());
  EXPECT_EQ(inner.x, outer.x);
  EXPECT_EQ(inner.width, outer.width);
  EXPECT_EQ(inner.height, outer.height);
  Step();
  // The bar's centre, 60 below the top edge, where both the fill and its back lie.
  EXPECT_EQ(CaughtAt({960, 1080 - 60}), nullptr);

  // The last argument names the back, for callers that look it up by another name than
  // "nitroFillBack".
  ui::Bar("nitroFill", canvas, {{0, 0}, {400, 34}}, {0, 0, 1, 1}, {0, 0, 0, 1}, "nitroBack");
  ASSERT_NE(canvas.FindChild("nitroBack"), nullptr);
  EXPECT_NE(canvas.FindChild("nitroBack")->FindChild("nitroFill"), nullptr);
}

// The caption is a child as large as the button, so the click in the middle also shows that the
// caption does not take it. The button's centre is 60 above the middle of the area, hence y = 600.
TEST_F(WidgetsTest, ACaptionedButtonClicksAndItsCaptionCoversIt) {
  int clicks = 0;
  engine::Button& button = ui::CaptionedButton("PlayBtn", canvas, {{0, 60}, {520, 170}}, "PLAY");
  button.OnClick().AddListener([&clicks] { ++clicks; });
  const ui::ButtonLook standard = ui::StandardButton();
  EXPECT_EQ(button.GetGameObject().GetComponent<Image>()->GetColor(), standard.color);
  GameObject* caption = button.GetGameObject().FindChild("Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetComponent<engine::Text>()->GetText(), "PLAY");
  EXPECT_EQ(caption->GetComponent<engine::Text>()->FontSize(), standard.captionSize);
  EXPECT_EQ(RectOf(*caption).width, 520);
  EXPECT_EQ(RectOf(*caption).height, 170);
  ClickAt({960, 600});
  EXPECT_EQ(clicks, 1);

  // The last argument names the caption's object, here "Text" in place of "Caption".
  engine::Button& pause = ui::CaptionedButton("PauseGame", canvas, {{-90, -80}, {120, 120}, {1, 1}},
                                              "II", ui::HudButton(), "Text");
  ASSERT_NE(pause.GetGameObject().FindChild("Text"), nullptr);
  EXPECT_EQ(pause.GetGameObject().FindChild("Text")->GetComponent<engine::Text>()->FontSize(),
            ui::HudButton().captionSize);
  // An empty caption makes no child at all, so code that looks for one must expect null.
  engine::Button& blank = ui::CaptionedButton("Level01", canvas, {{0, -300}, {200, 180}}, "");
  EXPECT_EQ(blank.GetGameObject().FindChild("Caption"), nullptr);
}

// The rim is a sibling of the window, not its child, and comes first. It is larger on all sides,
// so drawn after the window it would hide it.
TEST_F(WidgetsTest, AWindowHasItsRimDrawnJustBeforeIt) {
  GameObject& dim = ui::Cover("StorePanel", canvas, ui::CurrentTheme().palette.dim).GetGameObject();
  Image& window = ui::Window("StoreFrame", dim, {{0, -50}, {1600, 900}});
  GameObject* rim = dim.FindChild("StoreFrameRim");
  ASSERT_NE(rim, nullptr);
  ASSERT_EQ(dim.GetTransform().ChildCount(), 2u);
  EXPECT_EQ(&dim.GetTransform().GetChild(0)->GetGameObject(), rim);
  EXPECT_EQ(&dim.GetTransform().GetChild(1)->GetGameObject(), &window.GetGameObject());
  const ui::Theme& theme = ui::CurrentTheme();
  EXPECT_EQ(window.GetColor(), theme.palette.panel);
  EXPECT_EQ(rim->GetComponent<Image>()->GetColor(), theme.palette.rim);
  const Rect inner = RectOf(window.GetGameObject()), outer = RectOf(*rim);
  EXPECT_EQ(outer.x, inner.x - theme.sizes.rimWidth);
  // The rim reaches rimWidth beyond the window on both sides, so it is wider by twice that.
  EXPECT_EQ(outer.width, inner.width + 2 * theme.sizes.rimWidth);
  EXPECT_EQ(outer.height, inner.height + 2 * theme.sizes.rimWidth);
  const Rect cover = RectOf(dim);
  EXPECT_EQ(cover.width, engine::kReferenceWidth);
  EXPECT_EQ(cover.height, engine::kReferenceHeight);
}

// The two numbers are the frame's height and the title's height above the middle. A screen starts
// inactive, and its owner has to switch it on.
TEST_F(WidgetsTest, AFramedScreenWaitsSwitchedOffWithItsFrameAndTitle) {
  GameObject& screen = ui::FramedScreen("gamePauseScreen", canvas, "PAUSED", 760, 290);
  EXPECT_FALSE(screen.ActiveSelf());
  const ui::Theme& theme = ui::CurrentTheme();
  EXPECT_EQ(screen.GetComponent<Image>()->GetColor(), theme.palette.hudDim);
  GameObject* frame = screen.FindChild("Frame");
  GameObject* title = screen.FindChild("Title");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(frame->GetComponent<Image>()->GetColor(), theme.palette.hudPanel);
  EXPECT_FALSE(frame->GetComponent<Image>()->RaycastTarget());
  EXPECT_EQ(RectOf(*frame).height, 760);
  EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(), "PAUSED");
  EXPECT_EQ(title->GetComponent<engine::Text>()->FontSize(), theme.sizes.screenTitle);
  // The rectangle's y is its lower edge, so half the height is added to get the title's centre:
  // 540 + 290 = 830.
  EXPECT_EQ(RectOf(*title).y + RectOf(*title).height / 2, 540 + 290);
}

// A fixture whose engine reads its theme from a folder of the test's own.
class ThemedWidgetsTest : public WidgetsTest {
 protected:
  // The theme is read only once, so the file and the assets path must both be in place before the
  // first builder asks for it. That is why this is done in the constructor and not in the test
  // body.
  ThemedWidgetsTest() : previousAssets(engine::Application::AssetsPath()) {
    engine::MakeDirectories(assets.File("ui"));
    engine::WriteFileAtomic(assets.File("ui/theme.json"),
                            R"({"palette": {"button": [0, 0.5, 1, 1], "panel": [0.2, 0, 0, 1],
                                            "rim": [1, 1, 0, 1], "text": [0, 0, 0, 1]},
                                "sizes": {"caption": 30, "hudCaption": 60, "rimWidth": 10}})");
    engine::Application::AssetsPath(assets.Path());
  }
  // Puts the process-wide path back, so that later tests do not look for assets in this temporary
  // folder.
  ~ThemedWidgetsTest() override { engine::Application::AssetsPath(previousAssets); }

  testing_support::TempFolder assets;
  std::string previousAssets;
};

// The expected values are those written in the fixture's theme file, not read back from
// CurrentTheme, so a builder with a fixed colour or size would fail here.
TEST_F(ThemedWidgetsTest, EveryBuilderTakesItsLookFromTheTheme) {
  engine::Button& button = ui::CaptionedButton("OK", canvas, {{0, 0}, {280, 110}}, "OK");
  EXPECT_EQ(button.GetGameObject().GetComponent<Image>()->GetColor(), (Color{0, 0.5f, 1, 1}));
  const engine::Text* caption =
      button.GetGameObject().FindChild("Caption")->GetComponent<engine::Text>();
  EXPECT_EQ(caption->FontSize(), 30);
  EXPECT_EQ(caption->GetColor(), (Color{0, 0, 0, 1}));
  EXPECT_EQ(ui::HudButton().captionSize, 60);

  Image& window = ui::Window("MessageFrame", canvas, {{0, 0}, {1300, 400}});
  EXPECT_EQ(window.GetColor(), (Color{0.2f, 0, 0, 1}));
  const GameObject* rim = canvas.FindChild("MessageFrameRim");
  EXPECT_EQ(rim->GetComponent<Image>()->GetColor(), (Color{1, 1, 0, 1}));
  EXPECT_EQ(RectOf(*rim).width, 1300 + 2 * 10);
  // A key or value the loader refused would have given a warning, so this also vouches for the
  // fixture's file.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

}  // namespace
