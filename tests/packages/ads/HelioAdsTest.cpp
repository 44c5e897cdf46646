/*
 * Drives the Helio ads interface through initialisation, loading and showing, with a listener that
 * writes down each callback as a line of text. Most tests compare the whole list, which catches
 * wrong order and surplus calls as well as missing ones. The order of set-up is settings file,
 * listener, Initialize, then enough frames for the delay to pass; Start does this for tests that
 * begin with a ready network. Results arrive while frames are stepped, so a test steps before it
 * reads the list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "packages/ads/HelioAds.h"
#include "packages/ads/Overlay.h"
#include "tests/packages/ads/AdsTestSupport.h"

using namespace packages::ads;

namespace {

// Error codes are recorded but the message texts are dropped, so the expected lists do not depend
// on wording. A show result is stored as its number: 2 for an ad closed after its countdown, 1 for
// a skipped one.
struct Recorder : IHelioAdsListener {
  std::vector<std::string> heard;
  void OnInitializationComplete() override { heard.push_back("init"); }
  void OnInitializationFailed(HelioAdsInitializationError e, const std::string&) override {
    heard.push_back(std::string("init failed ") + ToString(e));
  }
  void OnHelioAdsAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
  void OnHelioAdsFailedToLoad(const std::string& p, HelioAdsLoadError e,
                              const std::string&) override {
    heard.push_back("load failed " + p + " " + ToString(e));
  }
  void OnHelioAdsShowFailure(const std::string& p, HelioAdsShowError e,
                             const std::string&) override {
    heard.push_back("show failed " + p + " " + ToString(e));
  }
  void OnHelioAdsDidFinish(const std::string& p, ShowResult r) override {
    heard.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
  }
};

class HelioAdsTest : public ads_testing::AdsTest {
 protected:
  // Stepping 0.2 s outlasts the default initialisation delay of 0.1 s. The list is then cleared,
  // so that tests compare what happens after initialisation and need not repeat its entry.
  void Start(nlohmann::json changes = nlohmann::json::object()) {
    Network("Helio", changes);
    HelioAds::AddListener(listener);
    HelioAds::Initialize("game", true, true);
    StepSeconds(0.2f);
    listener->heard.clear();
  }
  std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
};

TEST_F(HelioAdsTest, NothingIsReadyBeforeInitialization) {
  Network("Helio");
  HelioAds::AddListener(listener);
  // Initialize is never called here. The load is answered through the listener with an error, not
  // silently dropped.
  HelioAds::Load("video");
  Step(2);
  EXPECT_FALSE(HelioAds::IsReady("video"));
  EXPECT_EQ(listener->heard, std::vector<std::string>{"load failed video INITIALIZE_FAILED"});
}

TEST_F(HelioAdsTest, FailingInitializationIsReported) {
  Network("Helio", {{"initializationFails", true}});
  HelioAds::AddListener(listener);
  HelioAds::Initialize("game", true, true);
  StepSeconds(0.2f);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"init failed INTERNAL_ERROR"});
  EXPECT_FALSE(HelioAds::IsInitialized());
}

TEST_F(HelioAdsTest, PlacementLoadsAfterLatencyAndShowUsesItUp) {
  Start();
  HelioAds::Load("video");
  EXPECT_FALSE(HelioAds::IsReady("video"));
  // 0.6 s is just past the load latency of 0.5 s.
  StepSeconds(0.6f);
  EXPECT_TRUE(HelioAds::IsReady("video"));
  HelioAds::Show("video");
  // Showing spends the loaded ad straight away, while its overlay is still on screen; another show
  // needs another load.
  EXPECT_FALSE(HelioAds::IsReady("video"));
  ASSERT_NE(Overlay::Current(), nullptr);
  EXPECT_EQ(Overlay::Current()->GetKind(), Overlay::Kind::Interstitial);
  // The interstitial runs for 2 s, so at 2.1 s it may be closed. The finish callback follows in a
  // later frame, hence the steps after Close.
  StepSeconds(2.1f);
  Overlay::Current()->Close();
  Step(2);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"loaded video", "finish video 2"}));
}

TEST_F(HelioAdsTest, EmptyNetworkFailsToFill) {
  // A fill rate of 0 makes the load fail for certain. Showing the placement anyway is reported as
  // NOT_READY.
  Start({{"fillRate", 0}});
  HelioAds::Load("rewardedVideo");
  StepSeconds(0.6f);
  EXPECT_FALSE(HelioAds::IsReady("rewardedVideo"));
  HelioAds::Show("rewardedVideo");
  Step(2);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"load failed rewardedVideo NO_FILL",
                                                       "show failed rewardedVideo NOT_READY"}));
}

TEST_F(HelioAdsTest, SkippedRewardedVideoFinishesAsSkipped) {
  Start();
  HelioAds::Load("rewardedVideo");
  StepSeconds(0.6f);
  HelioAds::Show("rewardedVideo");
  ASSERT_EQ(Overlay::Current()->GetKind(), Overlay::Kind::Rewarded);
  // Skipping works before the 3 s countdown is over because the fixture's defaults allow it.
  // Afterwards the time scale must be back at 1.
  EXPECT_TRUE(Overlay::Current()->Skip());
  Step(2);
  EXPECT_EQ(listener->heard.back(), "finish rewardedVideo 1");
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(HelioAdsTest, ListenerThatIsGoneHearsNothing) {
  Start();
  HelioAds::Load("video");
  // Drops the test's own reference while the load is pending. The placement still becomes ready,
  // so loading does not depend on anyone listening.
  listener.reset();
  StepSeconds(0.6f);  // must not touch the released listener
  EXPECT_TRUE(HelioAds::IsReady("video"));
}

}  // namespace
