/*
 * Checks where the purchase window, its message dialog and the store overlay lie on the reference
 * screen, and which object a pointer would reach there. RectOf measures the live UI objects, while
 * HitAtCentreOf asks the UI system for the target at a point, so stacking is tested as well as
 * position. Both fixtures build their panel in code and step a frame before anything is measured.
 * Heights grow upwards, so the banner strip is the highest 125 units of the screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/StoreOverlayObject.h"
#include "tests/game/menus/EconomyFixture.h"

using Moravel::DevelopmentKit::Scenes;

namespace {

// The top strip of the reference screen the banner ad takes.
constexpr float kBannerStripBottom = engine::kReferenceHeight - 125;

engine::Rect RectOf(const engine::GameObject& o) {
  return engine::RectTransform::ReferenceRectOf(o);
}

// Throws with the missing path in the message, so a renamed object fails the test by name instead
// of through a null dereference.
engine::GameObject& Child(const engine::GameObject& parent, const std::string& path) {
  engine::GameObject* o = parent.FindChild(path);
  if (!o) throw std::runtime_error("no " + path);
  return *o;
}

// What a pointer at the centre of this object would reach.
engine::GameObject* HitAtCentreOf(const engine::GameObject& o) {
  // Hit testing is given the screen rectangle here, not the reference rectangle that RectOf
  // returns. The object must have a RectTransform, which is not checked.
  const engine::Rect r = o.GetComponent<engine::RectTransform>()->ScreenRect();
  return engine::UISystem::Get().HitTest(r.Center()).target;
}

// Shared edges count as inside, and the comparison has no tolerance for rounding.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class PurchaseWindowLayoutTest : public economy_testing::EconomyTest {
 protected:
  PurchaseWindowLayoutTest() {
    Records(3, 3);
    controller = CreateInAppControllerObject();
    // The controller gets a frame before it is asked to open the window, and the window gets
    // another before it is measured.
    Step(1);
    // The 3 is the number of videos required and the 1 after it the number watched, which the
    // video count test reads back as "3 / 1".
    controller->PurchaseOrUnlockItem(1, Scenes::PlayerSelection, 2500, 0.99f, 3, 1, "car.red");
    Step(1);
  }
  engine::Ref<MVL_InAppController> controller;
};

TEST_F(PurchaseWindowLayoutTest, TheVideoCountReadsRequiredThenWatched) {
  const engine::Text& total = *controller->TotalVideos;
  const engine::Text& watched = *controller->WatchedVideo;
  // "3 / " ends where "  1" begins, so together they read "3 / 1", not "1 3 /".
  EXPECT_EQ(total.Alignment(), engine::TextAnchor::MiddleRight);
  EXPECT_EQ(watched.Alignment(), engine::TextAnchor::MiddleLeft);
  const engine::Rect t = RectOf(total.GetGameObject()), w = RectOf(watched.GetGameObject());
  // The required count must lie to the left of the watched one, yet the two boxes may overlap, as
  // the next check demands.
  EXPECT_LT(t.Center().x, w.Center().x);
  EXPECT_GT(t.x + t.width, w.x);  // the watched count's leading blanks sit under the slash's
  EXPECT_FLOAT_EQ(t.Center().y, w.Center().y);
  const engine::Rect button = RectOf(controller->VideoButton->GetGameObject());
  EXPECT_TRUE(Within(t, button));
  EXPECT_TRUE(Within(w, button));
}

TEST_F(PurchaseWindowLayoutTest, TheWindowClearsTheBannerAndItsBackdropTakesTheClicks) {
  const engine::GameObject& window = *controller->UIPurchaseWindow;
  const engine::Rect frame = RectOf(Child(window, "PurchaseFrame"));
  EXPECT_LE(frame.y + frame.height, kBannerStripBottom);
  EXPECT_EQ(RectOf(window),
            (engine::Rect{0, 0, engine::kReferenceWidth, engine::kReferenceHeight}));
  // Full alpha keeps the menu beneath from showing through the frame.
  EXPECT_EQ(Child(window, "PurchaseFrame").GetComponent<engine::Image>()->GetColor().a, 1.0f);
  // Beside the frame a pointer lands on the dimmed backdrop, not on the menu beneath.
  EXPECT_EQ(engine::UISystem::Get().HitTest({10, 1070}).target, &window);
  // Each button has to be the target at its own centre; a caption or icon above it that took the
  // pointer would fail here.
  for (const engine::Button* b : {controller->VirtualButton.Get(), controller->RealButton.Get(),
                                  controller->VideoButton.Get(), controller->CloseButton.Get()})
    EXPECT_EQ(HitAtCentreOf(b->GetGameObject()), &b->GetGameObject()) << b->GetGameObject().Name();
}

TEST_F(PurchaseWindowLayoutTest, AMessageSitsInTheMiddleOverTheWindowAndHoldsOffItsButtons) {
  controller->ShowAlertMessage("Not Enough Money. Try another method");
  Step(1);
  const engine::GameObject& dialog = *controller->MessageDialog;
  const engine::GameObject& box = Child(dialog, "MessageFrame");
  const engine::Vec2 middle{engine::kReferenceWidth / 2, engine::kReferenceHeight / 2};
  EXPECT_EQ(RectOf(box).Center(), middle);
  EXPECT_TRUE(Within(RectOf(controller->MessageText->GetGameObject()), RectOf(box)));
  // The purchase buttons beneath the backdrop are out of reach; OK is not.
  for (const engine::Button* b : {controller->VirtualButton.Get(), controller->RealButton.Get(),
                                  controller->VideoButton.Get(), controller->CloseButton.Get()}) {
    const engine::GameObject* hit = HitAtCentreOf(b->GetGameObject());
    ASSERT_NE(hit, nullptr);
    // A button beneath the message box gives the box, and one outside it gives the full-screen
    // backdrop, so either answer shows that the button is covered.
    EXPECT_TRUE(hit == &dialog || hit == &box) << b->GetGameObject().Name() << " " << hit->Name();
  }
  engine::GameObject& ok = Child(box, "MessageOkBtn");
  EXPECT_EQ(HitAtCentreOf(ok), &ok);
  Click("MessageOkBtn");
  EXPECT_FALSE(dialog.ActiveSelf());
  // With the dialog closed, the same point reaches the purchase button again, so the blocking
  // lasts no longer than the message.
  EXPECT_EQ(HitAtCentreOf(controller->VirtualButton->GetGameObject()),
            &controller->VirtualButton->GetGameObject());
}

class StoreLayoutTest : public economy_testing::EconomyTest {
 protected:
  StoreLayoutTest() {
    auto& canvas = engine::GameObject::Create("StoreCanvas");
    canvas.AddComponent<engine::Canvas>();
    // The object names looked up in the layout test follow from these entries: a coin pack carries
    // its amount, as in BuyCoins5000, and the others carry the name of their operation.
    panel = &CreateStoreOverlay(canvas, {{"coins.small", StoreOperation::BuyCoins, 5000},
                                         {"coins.medium", StoreOperation::BuyCoins, 15000},
                                         {"coins.large", StoreOperation::BuyCoins, 50000},
                                         {"remove.ads", StoreOperation::RemoveAds},
                                         {"all.cars", StoreOperation::UnlockAllPlayers},
                                         {"all.levels", StoreOperation::UnlockAllLevels},
                                         {"everything", StoreOperation::UnlockEverything}});
    panel->SetActive(true);
    Step(1);
  }
  engine::GameObject* panel = nullptr;
};

TEST_F(StoreLayoutTest, TheFrameFitsUnderTheBannerAndEveryRowIsCentred) {
  const engine::GameObject& frame = Child(*panel, "StoreFrame");
  const engine::Rect f = RectOf(frame);
  EXPECT_LE(f.y + f.height, kBannerStripBottom);
  EXPECT_GE(f.y, 0);
  EXPECT_EQ(f.Center().x, engine::kReferenceWidth / 2);

  const engine::Rect title = RectOf(Child(frame, "StoreTitle"));
  // Buttons are grouped by their exact centre height, so one that is slightly off its row adds
  // another key and breaks the count of two rows. The map is sorted by height, which makes its
  // first entry the lowest row.
  std::map<float, std::vector<engine::Rect>> rows;
  for (const char* name : {"BuyCoins5000", "BuyCoins15000", "BuyCoins50000", "RemoveAds",
                           "UnlockAllPlayers", "UnlockAllLevels", "UnlockEverything"}) {
    const engine::Rect r = RectOf(Child(frame, name));
    EXPECT_TRUE(Within(r, f)) << name;
    EXPECT_LE(r.y + r.height, title.y) << name;
    rows[r.Center().y].push_back(r);
  }
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& [y, row] : rows) {
    // The gap before the first button must equal the gap after the last. In a frame from 100 to
    // 1100, a row from 250 to 950 leaves 150 on both sides. This relies on the names above being
    // listed from left to right within a row.
    EXPECT_FLOAT_EQ(row.front().x - f.x, f.x + f.width - (row.back().x + row.back().width)) << y;
  }
  // The rows take the frame's height: little is left empty under the last one.
  EXPECT_LT(rows.begin()->second.front().y - f.y, f.height / 8);
}

}  // namespace
