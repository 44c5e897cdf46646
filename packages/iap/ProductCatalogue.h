#pragma once
// The products the sandbox store sells, read from "<assets>/catalogue/products.json":
//   {"products": [{"id": "...", "kind": "consumable" | "non-consumable",
//                  "price": "$0.99", "title": "...", "amount": 5000}, ...]}
// A missing or malformed file gives an empty catalogue; entries without an id, with an unknown
// kind or with an id already listed are skipped. Either way one warning says what was dropped.
#include <string>
#include <string_view>
#include <vector>

#include "packages/iap/Product.h"

namespace packages::iap {

class ProductCatalogue {
 public:
  static constexpr const char* RelativePath = "catalogue/products.json";

  ProductCatalogue() = default;
  explicit ProductCatalogue(std::vector<Product> products) : products(std::move(products)) {}

  static ProductCatalogue Load();
  static ProductCatalogue Parse(std::string_view text, std::string_view origin);

  const std::vector<Product>& Products() const { return products; }
  const Product* Find(std::string_view id) const;

 private:
  std::vector<Product> products;
};

}  // namespace packages::iap
