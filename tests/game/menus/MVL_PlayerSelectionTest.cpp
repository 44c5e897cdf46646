/*
 * Tests the car selection panel: its saved records, browsing, showroom, stat bars, choosing and
 * buying. Shown() places the panel inside the panel switcher for tests that move between panels,
 * while Cars() alone serves those that need just the panel. Records must be set before the panel
 * is shown, since showing it matches them to the list of cars. Buying runs through the store
 * object, whose events the panel subscribes to when the lock button is clicked and leaves again
 * once the purchase completes or fails.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// Adds a builder for tests in which the car panel has to work together with the panel switcher.
class PlayerSelectionTest : public menu_testing::MenuTest {
 protected:
  // The car panel in the switcher's car slot, shown from the main menu.
  CarPanel Shown(int count) {
    InterfaceController& panels = Panels();
    // The car panel becomes a child of the switcher's slot, so opening or closing that slot shows
    // or hides the cars with it.
    CarPanel cars = Cars(count, panels.PlayerSelection.Get());
    cars.panel->GetGameObject().SetActive(true);
    panels.StartPlayerSelection();
    return cars;
  }
};

TEST_F(PlayerSelectionTest, AFreshRecordGetsOneRecordPerCarWithOnlyTheFirstUnlocked) {
  CarPanel cars = Shown(3);
  const std::vector<PlayerData> expected{{true, 0}, {false, 0}, {false, 0}};
  EXPECT_EQ(Save().PlayersData, expected);
  // The new records are also written to disk, without any action by the player.
  EXPECT_EQ(OnDisk().PlayersData, expected);
  EXPECT_TRUE(cars.panel->ChoosePlayer->ActiveSelf());
  EXPECT_FALSE(cars.panel->PurchasePlayerButton->ActiveSelf());
  EXPECT_EQ(cars.panel->CoinsAmount->GetText(), "5");
}

TEST_F(PlayerSelectionTest, AGrownListAddsLockedRecordsAndKeepsEarlierUnlocks) {
  // The first car is deliberately locked with one video watched. Growing the list must append two
  // records and leave this one as it is, neither unlocking it nor resetting its count.
  Save().PlayersData = {{false, 1}, {true, 0}};
  Shown(4);
  const std::vector<PlayerData> expected{{false, 1}, {true, 0}, {false, 0}, {false, 0}};
  EXPECT_EQ(OnDisk().PlayersData, expected);
}

TEST_F(PlayerSelectionTest, BrowsingStopsAtBothEndsAndHidesThatArrow) {
  // The third "next" on three cars stays at index 2 and hides the next arrow. With a single car
  // the index stays 0, and the hidden arrow is the one for the direction just tried.
  struct Case {
    int cars;
    std::vector<int> moves;  // +1 next, -1 previous
    int expected;
    bool prevShown, nextShown;
  } cases[] = {
      {3, {-1}, 0, false, true}, {3, {1}, 1, true, true},   {3, {1, 1, 1}, 2, true, false},
      {1, {1}, 0, true, false},  {1, {-1}, 0, false, true},
  };
  for (const Case& c : cases) {
    CarPanel cars = Cars(c.cars);
    cars.panel->GetGameObject().SetActive(true);
    for (int move : c.moves) move > 0 ? cars.panel->SelectNext() : cars.panel->SelectPrevious();
    EXPECT_EQ(cars.panel->CurrentPlayer(), c.expected) << c.cars;
    EXPECT_EQ(cars.prevHolder->ActiveSelf(), c.prevShown) << c.cars;
    EXPECT_EQ(cars.nextHolder->ActiveSelf(), c.nextShown) << c.cars;
    // The panel is removed so that the next case starts at the first car with a newly built one.
    engine::DestroyImmediate(cars.panel->GetGameObject());
  }
}

TEST_F(PlayerSelectionTest, ArrowsCarryExactlyOneHandlerAfterEveryShowing) {
  CarPanel cars = Cars(3);
  // Three rounds of showing and hiding, then a fourth showing. Handlers that were added but never
  // removed would number four by then.
  for (int i = 0; i < 3; ++i) {
    cars.panel->GetGameObject().SetActive(true);
    cars.panel->GetGameObject().SetActive(false);
  }
  cars.panel->GetGameObject().SetActive(true);
  EXPECT_EQ(cars.panel->NextPlayer->OnClick().ListenerCount(), 1u);
  cars.panel->NextPlayer->Click();
  // One handler moves from car 0 to car 1; a duplicate would have moved on to car 2.
  EXPECT_EQ(cars.panel->CurrentPlayer(), 1);
}

TEST_F(PlayerSelectionTest, TheShownCarDressesTheShowroomAndPicksItsButton) {
  CarPanel cars = Cars(3);
  cars.panel->GetGameObject().SetActive(true);
  cars.panel->SelectNext();
  const PlayerAttributes& car = cars.panel->Players[1];
  EXPECT_EQ(cars.panel->PlayerName->GetText(), "Car1");
  EXPECT_EQ(cars.panel->PlayerInfoText->GetText(), "About car 1");
  // Compares the material object itself: the body must use the very material listed for this car.
  EXPECT_EQ(cars.panel->BodyMesh->SharedMaterial(), car.BodyMat);
  EXPECT_FLOAT_EQ(cars.panel->RimMat->Color().b, 0.1f);
  EXPECT_TRUE(car.PlayerObject->ActiveSelf());
  // Car 1 is locked in a fresh record, so the purchase button takes the place of the choose
  // button.
  EXPECT_TRUE(cars.panel->PurchasePlayerButton->ActiveSelf());
  EXPECT_FALSE(cars.panel->ChoosePlayer->ActiveSelf());
  EXPECT_FALSE(cars.panel->IsPlayerUnlocked());

  cars.panel->EnablePlayerInfo = false;
  // Loading the details again is what applies the changed setting to the panel.
  cars.panel->LoadDetails(0);
  EXPECT_FALSE(cars.panel->PlayerInfoObject->ActiveSelf());
  EXPECT_FALSE(cars.panel->Speed->GetGameObject().ActiveSelf());
  EXPECT_TRUE(cars.panel->Fuel->GetGameObject().ActiveSelf());  // the other bars stay
}

TEST_F(PlayerSelectionTest, StatBarsGlideTowardTheShownCar) {
  CarPanel cars = Cars(2);
  cars.panel->GetGameObject().SetActive(true);
  Step(1);  // 1/60 s: 5 % of the gap
  // The bar starts empty and the target is 0.2, so 5 % of the gap is 0.01. The share is three
  // times the frame time, here 3/60.
  EXPECT_NEAR(cars.panel->Speed->FillAmount(), 0.2f * 0.05f, 1e-5f);
  // Half a second would give a share of 1.5. It is capped at the whole gap, so the bar stops at
  // 0.2 and does not overshoot.
  Step(1, 0.5f);  // a frame of a third of a second or more lands on the target
  EXPECT_FLOAT_EQ(cars.panel->Speed->FillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(cars.panel->Fuel->FillAmount(), 0.9f);
  cars.panel->SelectNext();
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(cars.panel->Speed->FillAmount(), 0.3f);
}

TEST_F(PlayerSelectionTest, ChoosingRecordsTheCarAndOpensTheRaceSetup) {
  // Both cars are unlocked, so the second one can be chosen without a purchase.
  Save().PlayersData = {{true, 0}, {true, 0}};
  CarPanel cars = Shown(2);
  cars.panel->SelectNext();
  cars.panel->SelectPlayer();
  EXPECT_EQ(Save().LastSelectedPlayer, 1);
  // Choosing changes only the record in memory, so the file still holds the old index.
  EXPECT_EQ(OnDisk().LastSelectedPlayer, 0);  // carried by the next save
  EXPECT_EQ(GameManager::Instance()->CurrentPlayer(), 1);
  EXPECT_FALSE(cars.panel->ChoosePlayer->ActiveSelf());
  EXPECT_TRUE(InterfaceController::Instance()->ModeSelection->ActiveSelf());
  EXPECT_FALSE(InterfaceController::Instance()->PlayerSelection->ActiveSelf());

  // Turns the panel's own switch on again before the switcher goes back to its slot.
  cars.panel->GetGameObject().SetActive(true);
  InterfaceController::Instance()->StartPlayerSelectionFromModeSelection();
  EXPECT_EQ(cars.panel->CurrentPlayer(), 1);  // kept while the scene lives
  cars.panel->BackButton();
  EXPECT_TRUE(InterfaceController::Instance()->MainMenu->ActiveSelf());
}

TEST_F(PlayerSelectionTest, ChoosingShowsAnInterstitialOnlyAfterTheFirstRace) {
  Networks(1, 1);
  Boot();
  // The order matters: the count that allows no ad comes first, so no overlay from an earlier
  // round can be mistaken for a new one.
  for (int gameTime : {1, 2}) {
    Save().GameTime = gameTime;
    CarPanel cars = Shown(1);
    cars.panel->SelectPlayer();
    Step(2);
    EXPECT_EQ(AdOverlayShown(), gameTime > 1) << gameTime;
    // The race setup opens with or without the ad, so an interstitial never holds up the change of
    // panel.
    EXPECT_TRUE(InterfaceController::Instance()->ModeSelection->ActiveSelf()) << gameTime;
    // Removes the switcher together with its panels, so that the next round builds its own.
    engine::DestroyImmediate(InterfaceController::Instance()->GetGameObject());
  }
}

TEST_F(PlayerSelectionTest, CoinsBuyTheShownCarAndThePanelFollows) {
  Save().Coins = 250;
  // Puts the 250 coins on disk too, before the store is created.
  MVDataBase::SaveProgress();
  engine::Ref<MVL_InAppController> store = CreateInAppControllerObject();
  CarPanel cars = Shown(2);
  cars.panel->SelectNext();
  cars.panel->OnClickLockButton();
  ASSERT_TRUE(store->UIPurchaseWindow->ActiveSelf());
  // Pays with coins: 250 before and 50 after, so the car costs 200.
  Click("VirtualButton");
  EXPECT_TRUE(HasLine("Invoke - Complete"));
  EXPECT_TRUE(cars.panel->ChoosePlayer->ActiveSelf());
  EXPECT_EQ(cars.panel->CoinsAmount->GetText(), "50");
  const SaveData disk = OnDisk();
  EXPECT_TRUE(disk.PlayersData[1].isUnlocked);
  EXPECT_EQ(disk.Coins, 50);
  // The panel must let go of the store's event after the purchase, or it would react to the next
  // one as well.
  EXPECT_FALSE(store->OnPurchaseComplete.HasSubscribers());
}

TEST_F(PlayerSelectionTest, AWatchedVideoShowsTheNewCountAndTheCarStaysLocked) {
  engine::Ref<MVL_InAppController> store = CreateInAppControllerObject();
  CarPanel cars = Shown(2);
  cars.panel->SelectNext();
  cars.panel->OnClickLockButton();
  // Calls the store's completion callback directly, so the test needs no ad network to finish a
  // video.
  store->OnVideAdSuccessfullyCompletedCallback();
  EXPECT_EQ(cars.panel->Players[1].WatchedVideo, 1);
  EXPECT_TRUE(cars.panel->PurchasePlayerButton->ActiveSelf());
  cars.panel->OnClickLockButton();
  // Opening the purchase window again hands over the car's new count, which the label shows after
  // two spaces.
  EXPECT_EQ(store->watchedVideo, 1);
  EXPECT_EQ(store->WatchedVideo->GetText(), "  1");
}

TEST_F(PlayerSelectionTest, AFailedPurchaseDropsTheHandlersAndSubscribersFromElsewhereBlockOurs) {
  engine::Ref<MVL_InAppController> store = CreateInAppControllerObject();
  CarPanel cars = Shown(2);
  cars.panel->SelectNext();
  cars.panel->OnClickLockButton();
  // Ends the purchase as failed: the panel's failure handler runs, and afterwards none is left
  // subscribed.
  store->DeregisterSubscriber();
  EXPECT_TRUE(HasLine("Invoke - Failed"));
  EXPECT_FALSE(store->OnPurchaseFailed.HasSubscribers());

  int other = 0;
  // With a foreign subscriber already on the event, the panel adds none of its own. The count
  // stays at 1, and raising the event reaches the foreign handler but not the panel's, which would
  // have logged its completion line.
  store->OnPurchaseComplete.Subscribe([&other] { ++other; });
  cars.panel->OnClickLockButton();
  EXPECT_EQ(store->OnPurchaseComplete.SubscriberCount(), 1u);
  store->OnPurchaseComplete.Raise();
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(HasLine("Invoke - Complete"));
}

TEST_F(PlayerSelectionTest, PlayerPurchasedUnlocksOutrightAndSaves) {
  CarPanel cars = Shown(2);
  cars.panel->SelectNext();
  // Called directly, without a store or a payment: it unlocks the car on display, saves the record
  // and swaps the buttons.
  cars.panel->PlayerPurchased();
  EXPECT_TRUE(OnDisk().PlayersData[1].isUnlocked);
  EXPECT_TRUE(cars.panel->ChoosePlayer->ActiveSelf());
}

}  // namespace
