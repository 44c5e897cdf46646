/*
 * Loads the store's product list and looks products up by id. Load reads the file under a size
 * limit and hands its text to Parse, which checks the outer shape first and then each entry by
 * itself, so one bad entry does not cost the others. Failures are logged and lead to an empty or
 * shorter catalogue.
 */
#include "packages/iap/ProductCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace packages::iap {
namespace {

// A missing key and a value of another type both give an empty string, so Parse needs only one
// test for either.
std::string StringField(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ProductCatalogue ProductCatalogue::Load() {
  const std::string path = engine::JoinPath(engine::Application::AssetsPath(), RelativePath);
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (file.Missing()) {
    engine::Debug::LogWarning("Product catalogue " + path + " not found; the store sells nothing");
    return {};
  }
  if (!file.text) {
    engine::Debug::LogWarning("Product catalogue " + path + " is " + file.reason +
                              "; the store sells nothing");
    return {};
  }
  return Parse(*file.text, path);
}

ProductCatalogue ProductCatalogue::Parse(std::string_view text, std::string_view origin) {
  std::string reason;  // set when the text is refused before or by the parser
  const auto json = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  auto list = json.is_object() ? json.find("products") : json.end();
  if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
    engine::Debug::LogWarning(
        "Product catalogue " + std::string(origin) + " has no \"products\" list" +
        (reason.empty() ? "" : " (" + reason + ")") + "; the store sells nothing");
    return {};
  }
  ProductCatalogue catalogue;
  int skipped = 0;
  for (const auto& entry : *list) {
    if (!entry.is_object()) {
      ++skipped;
      continue;
    }
    Product product;
    product.id = StringField(entry, "id");
    auto kind = ParseProductKind(StringField(entry, "kind"));
    // Find searches the entries accepted so far, so of two entries with the same id the first
    // stays. A missing price or title does not cause a skip.
    if (product.id.empty() || !kind || catalogue.Find(product.id)) {
      ++skipped;
      continue;
    }
    product.kind = *kind;
    product.price = StringField(entry, "price");
    product.title = StringField(entry, "title");
    // An amount such as "5000" in quotes or 50.5 is not an integer and leaves the default 0; the
    // product is still listed.
    if (auto amount = entry.find("amount"); amount != entry.end() && amount->is_number_integer())
      product.amount = amount->get<int>();
    catalogue.products.push_back(std::move(product));
  }
  if (skipped > 0)
    engine::Debug::LogWarning("Product catalogue " + std::string(origin) + ": skipped " +
                              std::to_string(skipped) +
                              " entries without an id, with an unknown kind or listed twice");
  return catalogue;
}

// The pointer leads into the catalogue's own vector, so it is valid only while that catalogue
// lives and its list is unchanged. Null means the id is not sold.
const Product* ProductCatalogue::Find(std::string_view id) const {
  for (const auto& product : products)
    if (product.id == id) return &product;
  return nullptr;
}

}  // namespace packages::iap
