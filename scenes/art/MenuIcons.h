#pragma once
// Small pictures of the menus, painted in code.
#include <string>

#include "engine/render/Texture.h"

namespace scenes::art {

// The texture name of the coin mark beside the coin counts.
inline const std::string kCoinIcon = "coin_icon";

// A gold coin with a rim and a raised band, size × size pixels, transparent around it.
engine::TextureImage CoinIcon(int size = 64);

// Registers the coin mark under kCoinIcon, once.
void RegisterMenuIcons();

}  // namespace scenes::art
