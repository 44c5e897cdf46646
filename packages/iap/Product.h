#pragma once
// What the sandbox store sells and why a purchase can fail.
#include <optional>
#include <string>
#include <string_view>

namespace packages::iap {

enum class ProductKind {
  Consumable = 0,     // bought again and again (coin packs); never remembered
  NonConsumable = 1,  // bought once and remembered by the store (unlocks, ad removal)
};

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

struct Product {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  std::string price;  // as the store shows it, currency included: "$0.99"
  std::string title;
  int amount = 0;  // what a pack holds (coins), 0 for other products
};

const char* ToString(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> ParseFailureReason(std::string_view text);
const char* ToString(ProductKind kind);
std::optional<ProductKind> ParseProductKind(std::string_view text);

}  // namespace packages::iap
