#include "game/menus/UnlockOffer.h"

#include <charconv>
#include <cstdio>

namespace menus {
namespace {

// The purchase window's way of writing a real price: shortest decimal, then "$".
std::string RealPriceText(float price) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, price);
  return (ec == std::errc{} ? std::string(buffer, end) : std::to_string(price)) + "$";
}

}  // namespace

std::string CoinPriceText(const UnlockOffer& offer) {
  return std::to_string(offer.coins);
}

std::string OtherWaysText(const UnlockOffer& offer) {
  std::string out;
  if (offer.videos > 0)
    out += "or " + std::to_string(offer.videos) + (offer.videos == 1 ? " video" : " videos");
  if (offer.realPrice > 0) out += (out.empty() ? "or " : " or ") + RealPriceText(offer.realPrice);
  return out;
}

std::string LevelUnlockRule(int levelIndex) {
  if (levelIndex <= 0) return {};
  // Finishing a race unlocks the level after it (MVL_GamePlay::LevelComplete).
  char text[32];
  std::snprintf(text, sizeof text, "FINISH %02d", levelIndex);
  return text;
}

}  // namespace menus
