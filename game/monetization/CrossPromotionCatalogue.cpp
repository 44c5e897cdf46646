/*
 * Turns the promotions file into a list of games that is fit to show. Load reads the file with a
 * size limit and passes the text to Parse, which checks the shape first and then takes the games
 * one by one. Failures are logged and give fewer games or none, and a bad optional value falls
 * back to the default in the structs.
 */
#include "game/monetization/CrossPromotionCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace {

using nlohmann::json;

// A missing key and a value of another type both give an empty string, so a numeric name makes
// Parse skip the entry instead of throwing.
std::string StringField(const json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Tests all three components before writing, so a bad colour leaves the default in out untouched.
// Further components are ignored: [1, 0, 0, 0.5] still gives an opaque red.
bool ReadColor(const json& value, engine::Color& out) {
  if (!value.is_array() || value.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if (!value[i].is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), 1};
  return true;
}

}  // namespace

CrossPromotionCatalogue CrossPromotionCatalogue::Parse(std::string_view text,
                                                       std::string_view origin) {
  CrossPromotionCatalogue catalogue;
  std::string reason;
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  auto list = root.is_object() ? root.find("games") : root.end();
  // The order matters: list may be dereferenced only after it is known not to be the end iterator.
  if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
    engine::Debug::LogWarning("Cross promotion " + std::string(origin) +
                              (reason.empty() ? " has no \"games\" list" : " is " + reason) +
                              "; no games are promoted");
    return catalogue;
  }
  if (auto interval = root.find("refreshInterval");
      interval != root.end() && interval->is_number() && interval->get<float>() > 0)
    catalogue.refreshInterval = interval->get<float>();
  int skipped = 0;
  for (const json& entry : *list) {
    PromotedGame game;
    if (entry.is_object()) {
      game.name = StringField(entry, "name");
      game.storeUrl = StringField(entry, "storeUrl");
    }
    if (game.name.empty() || game.storeUrl.empty()) {
      ++skipped;
      continue;
    }
    // Only objects get this far, since any other entry leaves the name empty and is skipped above.
    if (auto colors = entry.find("colors"); colors != entry.end() && colors->is_array()) {
      if (colors->size() > 0) ReadColor((*colors)[0], game.primary);
      if (colors->size() > 1) ReadColor((*colors)[1], game.secondary);
    }
    // Numbered by accepted games, not by place in the file: if the second of three entries is
    // skipped, the third becomes "promo_icon_1".
    game.icon = "promo_icon_" + std::to_string(catalogue.games.size());
    catalogue.games.push_back(std::move(game));
  }
  if (skipped > 0)
    engine::Debug::LogWarning("Cross promotion " + std::string(origin) + ": skipped " +
                              std::to_string(skipped) + " games without a name or a store page");
  return catalogue;
}

CrossPromotionCatalogue CrossPromotionCatalogue::Load() {
  const std::string path = engine::JoinPath(engine::Application::AssetsPath(), RelativePath);
  engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (!file.text) {
    engine::Debug::LogWarning("Cross promotion " + path + " cannot be read (" + file.reason +
                              "); no games are promoted");
    return {};
  }
  return Parse(*file.text, path);
}
