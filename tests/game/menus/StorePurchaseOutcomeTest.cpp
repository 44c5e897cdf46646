/*
 * Buys through the store's buttons and checks the message shown, the saved record, the coin text
 * and the banner. A test clicks an item, then confirms or cancels the store sheet, and the outcome
 * appears in the purchase controller's dialog, where Message reads it. Expected texts come from
 * StoreCompletedMessage and StoreFailedMessage, so these tests mostly fix which message appears
 * and not its wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/StoreOverlayObject.h"
#include "game/menus/StorePurchaseMessages.h"
#include "game/menus/UpdateCoinEveryWhere.h"
#include "game/monetization/AdManager.h"
#include "packages/ads/BannerStrip.h"
#include "tests/game/menus/EconomyFixture.h"

namespace {

using packages::iap::PurchaseFailureReason;

// Used both to build the overlay and to form the expected messages, so the two cannot drift apart.
const StoreEntry kCoins{"coins.small", StoreOperation::BuyCoins, 5000};
const StoreEntry kRemoveAds{"remove.ads", StoreOperation::RemoveAds, 0};

// The store overlay over a canvas with the purchase controller's message dialog and a coin
// display list, the way the main menu has them.
class StorePurchaseOutcomeTest : public economy_testing::EconomyTest {
 protected:
  StorePurchaseOutcomeTest() {
    controller = CreateInAppControllerObject();
    auto& canvas = engine::GameObject::Create("StoreCanvas");
    canvas.AddComponent<engine::Canvas>();
    coins = &engine::GameObject::Create("Coins", &canvas).AddComponent<engine::Text>();
    // The coin display list sits on the canvas and not inside the overlay, so hiding the overlay
    // leaves it active.
    canvas.AddComponent<UpdateCoinEveryWhere>().Coins.push_back(coins);
    overlay = &CreateStoreOverlay(canvas, {kCoins,
                                           kRemoveAds,
                                           {"all.cars", StoreOperation::UnlockAllPlayers},
                                           {"all.levels", StoreOperation::UnlockAllLevels},
                                           {"everything", StoreOperation::UnlockEverything}});
    overlay->SetActive(true);
    Step(1);
  }
  // A hidden dialog reads as no message, so text left in it from an earlier purchase is not
  // mistaken for a new one.
  std::string Message() {
    return controller->MessageDialog->ActiveSelf() ? controller->MessageText->GetText() : "";
  }

  engine::Ref<MVL_InAppController> controller;
  engine::Ref<engine::GameObject> overlay;
  engine::Text* coins = nullptr;
};

TEST_F(StorePurchaseOutcomeTest, EveryCompletedPurchaseSaysWhatItGranted) {
  struct Case {
    const char* button;
    StoreEntry entry;
  } cases[] = {{"BuyCoins5000", kCoins},
               {"RemoveAds", kRemoveAds},
               {"UnlockAllPlayers", {"all.cars", StoreOperation::UnlockAllPlayers}},
               {"UnlockAllLevels", {"all.levels", StoreOperation::UnlockAllLevels}},
               {"UnlockEverything", {"everything", StoreOperation::UnlockEverything}}};
  for (const Case& c : cases) {
    // Hidden before each purchase, so the check passes only if this purchase opens the dialog
    // again.
    controller->MessageDialog->SetActive(false);
    Click(c.button);
    ConfirmStoreSheet();
    EXPECT_EQ(Message(), StoreCompletedMessage(c.entry)) << c.button;
  }
  // The loop compares a message with itself as built by the same function, so the amount in the
  // wording needs its own check.
  EXPECT_NE(StoreCompletedMessage(kCoins).find("5000 coins"), std::string::npos);
}

TEST_F(StorePurchaseOutcomeTest, CancelledAndFailedPurchasesSaySoAndGrantNothing) {
  // Only the product "everything" is set up to be declined. The coin pack fails because its sheet
  // is cancelled.
  StoreSettings({{"failures", {{"everything", "PaymentDeclined"}}}});
  Click("BuyCoins5000");
  Click("StoreCancelBtn");
  Step(2);
  EXPECT_EQ(Message(), StoreFailedMessage(PurchaseFailureReason::UserCancelled));
  controller->MessageDialog->SetActive(false);
  Click("UnlockEverything");
  ConfirmStoreSheet();
  EXPECT_EQ(Message(), StoreFailedMessage(PurchaseFailureReason::PaymentDeclined));
  // The record starts with 5 coins, so an unchanged 5 shows that neither attempt granted anything.
  EXPECT_EQ(OnDisk().Coins, 5);
  EXPECT_FALSE(OnDisk().RemoveAds);
  // If both reasons gave the same text, the two message checks above could not tell them apart.
  EXPECT_NE(StoreFailedMessage(PurchaseFailureReason::UserCancelled),
            StoreFailedMessage(PurchaseFailureReason::PaymentDeclined));
}

TEST_F(StorePurchaseOutcomeTest, ACoinPackRefreshesTheCoinDisplaysAtOnce) {
  EXPECT_EQ(coins->GetText(), "5");
  Click("BuyCoins5000");
  ConfirmStoreSheet();
  // 5 + 5000 = 5005 has to reach the saved record and the label alike, without any panel being
  // reopened in between.
  EXPECT_EQ(OnDisk().Coins, 5005);
  EXPECT_EQ(coins->GetText(), "5005");
}

TEST_F(StorePurchaseOutcomeTest, AnyButtonCanBuyTheRemovalAndTheBannerGoesAtOnce) {
  Networks(1, 1);
  Boot();
  Moravel::Monetization::AdManager::Instance()->ShowBannerAd(packages::ads::AdPosition::Top);
  StepSeconds(1);
  // A banner must be visible at this point, or the later checks for none would pass without
  // proving anything.
  ASSERT_FALSE(packages::ads::VisibleBanners().empty());
  engine::Button& noAds = engine::ui::CaptionedButton(
      "NoAdsElsewhere", *engine::GameObject::Find("StoreCanvas"), {{0, 0}, {300, 120}}, "NO ADS");
  AttachStorePurchase(noAds, kRemoveAds, *overlay);
  // The overlay is closed first, so the purchase has to work from a button outside it while the
  // store panel is inactive.
  overlay->SetActive(false);
  Step(1);
  Click("NoAdsElsewhere");
  ConfirmStoreSheet();
  // Checked in memory and on disk, because a flag set only in memory would be lost when the game
  // closes.
  EXPECT_TRUE(Save().RemoveAds);
  EXPECT_TRUE(OnDisk().RemoveAds);
  EXPECT_TRUE(packages::ads::VisibleBanners().empty());
  EXPECT_EQ(Message(), StoreCompletedMessage(kRemoveAds));
  StepSeconds(2);  // and it does not come back once a late load arrives
  EXPECT_TRUE(packages::ads::VisibleBanners().empty());
}

}  // namespace
