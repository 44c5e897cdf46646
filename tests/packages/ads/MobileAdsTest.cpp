/*
 * Takes interstitial, rewarded and banner ads through their whole life: initialise, load, show,
 * count down, close. A test writes the AdMob settings it needs, loads an ad, steps past the
 * latency and then works with the overlay, of which there is one at a time, or with the list of
 * visible banners. Loads and closings complete during stepped frames, so events are checked after
 * stepping. The last tests look at the game objects drawn for the overlay and the banner.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/Overlay.h"
#include "packages/ads/internal/AdViews.h"
#include "tests/packages/ads/AdsTestSupport.h"

using namespace packages::ads;

namespace {

class MobileAdsTest : public ads_testing::AdsTest {};

TEST_F(MobileAdsTest, InitializationCompletesInALaterFrame) {
  Network("AdMob", {{"initializationDelay", 0.5}});
  int completions = 0;
  bool ready = false;
  MobileAds::Initialize([&](const InitializationStatus& s) {
    ++completions;
    ready = s.ready;
  });
  // The callback must not run inside Initialize itself. With a delay of 0.5 s it is still silent
  // at 0.4 s and has run exactly once at 0.6 s.
  EXPECT_EQ(completions, 0);
  StepSeconds(0.4f);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ready);
  EXPECT_TRUE(MobileAds::IsInitialized());
}

TEST_F(MobileAdsTest, FailingNetworkReportsNotReadyAndNeverFills) {
  Network("AdMob", {{"initializationFails", true}});
  // Starts as true, so the false expected below proves that the callback ran.
  bool ready = true;
  MobileAds::Initialize([&](const InitializationStatus& s) { ready = s.ready; });
  InterstitialAd ad("unit");
  int failures = 0;
  ad.OnAdFailedToLoad().Subscribe([&](const std::string&) { ++failures; });
  // The load is requested before initialisation has failed, and it must still end in one failure
  // event.
  ad.LoadAd({});
  StepSeconds(1);
  EXPECT_FALSE(ready);
  EXPECT_FALSE(ad.IsLoaded());
  EXPECT_EQ(failures, 1);
}

// Rates of 1 and 0 make the outcome certain, so the test does not depend on chance.
struct FillCase {
  double fillRate;
  bool loaded;
};
class MobileAdsFillTest : public MobileAdsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(MobileAdsFillTest, LoadResultFollowsFillRateAfterLatency) {
  Network("AdMob", {{"fillRate", GetParam().fillRate}, {"loadLatency", 1.0}});
  RewardedAd ad("unit");
  ad.LoadAd({});
  // Loading takes 1 s here: nothing is known at 0.9 s, and the result is in at 1.1 s.
  StepSeconds(0.9f);
  EXPECT_FALSE(ad.IsLoaded());
  StepSeconds(0.2f);
  EXPECT_EQ(ad.IsLoaded(), GetParam().loaded);
}
INSTANTIATE_TEST_SUITE_P(Fill, MobileAdsFillTest,
                         ::testing::Values(FillCase{1.0, true}, FillCase{0.0, false}));

TEST_F(MobileAdsTest, ReloadRestartsTheLoadAndDroppedAdsStaySilent) {
  Network("AdMob", {{"loadLatency", 1.0}});
  InterstitialAd ad("unit");
  ad.LoadAd({});
  StepSeconds(0.8f);
  // The second call at 0.8 s restarts the wait, moving the end from 1.0 s to 1.8 s. At 1.3 s the
  // first load would have been done, yet the ad is not loaded; at 1.9 s it is.
  ad.LoadAd({});
  StepSeconds(0.5f);
  EXPECT_FALSE(ad.IsLoaded());
  StepSeconds(0.6f);
  EXPECT_TRUE(ad.IsLoaded());

  int closed = 0;
  {
    // This ad goes out of scope with its load still pending. The two seconds stepped afterwards
    // run past the latency, and no closed event may come from it.
    InterstitialAd dropped("unit");
    dropped.OnAdClosed().Subscribe([&] { ++closed; });
    dropped.LoadAd({});
  }
  StepSeconds(2);
  EXPECT_EQ(closed, 0);
}

TEST_F(MobileAdsTest, InterstitialOverlayPausesTimeAndClosesAfterCountdown) {
  Network("AdMob", {{"interstitialSeconds", 2}});
  // A value other than 1 shows that closing the ad restores the earlier time scale and does not
  // simply set it to 1.
  engine::Time::TimeScale(0.5f);
  InterstitialAd ad("unit");
  int closed = 0;
  ad.OnAdClosed().Subscribe([&] { ++closed; });
  ad.LoadAd({});
  StepSeconds(1);
  ad.Show();
  Overlay* overlay = Overlay::Current();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetKind(), Overlay::Kind::Interstitial);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_FALSE(ad.IsLoaded());
  // The time scale is 0 while the ad is up, so the countdown has to run on unscaled time. After 1
  // of its 2 seconds Close is refused and returns false; after 2.1 seconds it is accepted.
  StepSeconds(1);
  EXPECT_FALSE(overlay->Close());
  StepSeconds(1.1f);
  EXPECT_TRUE(overlay->CanClose());
  EXPECT_TRUE(overlay->Close());
  // Close returns before the listeners are told. The event, the removal of the overlay and the
  // restored time scale follow within the next two frames.
  EXPECT_EQ(closed, 0);
  Step(2);
  EXPECT_EQ(Overlay::Current(), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
  EXPECT_EQ(closed, 1);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct RewardCase {
  const char* name;
  bool skip;
  int rewards;
};
class MobileAdsRewardTest : public MobileAdsTest,
                            public ::testing::WithParamInterface<RewardCase> {};

// Both events go into one list, which also checks their order: the reward comes before the
// closing. Close is refused after 1 s in both cases. Skipping then ends the ad without a reward,
// whereas at 3.1 s the ad counts as watched, can no longer be skipped and may be closed.
TEST_P(MobileAdsRewardTest, RewardOnlyWhenWatchedToTheEnd) {
  Network("AdMob", {{"rewardedSeconds", 3}, {"rewardType", "coins"}, {"rewardAmount", 2}});
  RewardedAd ad("unit");
  std::vector<std::string> events;
  ad.OnUserEarnedReward().Subscribe([&](const Reward& r) {
    events.push_back("reward " + r.Type + " " + std::to_string(static_cast<int>(r.Amount)));
  });
  ad.OnAdClosed().Subscribe([&] { events.push_back("closed"); });
  ad.LoadAd({});
  StepSeconds(1);
  ad.Show();
  Overlay* overlay = Overlay::Current();
  ASSERT_NE(overlay, nullptr);
  StepSeconds(1);
  EXPECT_FALSE(overlay->Close());
  if (GetParam().skip) {
    EXPECT_TRUE(overlay->Skip());
  } else {
    StepSeconds(2.1f);
    EXPECT_TRUE(overlay->Watched());
    EXPECT_FALSE(overlay->Skip());
    EXPECT_TRUE(overlay->Close());
  }
  Step(2);
  const std::vector<std::string> expected =
      GetParam().rewards ? std::vector<std::string>{"reward coins 2", "closed"}
                         : std::vector<std::string>{"closed"};
  EXPECT_EQ(events, expected);
}
INSTANTIATE_TEST_SUITE_P(Endings, MobileAdsRewardTest,
                         ::testing::Values(RewardCase{"Watched", false, 1},
                                           RewardCase{"Skipped", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileAdsTest, UnskippableRewardedCannotBeLeftEarly) {
  Network("AdMob", {{"rewardedSkippable", false}});
  RewardedAd ad("unit");
  ad.LoadAd({});
  StepSeconds(1);
  ad.Show();
  ASSERT_NE(Overlay::Current(), nullptr);
  EXPECT_FALSE(Overlay::Current()->Skip());
}

TEST_F(MobileAdsTest, HeadlessAutoCloseEndsTheAdWhenItsCountdownEnds) {
  // Nobody calls Close here: the ad ends by itself after its 1 s countdown. That counts as
  // watching to the end, so the reward is given.
  Network("AdMob", {{"autoCloseHeadless", true}, {"rewardedSeconds", 1}});
  RewardedAd ad("unit");
  int rewards = 0;
  ad.OnUserEarnedReward().Subscribe([&](const Reward&) { ++rewards; });
  ad.LoadAd({});
  StepSeconds(1);
  ad.Show();
  StepSeconds(1.2f);
  EXPECT_EQ(Overlay::Current(), nullptr);
  EXPECT_EQ(rewards, 1);
}

TEST_F(MobileAdsTest, SecondShowWhileAnAdIsOnScreenIsRefused) {
  InterstitialAd first("a");
  InterstitialAd second("b");
  first.LoadAd({});
  second.LoadAd({});
  StepSeconds(1);
  first.Show();
  // The refused ad is not used up. It stays loaded and can be shown later, while the first keeps
  // the screen.
  second.Show();
  EXPECT_EQ(Overlay::Current()->Unit(), "a");
  EXPECT_TRUE(second.IsLoaded());
}

TEST_F(MobileAdsTest, BannerShowsAtItsPositionOnceLoaded) {
  BannerView banner("banner", AdSize::Banner(), AdPosition::TopRight);
  int loaded = 0;
  banner.OnAdLoaded().Subscribe([&] { ++loaded; });
  banner.LoadAd({});
  EXPECT_TRUE(VisibleBanners().empty());
  StepSeconds(1);
  EXPECT_EQ(loaded, 1);
  ASSERT_EQ(VisibleBanners().size(), 1u);
  EXPECT_EQ(VisibleBanners()[0].position, static_cast<int>(AdPosition::TopRight));
  // Unlike the full-screen ads, a banner leaves the game's time running.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  banner.Hide();
  EXPECT_TRUE(VisibleBanners().empty());
}

TEST_F(MobileAdsTest, MalformedSettingsFallBackToDefaults) {
  // Written directly, because Network() can produce nothing but valid JSON. The broken file costs
  // one warning and the built-in defaults apply.
  engine::WriteFileAtomic(assets.File("resources/AdNetworks/AdMob.json"), "{ not json");
  EXPECT_DOUBLE_EQ(MobileAds::Settings().fillRate, 1.0);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

}  // namespace

namespace {

TEST_F(MobileAdsTest, CardIsDrawnAboveTheGameAndItsCloseButtonWorks) {
  Network("AdMob");
  InterstitialAd ad("unit");
  int closed = 0;
  ad.OnAdClosed().Subscribe([&] { ++closed; });
  ad.LoadAd({});
  StepSeconds(1);
  ad.Show();
  Step();
  auto* closeObject = engine::GameObject::Find("AdOverlay/CloseAdBtn");
  ASSERT_NE(closeObject, nullptr);
  auto* close = closeObject->GetComponent<engine::Button>();
  // One frame into the ad the button is already drawn but cannot be used, and the text still shows
  // the full 2 seconds.
  EXPECT_FALSE(close->Interactable());
  auto* countdown = engine::GameObject::Find("AdOverlay/AdCountdownText");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<engine::Text>()->GetText(), "Close in 2 s");
  EXPECT_EQ(countdown->GetComponentInParent<engine::Canvas>()->SortingOrder(),
            kAdOverlaySortingOrder);
  StepSeconds(2.1f);
  // Clicks through the UI system instead of calling Close on the overlay, so the button's own
  // wiring is tested too. The frames after it give the click time to close the ad and remove the
  // card.
  ASSERT_TRUE(engine::UISystem::Get().ClickNamed("CloseAdBtn"));
  Step(4);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
}

TEST_F(MobileAdsTest, VisibleBannerIsDrawnAsAStrip) {
  BannerView banner("banner", AdSize::Banner(), AdPosition::Bottom);
  banner.LoadAd({});
  StepSeconds(1);
  EXPECT_NE(engine::GameObject::Find("AdBanners/BannerAd"), nullptr);
  banner.Hide();
  // The drawn strip is removed while frames run, so the object is looked up after two steps.
  Step(2);
  EXPECT_EQ(engine::GameObject::Find("AdBanners/BannerAd"), nullptr);
}

}  // namespace
