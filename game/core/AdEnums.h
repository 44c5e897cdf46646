#pragma once
// The ad enumerations shared by the mediation, its adapters and the screens that ask for ads.
// ToString gives the enumerator's name ("" for a value that names none).
#include <string_view>

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

// The mediation answers Applovin to mean that no network has an ad.
enum class AdNetWorkType { AdMob = 0, Helio = 1, Applovin = 2 };

// The purpose of a rewarded video; decides whom the reward goes to.
enum class AdFor { DoubleCoin = 0, InApps = 1, Life = 2, FreeCoins = 3 };

// Interstitial placements; their names are also the keys of the placement switches.
enum class PlaceholderName {
  MainMenu = 0,
  LevelSelection = 1,
  LoadingScreen1 = 2,
  OnPause = 3,
  OnComplete = 4,
  OnFailed = 5,
  LevelDescriptionScreenAd = 6
};

std::string_view ToString(AdType value);
std::string_view ToString(AdNetWorkType value);
std::string_view ToString(AdFor value);
std::string_view ToString(PlaceholderName value);
