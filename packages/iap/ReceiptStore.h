#pragma once
// The store's own memory of non-consumable purchases, kept in the data folder as
// "iap_receipts.json" apart from the game's progress, so wiping the progress does not lose
// them (a restore brings them back). Written atomically after each new receipt.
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
  // is reported once and treated as empty.
  void Load();
  bool Owns(std::string_view productId) const;
  // Adds and writes the receipt; false (with an error logged) when the file cannot be written.
  bool Add(Receipt receipt);
  const std::vector<Receipt>& Receipts() const { return receipts; }
  static std::string FilePath();

 private:
  std::vector<Receipt> receipts;
};

}  // namespace packages::iap
