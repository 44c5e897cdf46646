/*
 * Checks two small popup helpers: a messenger that shows one of two windows with a text, and a
 * component that hides its object after a delay.
 */
#include <gtest/gtest.h>

#include "game/menus/internal/MVL_Autohide.h"
#include "game/menus/internal/MVL_Messenger.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using MessengerTest = menu_testing::MenuTest;
using Moravel::DevelopmentKit::MessageType;

TEST_F(MessengerTest, EachLookHidesTheOtherAndShowsTheText) {
  auto& o = engine::GameObject::Create("Messenger");
  auto& m = o.AddComponent<MVL_Messenger>();
  m.PurchaseWindow = &engine::GameObject::Create("PurchaseWindow", &o);
  m.RunOutMoneyWindow = &engine::GameObject::Create("RunOutMoneyWindow", &o);
  m.MsgText = &engine::GameObject::Create("MsgText", &o).AddComponent<engine::Text>();
  // Neither window was switched off after creation, so this first call must hide the money window
  // as well as show its own.
  m.ShowMessage("Buy it?", MessageType::PurchaseWindow);
  EXPECT_TRUE(m.PurchaseWindow->ActiveSelf());
  EXPECT_FALSE(m.RunOutMoneyWindow->ActiveSelf());
  m.ShowMessage("No coins", MessageType::RunOutOfMoney);
  EXPECT_FALSE(m.PurchaseWindow->ActiveSelf());
  EXPECT_TRUE(m.RunOutMoneyWindow->ActiveSelf());
  EXPECT_EQ(m.MsgText->GetText(), "No coins");
  // Hides the whole messenger object, not just the window in use.
  m.MakeMeDeactive();
  EXPECT_FALSE(o.ActiveSelf());
}

// The delay lies between 2.0 and 2.6 seconds. At the first check, 4.0 seconds have passed since
// the object was created but only 2.0 since it was shown again, so a timer left from the first
// showing would already have hidden it.
TEST_F(MessengerTest, AutohideHidesAfterItsTimeAndRestartsOnEveryShowing) {
  auto& o = engine::GameObject::Create("Popup");
  o.AddComponent<MVL_Autohide>();
  StepSeconds(2.0f);
  o.SetActive(false);
  o.SetActive(true);  // shown again: the earlier hide must not cut this showing short
  StepSeconds(2.0f);
  EXPECT_TRUE(o.ActiveSelf());
  StepSeconds(0.6f);
  EXPECT_FALSE(o.ActiveSelf());
}

}  // namespace
