/*
 * Checks where the ad switches get their values: first from stored preferences or defaults, then
 * from the fetched remote config, with the result written back to the preferences. Tests that set
 * stored or remote values do so before Make. One Step is enough to see the stored state, and
 * Fetched moves on to the remote one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "game/monetization/internal/AdsRemoteConfigManager.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

namespace {

class AdsRemoteConfigManagerTest : public monetization_testing::MonetizationTest {
 protected:
  AdsRemoteConfigManager& Make() {
    auto& object = engine::GameObject::Create("Switches");
    return object.AddComponent<AdsRemoteConfigManager>();
  }
  // Past the 0.3 s wait, the fetch, and the frame that delivers it.
  void Fetched() {
    StepSeconds(0.4f);
    packages::remoteconfig::ConfigManager::WaitForFetch(5);
    Step();
  }
};

TEST_F(AdsRemoteConfigManagerTest, FirstLaunchDefaultsBeforeAndAfterAFetchWithoutTheKey) {
  AdsRemoteConfigManager& switches = Make();
  Step();
  EXPECT_FALSE(switches.HideAllAds);
  EXPECT_TRUE(switches.BannerShow && switches.MainMenu && switches.LevelDescriptionScreenAd);
  Fetched();
  EXPECT_FALSE(switches.HideAllAds);
  EXPECT_TRUE(switches.CanShowBannerAd());
  // The fallback of -1 tells a switch stored as 0 apart from one that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("HideAllAds", -1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("OnFailed", -1), 1);
}

// The stored 1 must already hide ads in the first frame, before the fetch can answer. The fetched
// false then wins and is stored as 0 for the next launch.
TEST_F(AdsRemoteConfigManagerTest, StoredMasterSwitchHoldsUntilTheFetchSaysOtherwise) {
  engine::Prefs::SetInt("HideAllAds", 1);
  RemoteConfig({{"HideAllAds", false}});
  AdsRemoteConfigManager& switches = Make();
  Step();
  EXPECT_TRUE(switches.IsHideAd());
  Fetched();
  EXPECT_FALSE(switches.IsHideAd());
  EXPECT_EQ(engine::Prefs::GetInt("HideAllAds", -1), 0);
}

TEST_F(AdsRemoteConfigManagerTest, FetchedTrueIsAppliedAndStored) {
  RemoteConfig({{"HideAllAds", true}});
  AdsRemoteConfigManager& switches = Make();
  Fetched();
  EXPECT_TRUE(switches.HideAllAds);
  EXPECT_EQ(engine::Prefs::GetInt("HideAllAds", -1), 1);
}

// Neither key is in the remote config, so the stored values survive the fetch and are only
// normalized: 5 reads as true and is written back as 1.
TEST_F(AdsRemoteConfigManagerTest, AnyNonZeroStoredValueReadsTrueAndIsRewrittenAsOne) {
  engine::Prefs::SetInt("MainMenu", 5);
  engine::Prefs::SetInt("OnPause", 0);
  AdsRemoteConfigManager& switches = Make();
  Step();
  EXPECT_TRUE(switches.CanShowInterstitialAd(PlaceholderName::MainMenu));
  EXPECT_FALSE(switches.CanShowInterstitialAd(PlaceholderName::OnPause));
  Fetched();
  EXPECT_EQ(engine::Prefs::GetInt("MainMenu", -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("OnPause", -1), 0);
}

TEST_F(AdsRemoteConfigManagerTest, PlacementOutsideTheEnumerationIsAllowed) {
  AdsRemoteConfigManager& switches = Make();
  switches.OnComplete = false;
  // A value that matches no placement falls through to true, even while a known placement is
  // switched off.
  EXPECT_TRUE(switches.CanShowInterstitialAd(static_cast<PlaceholderName>(42)));
  EXPECT_FALSE(switches.CanShowInterstitialAd(PlaceholderName::OnComplete));
}

// The copy is removed within the first frame, and the earlier component stays the instance.
TEST_F(AdsRemoteConfigManagerTest, LaterCopyDestroysItself) {
  AdsRemoteConfigManager& first = Make();
  Make();
  Step();
  EXPECT_EQ(AdsRemoteConfigManager::Instance(), &first);
  EXPECT_EQ(engine::FindObjectsOfType<AdsRemoteConfigManager>().size(), 1u);
}

}  // namespace
