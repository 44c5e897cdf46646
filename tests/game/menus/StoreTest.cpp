/*
 * Drives the store overlay the way a player would, by pressing a product's button and confirming
 * the purchase sheet, then checks what was granted. The fixture builds the overlay with five
 * products, and some tests call the Store component directly to see its effect without a purchase
 * around it. Save() gives the live data and OnDisk() the stored copy, so comparing the two shows
 * whether a path has saved as well as granted. The last test leaves the store and covers the ad
 * manager singleton and its video messages.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/core/UnlockRecords.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/StoreOverlayObject.h"
#include "game/menus/internal/MVL_AdManager.h"
#include "game/menus/internal/MVL_Store.h"
#include "game/menus/internal/Store.h"
#include "tests/game/menus/EconomyFixture.h"

namespace {

class StoreTest : public economy_testing::EconomyTest {
 protected:
  StoreTest() {
    auto& canvas = engine::GameObject::Create("StoreCanvas");
    canvas.AddComponent<engine::Canvas>();
    panel = &CreateStoreOverlay(canvas, {{"coins.small", StoreOperation::BuyCoins, 5000},
                                         {"remove.ads", StoreOperation::RemoveAds},
                                         {"all.cars", StoreOperation::UnlockAllPlayers},
                                         {"all.levels", StoreOperation::UnlockAllLevels},
                                         {"everything", StoreOperation::UnlockEverything}});
    panel->SetActive(true);
    Step(1);
  }
  Store& TheStore() { return *panel->GetComponent<Store>(); }
  // Takes the name of the overlay button, not the product identifier: "BuyCoins5000" is the button
  // of the product "coins.small".
  void Buy(const std::string& button) {
    Click(button);
    ConfirmStoreSheet();
  }
  // Empty lists count as unlocked, so the result means something only for record kinds that exist.
  // A test that expects false needs at least one locked record in the save.
  static bool AllUnlocked(const SaveData& s) {
    for (const auto& p : s.PlayersData)
      if (!p.isUnlocked) return false;
    for (const auto& l : s.LevelDatas)
      if (!l.isUnlocked) return false;
    return true;
  }

  engine::Ref<engine::GameObject> panel;
};

TEST_F(StoreTest, CoinPackAddsItsAmountAndSaves) {
  // The starting balance is saved first so that memory and disk agree: 20 + 5000 gives 5020, and
  // the second sale gives 10020.
  Save().Coins = 20;
  MVDataBase::SaveProgress();
  Buy("BuyCoins5000");
  EXPECT_EQ(Save().Coins, 5020);
  EXPECT_EQ(OnDisk().Coins, 5020);
  Buy("BuyCoins5000");  // a consumable sells again
  EXPECT_EQ(OnDisk().Coins, 10020);
}

TEST_F(StoreTest, FailedPurchaseGrantsNothing) {
  // Failures are keyed by product identifier, while the purchases below go by button name.
  StoreSettings(
      {{"failures", {{"coins.small", "UserCancelled"}, {"everything", "PaymentDeclined"}}}});
  Records(2, 2);
  Buy("BuyCoins5000");
  Buy("UnlockEverything");
  EXPECT_EQ(OnDisk().Coins, 5);
  EXPECT_FALSE(Save().RemoveAds);
  EXPECT_FALSE(Save().UnlockCars);
}

struct BulkCase {
  const char* button;
  bool cars, levels, noAds;
};

class StoreBulkTest : public StoreTest, public ::testing::WithParamInterface<BulkCase> {};

// Buying must do two things: unlock the records that exist and set a flag that later records
// follow. With 2 players and 3 levels the last indexes are 1 and 2; after growing to 5 and 6 they
// are 4 and 5, which no purchase ever touched directly.
TEST_P(StoreBulkTest, BulkPurchaseReachesRecordsMadeLater) {
  const BulkCase& c = GetParam();
  Records(2, 3);
  Buy(c.button);
  const SaveData disk = OnDisk();
  EXPECT_EQ(disk.PlayersData[1].isUnlocked, c.cars);
  EXPECT_EQ(disk.LevelDatas[2].isUnlocked, c.levels);
  EXPECT_EQ(disk.UnlockCars, c.cars);
  EXPECT_EQ(disk.UnlockLevels, c.levels);
  EXPECT_EQ(disk.RemoveAds, c.noAds);
  // More cars and levels arrive with a later version of the screens.
  UnlockRecords::GrowPlayers(Save(), 5);
  UnlockRecords::GrowLevels(Save(), 6);
  EXPECT_EQ(Save().PlayersData[4].isUnlocked, c.cars);
  EXPECT_EQ(Save().LevelDatas[5].isUnlocked, c.levels);
}

// The button name doubles as the test name, so it must be unique here and hold only characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Cases, StoreBulkTest,
                         ::testing::Values(BulkCase{"UnlockAllPlayers", true, false, false},
                                           BulkCase{"UnlockAllLevels", false, true, false},
                                           BulkCase{"UnlockEverything", true, true, true},
                                           BulkCase{"RemoveAds", false, false, true}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(StoreTest, UnlockEverythingStaysInMemoryUntilSaved) {
  Records(2, 2);
  TheStore().UnlockEverything();
  EXPECT_TRUE(AllUnlocked(Save()));
  EXPECT_TRUE(Save().RemoveAds);
  EXPECT_FALSE(OnDisk().RemoveAds);
  // This can be false only if the disk already holds a locked record, so it relies on Records
  // having written its records as well as created them.
  EXPECT_FALSE(AllUnlocked(OnDisk()));
  TheStore().SaveDataBase();
  const SaveData disk = OnDisk();
  EXPECT_TRUE(AllUnlocked(disk));
  EXPECT_TRUE(disk.RemoveAds);
}

// With nothing to unlock, the purchase survives only as a flag. Growing to three players then
// creates them unlocked, while the level list stays empty and adds nothing to the final check.
TEST_F(StoreTest, BulkUnlockWithNoRecordsCreatesNone) {
  TheStore().UnlockAllPlayers();
  TheStore().UnlockAllLevels();
  EXPECT_TRUE(Save().PlayersData.empty());
  EXPECT_TRUE(Save().LevelDatas.empty());
  UnlockRecords::GrowPlayers(Save(), 3);
  EXPECT_TRUE(AllUnlocked(Save()));
}

TEST_F(StoreTest, OverlayListsTheCatalogueAndCloses) {
  const auto& items = panel->GetComponent<MVL_Store>()->CurrencyItems;
  // The order follows the list given to CreateStoreOverlay. That list holds no prices or display
  // names, so the values checked below are filled in by the overlay's own code.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].Identifier, "coins.small");
  EXPECT_EQ(items[0].Price, "$0.99");
  EXPECT_EQ(items[0].AmountToGive, 5000);
  EXPECT_EQ(items[4].Name, "Unlock Everything");
  EXPECT_EQ(items[4].CurrencyType, Moravel::DevelopmentKit::CurrencyTypes::Other);
  EXPECT_EQ(TextOf(*panel, "StoreFrame/BuyCoins5000/ItemPrice"), "$0.99");
  Click("CloseStoreBtn");
  EXPECT_FALSE(panel->ActiveSelf());
}

// The first manager created stays the instance when a second one appears. The controller object is
// made beforehand because the missing-video message is written to its MessageText.
TEST_F(StoreTest, KitVideoHooks) {
  CreateInAppControllerObject();
  auto& kit = engine::GameObject::Create("Kit").AddComponent<MVL_AdManager>();
  auto& later = engine::GameObject::Create("Later").AddComponent<MVL_AdManager>();
  Step(1);
  EXPECT_EQ(MVL_AdManager::Instance(), &kit);
  EXPECT_NE(MVL_AdManager::Instance(), &later);
  kit.RequestVideoAdForUnlockingItem();
  EXPECT_TRUE(log.Contains("Completed Ad"));
  kit.OnVideoAdForUnlockingItemNotBeenLoaded();
  EXPECT_EQ(MVL_InAppController::Instance()->MessageText->GetText(),
            Moravel::Monetization::AdManager::NoVideoMessage);
}

}  // namespace
