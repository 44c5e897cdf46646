#pragma once
// Real-money prices come from one place, the store's product catalogue: the car, track and
// level catalogues name only their product, and the purchase window shows what the store
// charges for it ("$1.99" in the store is 1.99 in the window, which shows it as 1.99$).
#include <optional>
#include <string_view>

namespace menus {

// The amount in a store price text: "$1.99" → 1.99, "0.99 €" → 0.99; none without a number.
std::optional<float> ParseStorePrice(std::string_view shown);

// What the store charges for the product; 0 (logged) when the store does not sell it or its
// price has no number, so the window never shows a price the store would not charge.
float RealPriceOf(std::string_view productId);

}  // namespace menus
