/*
 * Runs AdManager as the mediator between two simulated networks, AdMob and Helio, whose fill
 * values decide whether their ads load. Each test sets up the networks, and any stored switch or
 * save flag, before Boot, because ads can be shown as soon as Boot returns. Outcomes are read from
 * the current overlay, the visible banners, the hooks that grant rewards or show alerts, and the
 * log. The tests cover the choice of network, banner placement, rewards by purpose, and the two
 * ways of turning ads off.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/monetization/internal/AdsRemoteConfigManager.h"
#include "packages/ads/BannerStrip.h"
#include "packages/ads/Overlay.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

using namespace Moravel::Monetization;
using packages::ads::AdPosition;
using packages::ads::Overlay;

namespace {

class AdManagerTest : public monetization_testing::MonetizationTest {
 protected:
  // Shows the current overlay to its end and lets the network report back.
  void WatchToTheEnd() {
    StepSeconds(3);
    Step(3);
  }
};

// The case with both networks ready is left out because that choice is random and has its own
// test.
struct ChoiceCase {
  const char* name;
  double adMobFill, helioFill;
  AdNetWorkType interstitial;
  int adMobQuestions;  // "Interstitial Is Available" lines: each question logs twice
};

class AdManagerChoiceTest : public AdManagerTest,
                            public ::testing::WithParamInterface<ChoiceCase> {};

// When AdMob is ready, one question settles the choice and logs 2 lines. When it is not, AdMob is
// asked a second time, which gives 4 lines whether or not Helio can serve. With neither ready the
// answer is Applovin, so that value does not mean an ad can be shown.
TEST_P(AdManagerChoiceTest, FirstNetworkPreferredWhenOnlyOneIsReady) {
  Networks(GetParam().adMobFill, GetParam().helioFill);
  AdManager& ads = Boot();
  // Boot may log availability lines of its own; clearing here makes the count cover one call only.
  log.Clear();
  EXPECT_EQ(ads.DetermineWhichAdNetworkInterstitialAvailable(), GetParam().interstitial);
  EXPECT_EQ(log.Count("Interstitial Is Available"), GetParam().adMobQuestions);
}

INSTANTIATE_TEST_SUITE_P(
    Readiness, AdManagerChoiceTest,
    ::testing::Values(ChoiceCase{"OnlyFirstReady", 1, 0, AdNetWorkType::AdMob, 2},
                      ChoiceCase{"OnlySecondReady", 0, 1, AdNetWorkType::Helio, 4},
                      ChoiceCase{"NoneReady", 0, 0, AdNetWorkType::Applovin, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, OnlySecondReadyShowsItsInterstitial) {
  Networks(0, 1);
  AdManager& ads = Boot();
  ads.ShowInterstitialAd();
  ASSERT_NE(Overlay::Current(), nullptr);
  EXPECT_EQ(Overlay::Current()->Network(), "Helio");
  EXPECT_EQ(Overlay::Current()->Unit(), "video");
}

TEST_F(AdManagerTest, BothReadyDrawsFairlyOverManyRequests) {
  Networks(1, 1);
  AdManager& ads = Boot();
  // A fixed seed makes the draws repeatable. An even split of 400 would be 200 each, so the bound
  // of 160 leaves wide room for chance and still catches a one-sided choice.
  engine::Random::Seed(7);
  int adMob = 0, helio = 0;
  for (int i = 0; i < 400; ++i) {
    const auto choice = ads.DetermineWhichAdNetworkRewardedAvailable();
    adMob += choice == AdNetWorkType::AdMob;
    helio += choice == AdNetWorkType::Helio;
  }
  // The sum proves that no third answer, such as the value for "none ready", came back.
  EXPECT_EQ(adMob + helio, 400);
  EXPECT_GT(adMob, 160);
  EXPECT_GT(helio, 160);
  EXPECT_EQ(log.Count("Both NetWorkAvailable"), 400);
}

TEST_F(AdManagerTest, NoRewardedVideoTellsThePlayerAndKeepsThePurpose) {
  Networks(0, 0);
  AdManager& ads = Boot();
  std::vector<std::string> alerts;
  AdManagerHooks::Get().showAlert = [&](const std::string& text) { alerts.push_back(text); };
  ads.ShowRewardedVideo(AdFor::FreeCoins);
  EXPECT_EQ(alerts, std::vector<std::string>{
                        "Video ads not available right now. Please check your internet "
                        "connection or try another method."});
  EXPECT_TRUE(HasLine("No RewardedAd Available"));
  // The purpose is stored even though no video was shown. FreeCoins differs from the initial
  // DoubleCoin, so the check can tell a stored purpose from an untouched one.
  EXPECT_EQ(ads.adFor, AdFor::FreeCoins);
}

// The asked position is dropped, not remembered: no banner has loaded at the time of the call. The
// availability check itself requests a banner at the top, and that is the one that appears a
// second later.
TEST_F(AdManagerTest, BannerWithoutFirstNetworkBannerIsNotShownAtTheAskedPosition) {
  Networks(1, 1);
  AdManager& ads = Boot();
  ASSERT_TRUE(packages::ads::VisibleBanners().empty());
  ads.ShowBannerAd(AdPosition::BottomLeft);
  EXPECT_TRUE(HasLine("No BannerAd Available"));
  StepSeconds(1);
  // The availability questions made two top banners; the later one replaced the first.
  const auto strips = packages::ads::VisibleBanners();
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].position, static_cast<int>(AdPosition::Top));
}

TEST_F(AdManagerTest, BannerShowsAtThePositionOnceLoaded) {
  Networks(1, 1);
  AdManager& ads = Boot();
  ads.ShowBannerAd(AdPosition::Top);  // the availability checks start the first banner
  StepSeconds(1);
  // By now a banner has loaded, so this call can honour its position. A single strip afterwards
  // means the one at the top did not stay beside it.
  ads.ShowBannerAd(AdPosition::TopRight);
  StepSeconds(1);
  const auto strips = packages::ads::VisibleBanners();
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].position, static_cast<int>(AdPosition::TopRight));
  // A banner must leave the game running, so the time scale stays at 1.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// InApps and Life write the same log line and differ only in the callback count, so neither the
// line nor the counters alone could tell the purposes apart.
struct RewardCase {
  const char* name;
  AdFor purpose;
  const char* line;  // empty: no line
  int videoCallbacks;
  int freeCoins;
};

class AdManagerRewardTest : public AdManagerTest,
                            public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdManagerRewardTest, WatchedVideoIsGrantedByPurpose) {
  Networks(1, 1);
  AdManager& ads = Boot();
  int videoCallbacks = 0, freeCoins = 0;
  AdManagerHooks::Get().onVideoAdSuccessfullyCompleted = [&] { ++videoCallbacks; };
  // The hook has to return a bool, so the comma expression counts the call and then yields true.
  AdManagerHooks::Get().addFreeCoins = [&] { return ++freeCoins, true; };
  log.Clear();
  ads.ShowRewardedVideo(GetParam().purpose);
  ASSERT_NE(Overlay::Current(), nullptr);
  WatchToTheEnd();
  EXPECT_EQ(Overlay::Current(), nullptr);
  EXPECT_EQ(videoCallbacks, GetParam().videoCallbacks);
  EXPECT_EQ(freeCoins, GetParam().freeCoins);
  // Adding both counts shows that exactly one line was written, or none for FreeCoins, and not
  // merely that the expected one is present.
  EXPECT_EQ(log.Count("Double Coins CallBack") + log.Count("Life CallBack"),
            *GetParam().line ? 1 : 0);
  if (*GetParam().line) {
    EXPECT_TRUE(HasLine(GetParam().line));
  }
  EXPECT_EQ(ads.adFor, GetParam().purpose);  // not cleared after the grant
}

INSTANTIATE_TEST_SUITE_P(
    Purposes, AdManagerRewardTest,
    ::testing::Values(RewardCase{"DoubleCoin", AdFor::DoubleCoin, "Double Coins CallBack", 0, 0},
                      RewardCase{"InApps", AdFor::InApps, "Life CallBack", 1, 0},
                      RewardCase{"Life", AdFor::Life, "Life CallBack", 0, 0},
                      RewardCase{"FreeCoins", AdFor::FreeCoins, "", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The switch is set in the stored preferences and in the remote config, because a fetched value
// replaces the stored one.
TEST_F(AdManagerTest, MasterSwitchSilencesEveryRequest) {
  engine::Prefs::SetInt("HideAllAds", 1);
  RemoteConfig({{"HideAllAds", true}});
  Networks(1, 1);
  AdManager& ads = Boot();
  ASSERT_TRUE(AdsRemoteConfigManager::Instance()->HideAllAds);
  int freeCoins = 0, alerts = 0;
  AdManagerHooks::Get().addFreeCoins = [&] { return ++freeCoins, true; };
  AdManagerHooks::Get().showAlert = [&](const std::string&) { ++alerts; };
  log.Clear();
  ads.ShowBannerAd(AdPosition::Top);
  ads.ShowInterstitialAd();
  ads.ShowRewardedVideo(AdFor::FreeCoins);
  // Four seconds give any late banner or overlay time to appear before the checks.
  StepSeconds(4);
  EXPECT_EQ(Overlay::Current(), nullptr);
  EXPECT_TRUE(packages::ads::VisibleBanners().empty());
  EXPECT_EQ(freeCoins + alerts, 0);
  // The purpose is still the initial DoubleCoin, so the request was turned away before it stored
  // FreeCoins. This differs from a request that merely finds no video.
  EXPECT_EQ(ads.adFor, AdFor::DoubleCoin);
  EXPECT_TRUE(log.Lines().empty());
}

// The flag is set on the save before Boot. Unlike the master switch, it leaves rewarded videos
// working, so the overlay must still open for the last request.
TEST_F(AdManagerTest, BoughtAdRemovalStopsBannersAndInterstitialsButNotRewardedVideos) {
  SaveData::Instance(SaveData{});
  SaveData::Instance()->RemoveAds = true;
  Networks(1, 1);
  AdManager& ads = Boot();
  ads.ShowBannerAd(AdPosition::Top);
  ads.ShowInterstitialAd();
  StepSeconds(2);
  EXPECT_EQ(Overlay::Current(), nullptr);
  EXPECT_TRUE(packages::ads::VisibleBanners().empty());
  ads.ShowRewardedVideo(AdFor::Life);
  ASSERT_NE(Overlay::Current(), nullptr);
  EXPECT_EQ(Overlay::Current()->GetKind(), Overlay::Kind::Rewarded);
}

TEST_F(AdManagerTest, ServicesSurviveSceneLoadsAndAreMadeOnce) {
  Networks(1, 1);
  AdManager& ads = Boot(0.1f);
  // A second CreateServices call must return the existing object instead of building another set
  // of services.
  EXPECT_EQ(&CreateServices(), &ads.GetGameObject());
  EXPECT_EQ(ads.GetGameObject().GetScene().Name(), "DontDestroyOnLoad");
  EXPECT_TRUE(HasLine("Constructor"));
  EXPECT_TRUE(HasLine("AWake"));
  EXPECT_TRUE(HasLine("start"));
}

}  // namespace
