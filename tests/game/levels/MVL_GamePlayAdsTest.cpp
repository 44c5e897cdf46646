#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/levels/MVL_GamePlay.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class MVL_GamePlayAdsTest : public menu_testing::MenuTest {};

// After a fresh install the first level start raises GameTime to 2, so the very first pause
// already asks for an interstitial; restart asks again.
TEST_F(MVL_GamePlayAdsTest, TheFirstPauseAfterAFreshInstallRequestsAnInterstitial) {
  Networks(1, 1);
  Boot();
  Save().GameTime = 1;
  auto& o = engine::GameObject::Create("MVL_GamePlay");
  auto& level = o.AddComponent<MVL_GamePlay>();
  level.PauseScreen = &engine::GameObject::Create("PauseScreen", &o);
  level.PauseScreen->SetActive(false);
  Step(1);
  EXPECT_EQ(OnDisk().GameTime, 2);
  EXPECT_FALSE(AdOverlayShown());
  level.OnClickPauseButton();
  Step(2);
  EXPECT_TRUE(level.PauseScreen->ActiveSelf()) << "the pause goes on while the ad shows";
  EXPECT_TRUE(AdOverlayShown());
}

}  // namespace
