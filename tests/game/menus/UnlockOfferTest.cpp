/*
 * Checks the texts that describe an unlock offer and the rule shown for a locked level.
 */
#include <gtest/gtest.h>

#include "game/menus/UnlockOffer.h"

namespace {

TEST(UnlockOfferTest, TheOtherWaysNameOnlyWhatThePurchaseWindowOffers) {
  const struct {
    menus::UnlockOffer offer;
    const char* ways;
  } cases[] = {
      {{4500, 3, 0.99f}, "or 3 videos or 0.99$"},
      {{4500, 1, 0}, "or 1 video"},
      {{4500, 0, 2.5f}, "or 2.5$"},
      {{4500, 0, 0}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(menus::OtherWaysText(c.offer), c.ways) << c.ways;
    EXPECT_EQ(menus::CoinPriceText(c.offer), "4500");
  }
}

// The argument is a zero-based index, so it equals the number of the level before: index 1 gives
// "FINISH 01", and index 0 has no level before it.
TEST(UnlockOfferTest, ALevelIsUnlockedByFinishingTheOneBefore) {
  EXPECT_EQ(menus::LevelUnlockRule(0), "");
  EXPECT_EQ(menus::LevelUnlockRule(1), "FINISH 01");
  EXPECT_EQ(menus::LevelUnlockRule(11), "FINISH 11");
  EXPECT_EQ(menus::LevelUnlockRule(100), "FINISH 100");
}

}  // namespace
