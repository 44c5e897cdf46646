#pragma once
// The pictures of what the menus sell and lock, painted in code on a transparent square: a
// padlock (closed on a locked car or level), the store's coin piles growing with the pack,
// the ad removal (an ad board struck out), and the bulk unlocks (a car, a chequered flag, a
// star, each with an open padlock).
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace scenes::art {

enum class ShopPicture {
  Padlock,
  CoinsSmall,
  CoinsMedium,
  CoinsLarge,
  RemoveAds,
  UnlockAllCars,
  UnlockAllLevels,
  UnlockEverything
};

inline constexpr ShopPicture kShopPictures[] = {
    ShopPicture::Padlock,         ShopPicture::CoinsSmall,      ShopPicture::CoinsMedium,
    ShopPicture::CoinsLarge,      ShopPicture::RemoveAds,       ShopPicture::UnlockAllCars,
    ShopPicture::UnlockAllLevels, ShopPicture::UnlockEverything};

// The texture name a picture is registered under ("shop_coins_small").
std::string ShopPictureName(ShopPicture picture);

// One picture, size × size pixels (at least 16).
engine::TextureImage PaintShopPicture(ShopPicture picture, int size = 128);

// Registers every picture under its name, once.
void RegisterShopPictures();

}  // namespace scenes::art
