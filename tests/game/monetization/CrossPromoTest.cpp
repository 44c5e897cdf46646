/*
 * Checks a single promotion image that changes its icon every three seconds and opens the store
 * page belonging to the icon shown. Each test builds the element itself, and the last one covers
 * the holder that hides when all ads are switched off.
 */
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/monetization/internal/AdsRemoteConfigManager.h"
#include "game/monetization/internal/CrossPromo.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

namespace {

class CrossPromoTest : public monetization_testing::MonetizationTest {
 protected:
  CrossPromo& Make(int icons) {
    auto& object = engine::GameObject::Create("Promo");
    image = &object.AddComponent<engine::Image>();
    auto& promo = object.AddComponent<CrossPromo>();
    for (int i = 0; i < icons; ++i)
      promo.Icons.push_back({"icon" + std::to_string(i), "https://store/" + std::to_string(i)});
    return promo;
  }
  engine::Image* image = nullptr;
};

// The first frame already moves the index from 0 to 1, so the list starts with "icon1". After the
// fourth reading another three seconds pass, which moves the index to 2, and OpenAd therefore
// opens page 2.
TEST_F(CrossPromoTest, IconsRotateFromTheSecondOne) {
  CrossPromo& promo = Make(3);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    Step();
    shown.push_back(image->Sprite());
    StepSeconds(3);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"icon1", "icon2", "icon0", "icon1"}));
  promo.OpenAd();
  EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://store/2");
}

TEST_F(CrossPromoTest, SingleIconStays) {
  Make(1);
  StepSeconds(7);
  EXPECT_EQ(image->Sprite(), "icon0");
}

TEST_F(CrossPromoTest, HiddenElementHoldsItsIcon) {
  CrossPromo& promo = Make(3);
  Step();
  ASSERT_EQ(image->Sprite(), "icon1");
  promo.GetGameObject().SetActive(false);
  StepSeconds(6.5f);  // two turns pass while hidden
  promo.GetGameObject().SetActive(true);
  // The 6.5 seconds spent hidden did not move the index; three visible seconds then take it from 1
  // to 2.
  EXPECT_EQ(promo.CurrentIndex, 1);
  StepSeconds(3);
  EXPECT_EQ(image->Sprite(), "icon2");
}

TEST_F(CrossPromoTest, HolderHidesItselfWhenAllAdsAreHidden) {
  engine::Prefs::SetInt("HideAllAds", 1);
  engine::GameObject::Create("Switches").AddComponent<AdsRemoteConfigManager>();
  // The switches need a frame to read the stored preference before the holder looks at them.
  Step();
  auto& holder = engine::GameObject::Create("Promos");
  holder.AddComponent<CrossPromos>();
  Step();
  EXPECT_FALSE(holder.ActiveSelf());
}

}  // namespace
