#pragma once
// The store's own memory of non-consumable purchases, kept in the data folder as
// "iap_receipts.json" apart from the game's progress, so wiping the progress does not lose
// them (a restore brings them back). Written atomically after each new receipt.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packages::iap {

struct Receipt {
  std::string productId;
  std::string transactionId;
};

class ReceiptStore {
 public:
  static constexpr const char* FileName = "iap_receipts.json";

  // Reads the file in the current data folder; a missing file is an empty store, a damaged one
  // (not JSON, no receipt list, over 1 MiB, nested deeper than 64 levels) is reported once and
  // treated as empty, and left in place. One that is not a regular file (a FIFO, a directory, a
  // link to a device) is never opened: it is moved aside as "iap_receipts.json.damaged-<n>" so
  // the next purchase can be written. A temporary file left by an interrupted write is cleared.
  void Load();
  // The pure part of loading: the receipts a file text holds, or nothing (with the reason) when
  // it has no receipt list. Entries without a string productId are skipped.
  static std::optional<std::vector<Receipt>> Parse(std::string_view text,
                                                   std::string* reason = nullptr);
  bool Owns(std::string_view productId) const;
  // Adds and writes the receipt; false (with an error logged) when the file cannot be written.
  bool Add(Receipt receipt);
  const std::vector<Receipt>& Receipts() const { return receipts; }
  static std::string FilePath();

 private:
  std::vector<Receipt> receipts;
};

}  // namespace packages::iap
