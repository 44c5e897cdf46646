/*
 * Keeps the list of receipts in memory and mirrors it to one JSON file. Load replaces the list
 * with what Parse accepts from that file, Owns answers from memory alone, and Add appends and then
 * rewrites the whole file. Load has to run before the first Add, or that write would replace the
 * receipts already on disk.
 */
#include "packages/iap/ReceiptStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"

namespace packages::iap {

std::string ReceiptStore::FilePath() {
  return engine::JoinPath(engine::Application::PersistentDataPath(), FileName);
}

void ReceiptStore::Load() {
  // Cleared first, so every early return below leaves an empty store rather than the previous
  // list.
  receipts.clear();
  const std::string path = FilePath();
  engine::ClearStaleTemporary(path);
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kStoredFileLimit);
  if (file.Missing()) return;
  if (file.problem == engine::FileProblem::NotRegular) {
    // Not something a purchase can be written over: moved aside so the next one can be.
    const std::string kept = engine::KeepDamagedCopy(path);
    engine::Debug::LogWarning(
        "Store receipts " + path + " are " + file.reason + "; " +
        (kept.empty() ? "they could not be kept aside" : "kept them as " + kept) +
        ", starting empty");
    return;
  }
  // Holds the read problem when there is no text; otherwise Parse overwrites it with its own
  // reason.
  std::string reason = file.reason;
  if (file.text) {
    if (auto read = Parse(*file.text, &reason)) {
      receipts = std::move(*read);
      return;
    }
  }
  engine::Debug::LogWarning("Store receipts " + path + " are damaged (" + reason +
                            "); starting empty");
}

std::optional<std::vector<Receipt>> ReceiptStore::Parse(std::string_view text,
                                                        std::string* reason) {
  std::string why;
  const auto json = engine::ParseBoundedJson(text, engine::kStoredFileLimit, &why);
  // A lookup by key only makes sense on an object, so any other kind of value takes end() and is
  // refused by the check below.
  const auto list = json.is_object() ? json.find("receipts") : json.end();
  if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
    if (reason) *reason = json.is_discarded() ? why : "no \"receipts\" list";
    return std::nullopt;
  }
  std::vector<Receipt> out;
  for (const auto& entry : *list) {
    if (!entry.is_object() || !entry.contains("productId") || !entry["productId"].is_string())
      continue;
    Receipt receipt;
    receipt.productId = entry["productId"].get<std::string>();
    // The transaction id is optional: without a string here the receipt is still kept, with an
    // empty id.
    if (auto t = entry.find("transactionId"); t != entry.end() && t->is_string())
      receipt.transactionId = t->get<std::string>();
    out.push_back(std::move(receipt));
  }
  return out;
}

bool ReceiptStore::Owns(std::string_view productId) const {
  for (const auto& r : receipts)
    if (r.productId == productId) return true;
  return false;
}

// Does not look for duplicates; the caller asks Owns first. The receipt stays in memory even when
// the write fails, so Owns is true for the rest of the session and the next successful Add writes
// it too.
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
