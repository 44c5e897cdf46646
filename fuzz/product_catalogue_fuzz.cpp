// Feeds arbitrary bytes to the store's product catalogue "products.json". Every product it keeps
// has an id, listed once and found by Find, and a kind that names an enumerator; a text without
// a product list sells nothing; it never keeps more products than the list holds.
#include <nlohmann/json.hpp>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "packages/iap/ProductCatalogue.h"

using packages::iap::Product;
using packages::iap::ProductCatalogue;
using packages::iap::ProductKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string_view text = fuzz_support::Text(bytes, size);
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const bool hasList = json.is_object() && json.contains("products") && json["products"].is_array();

  const ProductCatalogue catalogue = ProductCatalogue::Parse(text, "fuzz");
  const auto& products = catalogue.Products();
  FUZZ_EXPECT(products.size() <= (hasList ? json["products"].size() : 0));
  std::set<std::string> ids;
  for (const Product& product : products) {
    FUZZ_EXPECT(!product.id.empty());
    FUZZ_EXPECT(ids.insert(product.id).second);
    FUZZ_EXPECT(catalogue.Find(product.id) == &product);
    FUZZ_EXPECT(product.kind == ProductKind::Consumable ||
                product.kind == ProductKind::NonConsumable);
    FUZZ_EXPECT(packages::iap::ParseProductKind(packages::iap::ToString(product.kind)) ==
                product.kind);
  }
  return 0;
}
