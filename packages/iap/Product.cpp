/*
 * Converts failure reasons and product kinds to and from the names used in settings, catalogue and
 * log text. Matching is exact, including case, so "Consumable" is not a kind.
 */
#include "packages/iap/Product.h"

#include <array>
#include <utility>

namespace packages::iap {
namespace {

// Serves both directions, so the names cannot drift apart. A new reason needs a row here and a
// larger array size; a size without its row would leave a null name for ParseFailureReason to
// compare.
constexpr std::array<std::pair<PurchaseFailureReason, const char*>, 8> kReasons{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

}  // namespace

const char* ToString(PurchaseFailureReason reason) {
  for (const auto& [value, name] : kReasons)
    if (value == reason) return name;
  return "Unknown";
}

// Empty means the text is no known name, which differs from the name "Unknown" itself; callers
// choose the fallback.
std::optional<PurchaseFailureReason> ParseFailureReason(std::string_view text) {
  for (const auto& [value, name] : kReasons)
    if (text == name) return value;
  return std::nullopt;
}

const char* ToString(ProductKind kind) {
  return kind == ProductKind::NonConsumable ? "non-consumable" : "consumable";
}

std::optional<ProductKind> ParseProductKind(std::string_view text) {
  if (text == "consumable") return ProductKind::Consumable;
  if (text == "non-consumable") return ProductKind::NonConsumable;
  return std::nullopt;
}

}  // namespace packages::iap
