#pragma once
// How the sandbox store behaves, read from the settings asset "IAPSettings":
//   failAll: every purchase fails with failAllReason (default "PaymentDeclined");
//   failures: {"<product id>": "<reason>"} makes single products fail.
// Reasons are the PurchaseFailureReason names; an unknown name counts as "Unknown".
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "packages/iap/Product.h"

namespace packages::iap {

struct IAPSettings {
  static constexpr const char* AssetName = "IAPSettings";

  bool failAll = false;
  PurchaseFailureReason failAllReason = PurchaseFailureReason::PaymentDeclined;
  std::map<std::string, PurchaseFailureReason, std::less<>> failures;

  static IAPSettings Load();
  // The reason a purchase of this product must fail, if any.
  std::optional<PurchaseFailureReason> FailureFor(std::string_view productId) const;
};

void from_json(const nlohmann::json& json, IAPSettings& settings);

}  // namespace packages::iap
