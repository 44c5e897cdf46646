/*
 * Turns the store's display price into a number. RealPriceOf looks the product up and passes its
 * price text to ParseStorePrice.
 */
#include "game/menus/StorePrices.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "packages/iap/StoreService.h"

namespace menus {

// Takes the run of digits and dots from the first digit on: "$1.99" is read from index 1 to 5.
// Without a digit, start and end both stop at the text's length and the result is empty.
std::optional<float> ParseStorePrice(std::string_view shown) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t start = 0;
  while (start < shown.size() && !digit(shown[start])) ++start;
  std::size_t end = start;
  while (end < shown.size() && (digit(shown[end]) || shown[end] == '.')) ++end;
  float value = 0;
  const char* first = shown.data() + start;
  auto [last, ec] = std::from_chars(first, shown.data() + end, value);
  if (start == end || ec != std::errc{} || last == first) return std::nullopt;
  return value;
}

float RealPriceOf(std::string_view productId) {
  const packages::iap::Product* product = packages::iap::StoreService::FindProduct(productId);
  // An unknown product and an unreadable price both become an empty optional, so one branch
  // handles the two.
  const std::optional<float> price = product ? ParseStorePrice(product->price) : std::nullopt;
  if (!price) {
    engine::Debug::LogWarning("Store: no price for product \"" + std::string(productId) +
                              "\"; its purchase window shows 0$");
    return 0;
  }
  return *price;
}

}  // namespace menus
