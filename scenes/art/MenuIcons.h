#pragma once
// Small pictures of the menus, painted in code.
#include <string>

#include "engine/render/Texture.h"

namespace scenes::art {

// The texture name of the coin mark beside the coin counts.
inline const std::string kCoinIcon = "coin_icon";

// A gold coin with a rim and a raised band, size × size pixels, transparent around it.
engine::TextureImage CoinIcon(int size = 64);

// The main menu's button marks: white shapes on transparent, tinted by the image that shows
// them.
enum class MenuIcon {
  Play,
  Garage,
  Store,
  FreeCoins,
  NoAds,
  Settings,
  RateUs,
  Privacy,
  MoreGames,
  Exit
};
inline constexpr int kMenuIconCount = 10;
// The texture name a mark is registered under ("menu_icon_play").
std::string MenuIconName(MenuIcon icon);
engine::TextureImage MenuIconImage(MenuIcon icon, int size = 96);

// Registers the coin mark under kCoinIcon and the button marks under their names, once.
void RegisterMenuIcons();

}  // namespace scenes::art
