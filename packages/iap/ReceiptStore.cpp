#include "packages/iap/ReceiptStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace packages::iap {

std::string ReceiptStore::FilePath() {
  return engine::JoinPath(engine::Application::PersistentDataPath(), FileName);
}

void ReceiptStore::Load() {
  receipts.clear();
  auto text = engine::ReadFile(FilePath());
  if (!text) return;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  auto list = json.is_object() ? json.find("receipts") : json.end();
  if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
    engine::Debug::LogWarning("Store receipts " + FilePath() + " are damaged; starting empty");
    return;
  }
  for (const auto& entry : *list) {
    if (!entry.is_object() || !entry.contains("productId") || !entry["productId"].is_string())
      continue;
    Receipt receipt;
    receipt.productId = entry["productId"].get<std::string>();
    if (auto t = entry.find("transactionId"); t != entry.end() && t->is_string())
      receipt.transactionId = t->get<std::string>();
    receipts.push_back(std::move(receipt));
  }
}

bool ReceiptStore::Owns(std::string_view productId) const {
  for (const auto& r : receipts)
    if (r.productId == productId) return true;
  return false;
}

bool ReceiptStore::Add(Receipt receipt) {
  receipts.push_back(std::move(receipt));
  nlohmann::ordered_json json;
  json["receipts"] = nlohmann::ordered_json::array();
  for (const auto& r : receipts)
    json["receipts"].push_back({{"productId", r.productId}, {"transactionId", r.transactionId}});
  std::string why;
  if (engine::WriteFileAtomic(FilePath(), json.dump(2), &why)) return true;
  engine::Debug::LogError("Store receipts not written: " + why);
  return false;
}

}  // namespace packages::iap
