/*
 * Reads the sandbox store's failure rules and answers whether a given purchase must fail. Load
 * goes through from_json, which overlays the keys it finds on the defaults, and FailureFor then
 * consults the result.
 */
#include "packages/iap/IAPSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ResourcesJson.h"

namespace packages::iap {
namespace {

// A value that is not a string is turned into its JSON text, so 5 becomes "5", matches no name and
// gives Unknown with a warning.
PurchaseFailureReason ReasonOrUnknown(const nlohmann::json& value, const std::string& where) {
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  if (auto reason = ParseFailureReason(text)) return *reason;
  engine::Debug::LogWarning("IAPSettings: unknown failure reason " + text + " for " + where +
                            "; using Unknown");
  return PurchaseFailureReason::Unknown;
}

}  // namespace

IAPSettings IAPSettings::Load() {
  return engine::LoadResource<IAPSettings>(AssetName);
}

// failAll wins over the per-product entries: with it set, a product listed as UserCancelled still
// fails with failAllReason.
std::optional<PurchaseFailureReason> IAPSettings::FailureFor(std::string_view productId) const {
  if (failAll) return failAllReason;
  if (auto it = failures.find(productId); it != failures.end()) return it->second;
  return std::nullopt;
}

void from_json(const nlohmann::json& json, IAPSettings& settings) {
  if (auto it = json.find("failAll"); it != json.end()) settings.failAll = it->get<bool>();
  if (auto it = json.find("failAllReason"); it != json.end())
    settings.failAllReason = ReasonOrUnknown(*it, "failAll");
  if (auto it = json.find("failures"); it != json.end() && it->is_object())
    for (const auto& [id, reason] : it->items())
      settings.failures[id] = ReasonOrUnknown(reason, id);
}

}  // namespace packages::iap
