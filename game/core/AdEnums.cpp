/*
 * Turns ad enumerators into text by handing NameOf a value and a table of names. Each table lists
 * the names in the order of the enumerators' values, which start at 0 without gaps, so a new or
 * moved enumerator needs its table and array size changed too.
 */
#include "game/core/AdEnums.h"

#include "game/core/internal/EnumNames.h"

using game_core_detail::NameOf;

std::string_view ToString(AdType value) {
  return NameOf(value, std::array<std::string_view, 3>{"Banner", "Interstitial", "Rewarded"});
}
std::string_view ToString(AdNetWorkType value) {
  return NameOf(value, std::array<std::string_view, 3>{"AdMob", "Helio", "Applovin"});
}
std::string_view ToString(AdFor value) {
  return NameOf(value,
                std::array<std::string_view, 4>{"DoubleCoin", "InApps", "Life", "FreeCoins"});
}
std::string_view ToString(PlaceholderName value) {
  return NameOf(value, std::array<std::string_view, 7>{"MainMenu", "LevelSelection",
                                                       "LoadingScreen1", "OnPause", "OnComplete",
                                                       "OnFailed", "LevelDescriptionScreenAd"});
}
