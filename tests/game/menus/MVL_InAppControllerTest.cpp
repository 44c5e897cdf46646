/*
 * Checks the purchase window, where a car or level is unlocked with coins, with real money or by
 * watching videos. A test opens the window for an item, clicks a button as a player would, and
 * compares the message, the record in memory and the save file. Success saves the unlock, raises
 * the completion event, closes the window and drops its handlers, while a failure leaves the
 * window usable. The fixture brings a store, ad networks and a saved record, and tests with videos
 * set the networks up before calling Boot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/menus/InAppControllerObject.h"
#include "game/menus/MVL_InAppController.h"
#include "packages/ads/Overlay.h"
#include "packages/iap/PurchaseButton.h"
#include "tests/game/menus/EconomyFixture.h"

using Moravel::DevelopmentKit::Scenes;

namespace {

class InAppControllerTest : public economy_testing::EconomyTest {
 protected:
  InAppControllerTest() {
    // Three cars and three levels, so indices 0 to 2 are valid in both lists. The controller comes
    // after the records it works on.
    Records(3, 3);
    controller = CreateInAppControllerObject();
    Step(1);
  }
  MVL_InAppController& C() { return *controller; }
  engine::GameObject& Root() { return C().GetGameObject(); }
  bool WindowOpen() { return C().UIPurchaseWindow->ActiveSelf(); }
  // Empty while the dialog is closed, so a leftover text cannot pass for a new message.
  std::string Message() {
    return C().MessageDialog->ActiveSelf() ? C().MessageText->GetText() : "";
  }
  // Subscribes the way a requesting screen does, counting what reaches it.
  void Subscribe() {
    C().OnPurchaseComplete.Subscribe([this] { ++completed; });
    C().OnPurchaseFailed.Subscribe([this] { ++failed; });
  }
  // Subscribes anew on each call. The counters stay right over several openings because the
  // controller drops its subscribers when the window closes; opening twice without a close would
  // count twice.
  void Open(Scenes kind, int index, int price, int videos = 3, int watched = 0,
            const std::string& product = "car.red") {
    Subscribe();
    C().PurchaseOrUnlockItem(index, kind, price, 1.99f, videos, watched, product);
  }
  // A rewarded video shown to its end, and the network's report.
  void WatchVideo() {
    Click("VideoButton");
    StepSeconds(3);
    Step(3);
  }
  // Any kind other than PlayerSelection is looked up among the levels.
  bool Unlocked(Scenes kind, int index) {
    return kind == Scenes::PlayerSelection ? Save().PlayersData[index].isUnlocked
                                           : Save().LevelDatas[index].isUnlocked;
  }

  engine::Ref<MVL_InAppController> controller;
  int completed = 0;
  int failed = 0;
};

TEST_F(InAppControllerTest, WindowShowsTheRequest) {
  C().PurchaseOrUnlockItem(1, Scenes::PlayerSelection, 250, 2.99f, 3, 1, "car.red");
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(C().VirtualPrice->GetText(), "250");
  EXPECT_EQ(C().RealPrice->GetText(), "2.99$");
  EXPECT_EQ(C().TotalVideos->GetText(), "3 / ");
  EXPECT_EQ(C().WatchedVideo->GetText(), "  1");
  EXPECT_EQ(C().RealButton->GetComponent<packages::iap::PurchaseButton>()->ProductId(), "car.red");
  C().PurchaseOrUnlockItem(1, Scenes::LevelSelection, 0, 3.0f, 0, 0, "track.two");
  // Whole prices lose their decimals: 3.0 reads 3$, while 2.99 above keeps them.
  EXPECT_EQ(C().RealPrice->GetText(), "3$");
}

struct CoinCase {
  const char* name;
  Scenes kind;
  int coins, price;
  bool unlocks;
  int coinsAfter;
  const char* message;
};

class InAppCoinTest : public InAppControllerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(InAppCoinTest, CoinPurchase) {
  const CoinCase& c = GetParam();
  Save().Coins = c.coins;
  // Puts the starting coins in the file too, so the refused purchase can be checked on disk: 199
  // must still be there.
  MVDataBase::SaveProgress();
  int itemPurchased = 0;
  GameManager::Instance()->OnItemPurchased.Subscribe([&] { ++itemPurchased; });
  Open(c.kind, 2, c.price);
  Click("VirtualButton");
  EXPECT_EQ(Unlocked(c.kind, 2), c.unlocks);
  // The neighbouring item stays locked, which catches an index off by one.
  EXPECT_FALSE(Unlocked(c.kind, 1));
  EXPECT_EQ(Save().Coins, c.coinsAfter);
  EXPECT_EQ(Message(), c.message);
  const SaveData disk = OnDisk();
  EXPECT_EQ(disk.Coins, c.coinsAfter);
  EXPECT_EQ(c.kind == Scenes::PlayerSelection ? disk.PlayersData[2].isUnlocked
                                              : disk.LevelDatas[2].isUnlocked,
            c.unlocks);
  EXPECT_EQ(completed, c.unlocks ? 1 : 0);
  EXPECT_EQ(itemPurchased, c.unlocks ? 1 : 0);
  EXPECT_EQ(WindowOpen(), !c.unlocks);
  // A purchase takes the handler off the button along with closing the window; after a refusal it
  // stays, so the player can try again.
  EXPECT_EQ(C().VirtualButton->OnClick().ListenerCount(), c.unlocks ? 0u : 1u);
  // The log line carries the balance from before the purchase, for example 500 coins against a
  // price of 200.
  EXPECT_TRUE(log.Contains(std::to_string(c.coins) + "..Coins ..." + std::to_string(c.price) +
                           "... Index2"));
}

// The rows sit around the boundary: 200 coins pay for a price of 200 and leave 0, while 199 are
// refused and stay untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, InAppCoinTest,
    ::testing::Values(CoinCase{"CarWithCoinsToSpare", Scenes::PlayerSelection, 500, 200, true, 300,
                               MVL_InAppController::CoinUnlockMessage},
                      CoinCase{"LevelForExactlyTheCoins", Scenes::LevelSelection, 200, 200, true, 0,
                               MVL_InAppController::CoinUnlockMessage},
                      CoinCase{"OneCoinShort", Scenes::PlayerSelection, 199, 200, false, 199,
                               MVL_InAppController::NotEnoughMoneyMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InAppControllerTest, AfterTooFewCoinsTheSameWindowStillBuys) {
  Save().Coins = 50;
  Open(Scenes::PlayerSelection, 1, 100);
  Click("VirtualButton");
  EXPECT_EQ(Message(), MVL_InAppController::NotEnoughMoneyMessage);
  // 50 and 50 make exactly the price of 100. The second click goes to the same open window, so the
  // refusal must not have used up its handler.
  C().AddCurrecny(50, false);
  Click("VirtualButton");
  EXPECT_TRUE(Unlocked(Scenes::PlayerSelection, 1));
  EXPECT_EQ(Save().Coins, 0);
}

TEST_F(InAppControllerTest, ReopeningWhileOpenLeavesOneHandlerPerButton) {
  Save().Coins = 1000;
  Open(Scenes::PlayerSelection, 1, 100);
  // Called directly and not through Open, which would subscribe the test a second time and spoil
  // the completion count.
  C().PurchaseOrUnlockItem(1, Scenes::PlayerSelection, 100, 1.99f, 3, 0, "car.red");
  EXPECT_EQ(C().VirtualButton->OnClick().ListenerCount(), 1u);
  EXPECT_EQ(C().VideoButton->OnClick().ListenerCount(), 1u);
  Click("VirtualButton");
  // A second handler left on the button would have charged twice and left 800.
  EXPECT_EQ(Save().Coins, 900);
  EXPECT_EQ(completed, 1);
}

TEST_F(InAppControllerTest, AnotherKindOfItemOnlyShowsTheWindow) {
  Save().Coins = 1000;
  // Planted beforehand to show that a request of another kind leaves the product on the button
  // alone.
  C().RealButton->GetComponent<packages::iap::PurchaseButton>()->ProductId("earlier");
  C().PurchaseOrUnlockItem(1, Scenes::MainMenu, 100, 1, 3, 0, "car.red");
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(C().VirtualButton->OnClick().ListenerCount(), 0u);
  EXPECT_EQ(C().VideoButton->OnClick().ListenerCount(), 0u);
  EXPECT_EQ(C().RealButton->GetComponent<packages::iap::PurchaseButton>()->ProductId(), "earlier");
  // With no handler attached the click does nothing, although the coins would cover the price.
  Click("VirtualButton");
  EXPECT_EQ(Save().Coins, 1000);
}

TEST_F(InAppControllerTest, StorePurchaseUnlocksSavesAndCloses) {
  Open(Scenes::LevelSelection, 1, 100, 3, 0, "track.two");
  Click("RealButton");
  ConfirmStoreSheet();
  EXPECT_TRUE(Unlocked(Scenes::LevelSelection, 1));
  // Read back from the file, since an unlock held just in memory would be lost at the next start.
  EXPECT_TRUE(OnDisk().LevelDatas[1].isUnlocked);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(Message(), MVL_InAppController::UnlockMessage);
}

TEST_F(InAppControllerTest, FailedOrCancelledStorePurchaseKeepsTheWindow) {
  // Reloads the store so that purchases fail after the sheet has been confirmed.
  StoreSettings({{"failAll", true}});
  Open(Scenes::PlayerSelection, 1, 100);
  Click("RealButton");
  ConfirmStoreSheet();
  EXPECT_EQ(Message(), MVL_InAppController::PurchaseFailedMessage);
  EXPECT_TRUE(WindowOpen());
  EXPECT_FALSE(Unlocked(Scenes::PlayerSelection, 1));
  EXPECT_FALSE(OnDisk().PlayersData[1].isUnlocked);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(C().VirtualButton->OnClick().ListenerCount(), 1u);

  // Closes the dialog first, so the message checked below must come from the cancellation and not
  // from the failure before it.
  C().MessageDialog->SetActive(false);
  Click("RealButton");
  Click("StoreCancelBtn");
  Step(2);
  EXPECT_EQ(Message(), MVL_InAppController::PurchaseFailedMessage);
  EXPECT_TRUE(WindowOpen());
}

TEST_F(InAppControllerTest, RealMoneyButtonBuysAgainAfterEveryClose) {
  // Opening and closing without buying must not wear out the store button; a purchase after three
  // rounds has to bring up the sheet and unlock the item asked for last.
  for (int round = 0; round < 3; ++round) {
    Open(Scenes::PlayerSelection, 1, 100);
    Step(1);
    Click("CloseButton");
    EXPECT_FALSE(WindowOpen());
  }
  Open(Scenes::PlayerSelection, 2, 100);
  Click("RealButton");
  ASSERT_NE(engine::GameObject::Find("StoreSheet"), nullptr);
  ConfirmStoreSheet();
  EXPECT_TRUE(Unlocked(Scenes::PlayerSelection, 2));
  // Closed by the purchase and opened at once for another car: the button buys that one.
  Open(Scenes::PlayerSelection, 1, 100);
  Click("RealButton");
  ConfirmStoreSheet();
  EXPECT_TRUE(Unlocked(Scenes::PlayerSelection, 1));
}

TEST_F(InAppControllerTest, ThreeVideosUnlockOneAtATime) {
  Networks(1, 1);
  Boot();
  const char* expected[] = {"You need to watch 2 more Videos to unlock this item.",
                            "You need to watch 1 more Videos to unlock this item.",
                            MVL_InAppController::UnlockMessage};
  // The window closes after each counted video, so it is opened anew each time. Of three required,
  // the first leaves 2, the second leaves 1 and the third unlocks.
  for (int video = 0; video < 3; ++video) {
    // Passes the stored count along, as a screen showing the progress would.
    Open(Scenes::PlayerSelection, 2, 100, 3, Save().PlayersData[2].watchedVideo);
    WatchVideo();
    EXPECT_EQ(Message(), expected[video]) << video;
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(C().AdLoadingScreen->ActiveSelf());
    EXPECT_EQ(completed, video + 1);
    // Each single video is saved, so the progress towards the unlock survives a restart.
    EXPECT_EQ(OnDisk().PlayersData[2].watchedVideo, video + 1);
    EXPECT_EQ(Unlocked(Scenes::PlayerSelection, 2), video == 2);
  }
  EXPECT_EQ(log.Count("work video"), 3);
  EXPECT_TRUE(log.Contains("3 .... 3"));
}

struct VideoCountCase {
  const char* name;
  int required, alreadyWatched;
};

class InAppVideoCountTest : public InAppControllerTest,
                            public ::testing::WithParamInterface<VideoCountCase> {};

TEST_P(InAppVideoCountTest, NextVideoUnlocks) {
  Networks(1, 1);
  Boot();
  // The new video is added to this count, and reaching or passing the requirement unlocks: 1 of 0,
  // 3 of 2 and 6 of 2. A test for equality would fail on the first and last.
  Save().LevelDatas[1].watchedVideo = GetParam().alreadyWatched;
  // The count passed when opening is only shown; the stored count decides.
  Open(Scenes::LevelSelection, 1, 100, GetParam().required, 0, "track.two");
  WatchVideo();
  EXPECT_TRUE(Unlocked(Scenes::LevelSelection, 1));
  EXPECT_EQ(Message(), MVL_InAppController::UnlockMessage);
}

INSTANTIATE_TEST_SUITE_P(Cases, InAppVideoCountTest,
                         ::testing::Values(VideoCountCase{"NoneRequired", 0, 0},
                                           VideoCountCase{"AlreadyAtTheCount", 2, 2},
                                           VideoCountCase{"AlreadyPastTheCount", 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InAppControllerTest, NoVideoToShowKeepsTheWindowAndTellsThePlayer) {
  // Neither network has a video to give, so the request cannot be served.
  Networks(0, 0);
  Boot();
  Open(Scenes::PlayerSelection, 1, 100);
  Click("VideoButton");
  EXPECT_EQ(Message(), Moravel::Monetization::AdManager::NoVideoMessage);
  EXPECT_TRUE(WindowOpen());
  // The cover stays up and the video button stays disabled, while the window itself remains open
  // and no completion is raised.
  EXPECT_TRUE(C().AdLoadingScreen->ActiveSelf());
  EXPECT_FALSE(C().VideoButton->Interactable());
  EXPECT_EQ(completed, 0);
  // The other ways stay open under the loading band.
  EXPECT_NE(engine::UISystem::Get().FindButton("VirtualButton"), nullptr);
}

TEST_F(InAppControllerTest, ReopeningTheWindowStartsWithoutTheCoverOfTheLastOpening) {
  Networks(0, 0);
  Boot();
  Open(Scenes::PlayerSelection, 1, 100);
  Click("VideoButton");
  ASSERT_TRUE(C().AdLoadingScreen->ActiveSelf());
  Click("CloseButton");
  Open(Scenes::PlayerSelection, 1, 100);
  // The cover and the disabled button belong to one opening; without a reset the video button
  // would stay dead for the next item too.
  EXPECT_FALSE(C().AdLoadingScreen->ActiveSelf());
  EXPECT_TRUE(C().VideoButton->Interactable());
}

TEST_F(InAppControllerTest, WithEveryAdSwitchedOffTheVideoButtonSaysSoAtOnce) {
  engine::Prefs::SetInt("HideAllAds", 1);
  RemoteConfig({{"HideAllAds", true}});
  // Both networks could serve a video, so the refusal comes from the switch and not from an empty
  // network. That is also why no cover is left behind, unlike when a request finds nothing.
  Networks(1, 1);
  Boot();
  Open(Scenes::PlayerSelection, 1, 100);
  Click("VideoButton");
  EXPECT_EQ(Message(), Moravel::Monetization::AdManager::NoVideoMessage);
  EXPECT_FALSE(C().AdLoadingScreen->ActiveSelf());
  EXPECT_TRUE(C().VideoButton->Interactable());
  EXPECT_TRUE(WindowOpen());
}

struct SkipCase {
  const char* name;
  double adMobFill, helioFill;
};

class InAppSkippedVideoTest : public InAppControllerTest,
                              public ::testing::WithParamInterface<SkipCase> {};

// Each row lets one network deliver and leaves the other empty, so the skip is reported through
// each of them in turn.
TEST_P(InAppSkippedVideoTest, ASkippedVideoTakesTheCoverAwayAndCountsNothing) {
  Networks(GetParam().adMobFill, GetParam().helioFill);
  Boot();
  Open(Scenes::PlayerSelection, 1, 100);
  Click("VideoButton");
  // Asserted first, because the skip below goes through this overlay and would otherwise
  // dereference null.
  ASSERT_NE(packages::ads::Overlay::Current(), nullptr);
  ASSERT_TRUE(C().AdLoadingScreen->ActiveSelf());
  ASSERT_TRUE(packages::ads::Overlay::Current()->Skip());
  Step(3);
  EXPECT_FALSE(C().AdLoadingScreen->ActiveSelf());
  // The button must come back, or a player who skipped once could not try again from the same
  // window.
  EXPECT_TRUE(C().VideoButton->Interactable());
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Save().PlayersData[1].watchedVideo, 0);
  // Once the network has loaded another, the next video from the same window still counts.
  StepSeconds(1);
  WatchVideo();
  EXPECT_EQ(OnDisk().PlayersData[1].watchedVideo, 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, InAppSkippedVideoTest,
                         ::testing::Values(SkipCase{"FirstNetwork", 1, 0},
                                           SkipCase{"SecondNetwork", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InAppControllerTest, ClosingDropsTheScreensSubscriptions) {
  Open(Scenes::PlayerSelection, 1, 100);
  Click("CloseButton");
  C().DeregisterSubscriber();
  // Raised by hand after the close: a subscription left behind would show up in the count.
  C().OnPurchaseComplete.Raise();
  EXPECT_EQ(completed + failed, 0);
  // The close button stays disabled until the next opening, which keeps a second click from
  // closing again.
  EXPECT_FALSE(C().CloseButton->Interactable());
  Open(Scenes::PlayerSelection, 1, 100);
  EXPECT_TRUE(C().CloseButton->Interactable());
  C().DeregisterSubscriber();
  // Dropping the subscribers of a window that is still open tells them once that the purchase
  // failed; after the close button above, nothing was reported.
  EXPECT_EQ(failed, 1);
}

TEST_F(InAppControllerTest, CoinsNeverGoBelowZero) {
  Save().Coins = 30;
  int itemPurchased = 0;
  GameManager::Instance()->OnItemPurchased.Subscribe([&] { ++itemPurchased; });
  C().DeductCurrency(100, false);
  // 30 - 100 stops at zero.
  EXPECT_EQ(Save().Coins, 0);
  // The event is raised for a deduction even when it is not saved, whereas adding coins below
  // leaves the count at 1.
  EXPECT_EQ(itemPurchased, 1);
  EXPECT_EQ(OnDisk().Coins, 5);  // not saved
  C().AddCurrecny(40, true);
  EXPECT_EQ(OnDisk().Coins, 40);
  EXPECT_EQ(itemPurchased, 1);
}

// The coin displays hear the deduction only once the file holds it, unlock included.
TEST_F(InAppControllerTest, ItemPurchasedFollowsTheSave) {
  Save().Coins = 300;
  MVDataBase::SaveProgress();
  std::vector<SaveData> heard;
  // The handler reads the file at the moment of the event. Reading it after the click would not
  // show whether the save came first.
  GameManager::Instance()->OnItemPurchased.Subscribe([&] { heard.push_back(OnDisk()); });
  Open(Scenes::LevelSelection, 1, 120);
  Click("VirtualButton");
  ASSERT_EQ(heard.size(), 1u);
  // 300 - 120, already written together with the unlock.
  EXPECT_EQ(heard[0].Coins, 180);
  EXPECT_TRUE(heard[0].LevelDatas[1].isUnlocked);
}

TEST_F(InAppControllerTest, StorePurchaseForAnotherKindUnlocksNothingButFinishes) {
  C().PurchaseOrUnlockItem(1, Scenes::MainMenu, 100, 1, 3, 0, "car.red");
  Subscribe();
  // Calls the success handler directly, skipping the store. The kind comes from the request above
  // and matches neither list, so nothing is unlocked, yet the window closes and the waiting screen
  // is told.
  C().OnPurchaseSuccesfull(packages::iap::Product{});
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Unlocked(Scenes::PlayerSelection, i)) << i;
    EXPECT_FALSE(Unlocked(Scenes::LevelSelection, i)) << i;
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(Message(), MVL_InAppController::UnlockMessage);
}

TEST_F(InAppControllerTest, OneControllerSurvivesLoadsAndServesTheMediation) {
  // The next scene creates a controller of its own, as a real one may; the first has to survive
  // the load and remain the single one.
  engine::SceneManager::Register("EconomyNext",
                                 [](engine::Scene&) { CreateInAppControllerObject(); });
  engine::SceneManager::LoadScene("EconomyNext");
  Step(2);
  EXPECT_EQ(MVL_InAppController::Instance(), controller.Get());
  EXPECT_EQ(engine::FindObjectsOfType<MVL_InAppController>().size(), 1u);
  auto& hooks = Moravel::Monetization::AdManagerHooks::Get();
  ASSERT_TRUE(hooks.showAlert);
  // The ad code reaches the message dialog through this hook, without knowing the controller.
  hooks.showAlert("hello");
  EXPECT_EQ(Message(), "hello");
  engine::DestroyImmediate(Root());
  EXPECT_EQ(MVL_InAppController::Instance(), nullptr);
  // The hooks must be emptied along with the controller, or a later alert would call into a
  // destroyed object.
  EXPECT_FALSE(hooks.showAlert);
  EXPECT_FALSE(hooks.onVideoAdSuccessfullyCompleted);
}

}  // namespace
