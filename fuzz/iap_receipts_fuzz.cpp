// Feeds arbitrary bytes to the store's receipts file "iap_receipts.json". Loading never changes
// the file and takes what the text reader takes; a file without a receipt list loads as an empty
// store. Whatever was loaded survives the next purchase: the file written after it loads again
// as the same receipts with the new one at the end, and the store owns every product it holds a
// receipt for.
#include <nlohmann/json.hpp>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "packages/iap/ReceiptStore.h"

namespace {

using packages::iap::Receipt;
using packages::iap::ReceiptStore;

bool Same(const std::vector<Receipt>& a, const std::vector<Receipt>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].productId != b[i].productId || a[i].transactionId != b[i].transactionId) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto& scratch = fuzz_support::DataFolderScratch();
  const std::string_view text = fuzz_support::Text(bytes, size);
  scratch.Write(ReceiptStore::FileName, text);

  ReceiptStore store;
  store.Load();
  FUZZ_EXPECT(scratch.Read(ReceiptStore::FileName) == text);
  std::vector<Receipt> expected = store.Receipts();
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("receipts") || !json["receipts"].is_array())
    FUZZ_EXPECT(expected.empty());
  // The text reader and the file reader agree.
  const auto parsed = ReceiptStore::Parse(text);
  FUZZ_EXPECT(parsed ? Same(*parsed, expected) : expected.empty());
  for (const Receipt& receipt : expected) FUZZ_EXPECT(store.Owns(receipt.productId));

  const Receipt bought{"fuzz.bought", "fuzz-transaction"};
  FUZZ_EXPECT(store.Add(bought));
  expected.push_back(bought);
  FUZZ_EXPECT(Same(store.Receipts(), expected));

  ReceiptStore reloaded;
  reloaded.Load();
  FUZZ_EXPECT(Same(reloaded.Receipts(), expected));
  return 0;
}
