#pragma once
// The publisher's other games that the cross-promotion icons show, read from
// "<assets>/catalogue/promotions.json":
//   {"refreshInterval": 3,
//    "games": [{"name": "...", "storeUrl": "https://...", "colors": [[r, g, b], [r, g, b]]}, ...]}
// Each game's icon is painted from its two colours under the sprite name "promo_icon_<n>".
// An entry without a name or an address is skipped; a missing or malformed file gives no games.
// Either way one warning says what was dropped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct PromotedGame {
  std::string name;
  std::string storeUrl;  // the game's store page, opened when its icon is pressed
  std::string icon;      // sprite name
  engine::Color primary{0.2f, 0.5f, 0.9f, 1};
  engine::Color secondary{0.1f, 0.15f, 0.35f, 1};
};

struct CrossPromotionCatalogue {
  static constexpr const char* RelativePath = "catalogue/promotions.json";

  float refreshInterval = 3;  // seconds of scaled time between two icons
  std::vector<PromotedGame> games;

  static CrossPromotionCatalogue Parse(std::string_view text, std::string_view origin);
  static CrossPromotionCatalogue Load();
};
