/*
 * Pins the numbers and text names of the game's enumerations, so that a reordered, renamed or
 * inserted enumerator shows up as a failure. Scenes are checked one by one, the other types by
 * selected enumerators, mostly through ToString. Values outside an enumeration must give an empty
 * name.
 */
#include <gtest/gtest.h>

#include "game/core/AdEnums.h"
#include "game/core/CollisionDirection.h"
#include "game/core/DevelopmentKitEnums.h"
#include "game/core/Mode.h"

using namespace Moravel::DevelopmentKit;

TEST(EnumsTest, ScenesAreNamedAndNumberedForLoading) {
  const std::vector<std::pair<Scenes, std::string_view>> scenes = {
      {Scenes::SplashScreen, "SplashScreen"},
      {Scenes::MainMenu, "MainMenu"},
      {Scenes::LoadingScreen, "LoadingScreen"},
      {Scenes::PlayerSelection, "PlayerSelection"},
      {Scenes::LevelSelection, "LevelSelection"},
      {Scenes::GamePlay, "GamePlay"},
      {Scenes::Endless, "Endless"}};
  // The position in the list is the expected number, from SplashScreen at 0 to Endless at 6, so
  // the list must stay in enumeration order.
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    EXPECT_EQ(static_cast<int>(scenes[i].first), static_cast<int>(i));
    EXPECT_EQ(ToString(scenes[i].first), scenes[i].second);
  }
}

// An enumerator added or removed further up shifts the ones after it, so the number of a late one,
// such as 8 for CurrencyItemPurchase, guards those before it.
TEST(EnumsTest, LastEnumeratorsKeepTheirValuesAndNames) {
  EXPECT_EQ(ToString(SoundType::CurrencyItemPurchase), "CurrencyItemPurchase");
  EXPECT_EQ(static_cast<int>(SoundType::CurrencyItemPurchase), 8);
  EXPECT_EQ(ToString(GameMode::EndlessMode), "EndlessMode");
  EXPECT_EQ(ToString(ItemPurchaseTypes::VirtualOrCurrencyItem), "VirtualOrCurrencyItem");
  EXPECT_EQ(ToString(Brands::Brisvale), "Brisvale");
  EXPECT_EQ(ToString(MenuBackState::LevelSelection), "LevelSelection");
  EXPECT_EQ(ToString(PlaceholderName::LevelDescriptionScreenAd), "LevelDescriptionScreenAd");
  EXPECT_EQ(static_cast<int>(PlaceholderName::LevelDescriptionScreenAd), 6);
  EXPECT_EQ(ToString(AdNetWorkType::Applovin), "Applovin");
  EXPECT_EQ(ToString(AdFor::FreeCoins), "FreeCoins");
  EXPECT_EQ(ToString(Mode::Endless), "Endless");
  EXPECT_EQ(ToString(CollisionDirection::BOTTOM), "BOTTOM");
}

TEST(EnumsTest, ValuesOutsideTheEnumerationHaveNoName) {
  // 7 is the first number after Endless, and -1 lies below SplashScreen.
  EXPECT_EQ(ToString(static_cast<Scenes>(7)), "");
  EXPECT_EQ(ToString(static_cast<Scenes>(-1)), "");
  EXPECT_EQ(ToString(static_cast<AdType>(3)), "");
}
