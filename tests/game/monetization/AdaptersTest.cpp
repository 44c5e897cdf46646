/*
 * Tests the AdMob and Helio adapters one network at a time. The AdMob adapter keeps two slots each
 * for interstitials and rewarded ads plus one banner, while the Helio adapter works with named
 * placements. Asking either one whether an ad is available is not a pure question, since it can
 * start loading what is missing. The stepped seconds let initialization, loading and overlay
 * countdowns finish, and the extra frames after an overlay deliver its callbacks.
 */
#include <gtest/gtest.h>

#include "game/monetization/AdMobController.h"
#include "game/monetization/HelioAdController.h"
#include "packages/ads/Overlay.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

using namespace Moravel::Monetization;
using packages::ads::Overlay;

namespace {

class AdMobControllerTest : public monetization_testing::MonetizationTest {
 protected:
  AdMobControllerTest() { Network("AdMob"); }
  // Slot requests are dropped until initialization has completed, so tests that fill slots must
  // start from here.
  AdMobController& Initialized() {
    AdMobController& adMob = *AdMobController::Instance();
    adMob.InitializeController();
    StepSeconds(0.2f);
    return adMob;
  }
};

// The first InitAdMobAds comes too early and leaves the slot empty. Nothing is queued for later,
// so it has to be called again once IsInitialized is true.
TEST_F(AdMobControllerTest, InitializationCompletesAndOpensTheGatedRequests) {
  AdMobController& adMob = *AdMobController::Instance();
  adMob.InitAdMobAds();
  EXPECT_FALSE(adMob.InterstitialOne);
  EXPECT_FALSE(adMob.IsAdAvailable(AdType::Interstitial, 0));
  adMob.InitializeController();
  EXPECT_TRUE(HasLine("AdMob"));
  StepSeconds(0.2f);
  ASSERT_TRUE(adMob.IsInitialized);
  adMob.InitAdMobAds();
  StepSeconds(0.5f);
  EXPECT_TRUE(adMob.IsAdAvailable(AdType::Interstitial, 0));
  EXPECT_TRUE(adMob.IsAdAvailable(AdType::Rewarded, 0));
}

// One question writes its line twice and, with nothing loaded, also requests slot one twice. It
// answers false, yet leaves both slots holding ads that are still loading.
TEST_F(AdMobControllerTest, RewardedCheckWithEmptySlotsRequestsBothTwice) {
  AdMobController& adMob = Initialized();
  log.Clear();
  EXPECT_FALSE(adMob.IsAdAvailable(AdType::Rewarded, 0));
  EXPECT_EQ(log.Count("Rewarded Is Available"), 2);
  EXPECT_EQ(log.Count("Admob ROne"), 2);
  ASSERT_TRUE(adMob.RewardedOne && adMob.RewardedTwo);
}

TEST_F(AdMobControllerTest, SlotOneLoadedAnswersWithoutRequesting) {
  AdMobController& adMob = Initialized();
  adMob.RequestInterstitialOne();
  StepSeconds(0.5f);
  auto one = adMob.InterstitialOne;
  EXPECT_TRUE(adMob.IsAdAvailable(AdType::Interstitial, 0));
  // Comparing the pointers shows that the loaded ad was kept and not replaced by a new request.
  EXPECT_EQ(adMob.InterstitialOne, one);
  EXPECT_FALSE(adMob.InterstitialTwo);
}

// Slot two makes the answer true, but the check still fills the empty slot one. ShowInterstitial
// requests slot one again, hence the changed pointer, and shows slot two, which then no longer
// counts as loaded.
TEST_F(AdMobControllerTest, SlotTwoServesWhileSlotOneIsRequestedAnew) {
  AdMobController& adMob = Initialized();
  adMob.RequestInterstitialTwo();
  StepSeconds(0.5f);
  EXPECT_TRUE(adMob.IsAdAvailable(AdType::Interstitial, 0));
  auto one = adMob.InterstitialOne;
  ASSERT_TRUE(one);
  adMob.ShowInterstitial(0);
  EXPECT_NE(adMob.InterstitialOne, one);  // requested once more
  ASSERT_NE(Overlay::Current(), nullptr);
  EXPECT_FALSE(adMob.InterstitialTwo->IsLoaded());
}

// Closing an interstitial puts a new ad object into its slot at once. That object is not loaded
// yet, so there is a gap of up to 0.4 seconds before slot one can serve again.
TEST_F(AdMobControllerTest, ClosedInterstitialIsLoadingAgainAtOnce) {
  AdMobController& adMob = Initialized();
  adMob.RequestInterstitialOne();
  StepSeconds(0.5f);
  auto shown = adMob.InterstitialOne;
  adMob.ShowInterstitial(0);
  StepSeconds(1.2f);  // the headless card closes itself after its countdown
  Step(2);
  EXPECT_TRUE(HasLine("Interstitial One HandleAdClosed event received"));
  EXPECT_NE(adMob.InterstitialOne, shown);
  EXPECT_FALSE(adMob.InterstitialOne->IsLoaded());
  StepSeconds(0.4f);
  EXPECT_TRUE(adMob.InterstitialOne->IsLoaded());
}

// Unlike an interstitial, a closed rewarded ad is not replaced on closing. The used object stays
// in the slot, so it takes an availability check to start the next load.
TEST_F(AdMobControllerTest, ClosedRewardedSlotStaysUntilTheNextCheck) {
  AdMobController& adMob = Initialized();
  adMob.RequestRewardedOne();
  StepSeconds(0.5f);
  auto shown = adMob.RewardedOne;
  adMob.ShowRewarded(0);
  StepSeconds(2.2f);
  Step(2);
  EXPECT_TRUE(HasLine("HandleRewardedAdRewarded event received for 1 coins"));
  EXPECT_TRUE(HasLine("HandleRewardedAdClosed event received"));
  EXPECT_EQ(adMob.RewardedOne, shown);
}

TEST_F(AdMobControllerTest, BannerCheckCreatesTopBannersUntilOneHasLoaded) {
  AdMobController& adMob = *AdMobController::Instance();  // banners are not gated
  EXPECT_FALSE(adMob.IsAdAvailable(AdType::Banner, 0));
  ASSERT_TRUE(adMob.BannerAd);
  EXPECT_EQ(adMob.BannerAd->Position(), packages::ads::AdPosition::Top);
  StepSeconds(0.5f);
  EXPECT_TRUE(HasLine("HandleAdLoaded event received"));
  EXPECT_TRUE(adMob.IsAdAvailable(AdType::Banner, 0));
  // Hiding also clears the availability flag, so the loaded banner no longer counts as ready.
  adMob.HideBannerAd();
  EXPECT_FALSE(adMob.IsBannerAvailable);
}

// All six identifiers must differ from their defaults: with RewardedTwoId left alone the check
// still fails. On success the message is emptied, so text from an earlier failure does not linger.
TEST_F(AdMobControllerTest, DefaultIdentifiersAreNotValidForABuild) {
  std::string message;
  EXPECT_FALSE(AdMobController::Instance()->IsBundleIDValid());
  EXPECT_FALSE(AdMobController::Instance()->ValidateBundleIdentifier("", message));
  EXPECT_EQ(message, "Please enter valid ad Ids !");
  AdMobController& adMob = *AdMobController::Instance();
  adMob.AppId = "ca-app-pub-1~1";
  adMob.BannerId = adMob.InterstitialOneId = adMob.InterstitialTwoId = "ca-app-pub-1/2";
  adMob.RewardedOneId = "ca-app-pub-1/3";
  EXPECT_FALSE(adMob.IsBundleIDValid());  // one test identifier left
  adMob.RewardedTwoId = "ca-app-pub-1/4";
  EXPECT_TRUE(adMob.ValidateBundleIdentifier("", message));
  EXPECT_EQ(message, "");
}

class HelioAdControllerTest : public monetization_testing::MonetizationTest {
 protected:
  HelioAdControllerTest() { Network("Helio"); }
  // Runs the initialization routine on a behaviour, as the mediator does.
  HelioAdController& Initialized() {
    AdManager& ads = Boot(0.1f);
    (void)ads;
    StepSeconds(2.5f);
    return *HelioAdController::Instance();
  }
};

// The single question starts two loads of the placement and still answers false, since neither has
// finished by then.
TEST_F(HelioAdControllerTest, PlacementNotReadyIsLoadedTwiceAndAnswersFalse) {
  HelioAdController& helio = *HelioAdController::Instance();
  EXPECT_TRUE(HasLine("Try"));
  log.Clear();
  EXPECT_FALSE(helio.IsAdAvailable(AdType::Rewarded, 0));
  EXPECT_EQ(log.Count("Loading Ad: "), 2);
}

TEST_F(HelioAdControllerTest, FinishedRewardedVideoReloadsAndPaysOnce) {
  HelioAdController& helio = Initialized();
  ASSERT_TRUE(helio.IsInitialized);
  int videoCallbacks = 0;
  AdManagerHooks::Get().onVideoAdSuccessfullyCompleted = [&] { ++videoCallbacks; };
  // InApps is the purpose that reaches the video callback; with another one the counter would stay
  // at 0 even after a full view.
  AdManager::Instance()->adFor = AdFor::InApps;
  ASSERT_TRUE(helio.IsAdAvailable(AdType::Rewarded, 0));
  helio.ShowAd(AdType::Rewarded);
  StepSeconds(2.2f);
  Step(2);
  EXPECT_TRUE(HasLine("Finish"));
  EXPECT_TRUE(HasLine("Rewarded User"));
  EXPECT_EQ(videoCallbacks, 1);
  // The finished placement was reloaded without a new question, so it is ready again after a short
  // load.
  StepSeconds(0.4f);
  EXPECT_TRUE(helio.IsAdAvailable(AdType::Rewarded, 0));
}

TEST_F(HelioAdControllerTest, SkippedRewardedVideoPaysNothing) {
  HelioAdController& helio = Initialized();
  int videoCallbacks = 0;
  AdManagerHooks::Get().onVideoAdSuccessfullyCompleted = [&] { ++videoCallbacks; };
  // Set to InApps as in the test above, so that a count of 0 is due to the skip and not to the
  // purpose.
  AdManager::Instance()->adFor = AdFor::InApps;
  helio.ShowAd(AdType::Rewarded);
  ASSERT_NE(Overlay::Current(), nullptr);
  Overlay::Current()->Skip();
  Step(3);
  EXPECT_TRUE(HasLine("Skipped"));
  EXPECT_EQ(videoCallbacks, 0);
}

TEST_F(HelioAdControllerTest, FinishForUnknownPlacementChangesNothing) {
  HelioAdController& helio = *HelioAdController::Instance();
  log.Clear();
  helio.OnHelioAdsDidFinish("elsewhere", packages::ads::ShowResult::Finished);
  EXPECT_EQ(log.Lines().size(), 1u);  // only "Finish"
  // The log is not cleared in between, so a size that stays at 1 shows that a failed result for a
  // known placement writes nothing.
  helio.OnHelioAdsDidFinish("rewardedVideo", packages::ads::ShowResult::Failed);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(HelioAdControllerTest, DefaultGameIdIsNotValidForABuild) {
  std::string message;
  EXPECT_FALSE(HelioAdController::Instance()->ValidateBundleIdentifier("", message));
  EXPECT_EQ(message, "Please enter valid ad Ids !");
  HelioAdController::Instance()->_androidGameId = "5123456";
  EXPECT_TRUE(HelioAdController::Instance()->ValidateBundleIdentifier("", message));
  EXPECT_EQ(message, "");
}

}  // namespace
