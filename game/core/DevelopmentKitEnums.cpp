/*
 * Gives the text names of the kit's enumerations, through one overload of ToString for each type.
 * Every overload hands NameOf the value and a list whose positions match the enumerators' numbers.
 * A new enumerator therefore needs its name at that same position, and the array's size raised
 * with it. Nothing is kept between calls.
 */
#include "game/core/DevelopmentKitEnums.h"

#include "game/core/internal/EnumNames.h"

namespace Moravel::DevelopmentKit {

using game_core_detail::NameOf;
using Names = std::string_view;

std::string_view ToString(Scenes value) {
  // Scenes are loaded by these strings, so a spelling changed here changes which scene is asked
  // for. GamePlay is 5 and so stands at index 5.
  return NameOf(value,
                std::array<Names, 7>{"SplashScreen", "MainMenu", "LoadingScreen", "PlayerSelection",
                                     "LevelSelection", "GamePlay", "Endless"});
}
std::string_view ToString(SoundType value) {
  return NameOf(value,
                std::array<Names, 9>{"GameSplash", "MenusMusic", "GamePlayMusic", "LevelComplete",
                                     "LevelFailed", "ButtonPressed", "CountDown",
                                     "VirtualItemPurchased", "CurrencyItemPurchase"});
}
std::string_view ToString(GameMode value) {
  return NameOf(value, std::array<Names, 5>{"LevelMode", "SurvivalMode", "FreeMode", "CareerMode",
                                            "EndlessMode"});
}
std::string_view ToString(ItemPurchaseTypes value) {
  return NameOf(value, std::array<Names, 5>{"None", "LevelBased", "VirtualItem", "CurrencyItem",
                                            "VirtualOrCurrencyItem"});
}
std::string_view ToString(CurrencyTypes value) {
  return NameOf(value, std::array<Names, 2>{"Coins", "Other"});
}
std::string_view ToString(RewardMultipliers value) {
  return NameOf(value, std::array<Names, 2>{"Level", "Score"});
}
std::string_view ToString(Brands value) {
  return NameOf(value, std::array<Names, 3>{"Quelmar", "Tavistrel", "Brisvale"});
}
std::string_view ToString(ProjectCategory value) {
  return NameOf(value, std::array<Names, 3>{"Arcade", "Simulation", "Adventure"});
}
std::string_view ToString(Platforms value) {
  return NameOf(value, std::array<Names, 3>{"Android", "Apple", "Amazon"});
}
std::string_view ToString(MessageType value) {
  return NameOf(value, std::array<Names, 2>{"RunOutOfMoney", "PurchaseWindow"});
}
// These names also occur in Scenes, but under other numbers: LevelSelection is 2 here and 4 there.
// Going from one type to the other has to go by name, not by a cast.
std::string_view ToString(MenuBackState value) {
  return NameOf(value, std::array<Names, 3>{"MainMenu", "PlayerSelection", "LevelSelection"});
}

}  // namespace Moravel::DevelopmentKit
