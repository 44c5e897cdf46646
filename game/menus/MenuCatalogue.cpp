/*
 * Turns catalogue JSON into showroom extras and level attributes. The Load functions read a file
 * to text and hand it to the matching Parse function, which parses it under a size limit, finds
 * its list and converts the entries one by one. The entry readers report bad data by throwing, and
 * the Parse loops catch that per entry, so one bad entry costs only itself. Without a usable list,
 * cars give an empty vector while levels give the built-in ten.
 */
#include "game/menus/MenuCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace menus {
namespace {

using nlohmann::json;

// Reads one bar as a share of the full length. A missing key gives the fallback as it is, a number
// is clamped (1.4 becomes 1, -0.2 becomes 0), and any other type throws, which makes the caller's
// loop drop the whole car.
float Fill(const json& bars, const char* key, float fallback) {
  auto it = bars.find(key);
  if (it == bars.end()) return fallback;
  if (!it->is_number()) throw std::runtime_error(std::string("bar ") + key + " is not a number");
  return std::clamp(it->get<float>(), 0.0f, 1.0f);
}

ShowroomExtras ReadExtras(const json& car) {
  ShowroomExtras e;
  e.name = car.at("name").get<std::string>();
  // Without explicit bars the stat values of the car list stand in.
  const json stats = car.value("stats", json::object());
  const float speed = Fill(stats, "speed", 0.5f);
  const float handling = Fill(stats, "handling", 0.5f);
  const float braking = Fill(stats, "braking", 0.5f);
  const float acceleration = Fill(stats, "acceleration", 0.5f);
  // The values are assigned by position, so they must follow the field order of PlayerInfo. Each
  // low bar is 80% of its main bar: a speed of 0.9 gives Speed 0.9 and SpeedLow 0.72. Fuel has no
  // stat and gets fixed values.
  e.bars = {"",
            speed,
            speed * 0.8f,
            handling,
            handling * 0.8f,
            braking,
            braking * 0.8f,
            acceleration,
            acceleration * 0.8f,
            0.6f,
            0.5f};
  if (auto bars = car.find("bars"); bars != car.end()) {
    if (!bars->is_object()) throw std::runtime_error("bars must be an object");
    ::PlayerInfo& b = e.bars;
    // Each field is its own fallback, so explicit bars override one at a time and low bars are not
    // derived again: with a speed stat of 0.5 and only "Speed": 1 here, Speed becomes 1 and
    // SpeedLow stays 0.4.
    b.Speed = Fill(*bars, "Speed", b.Speed);
    b.SpeedLow = Fill(*bars, "SpeedLow", b.SpeedLow);
    b.handling = Fill(*bars, "handling", b.handling);
    b.handlinglow = Fill(*bars, "handlinglow", b.handlinglow);
    b.Brakes = Fill(*bars, "Brakes", b.Brakes);
    b.BrakesLow = Fill(*bars, "BrakesLow", b.BrakesLow);
    b.Nitro = Fill(*bars, "Nitro", b.Nitro);
    b.NitroLow = Fill(*bars, "NitroLow", b.NitroLow);
    b.Fuel = Fill(*bars, "Fuel", b.Fuel);
    b.FuelLow = Fill(*bars, "FuelLow", b.FuelLow);
  }
  if (auto rim = car.find("rimColor"); rim != car.end()) {
    if (!rim->is_array() || rim->size() < 3) throw std::runtime_error("rimColor needs r, g, b");
    // Only the first three elements are used and alpha is fixed at 1. An element that is not a
    // number throws and drops the car.
    e.rimColor = {(*rim)[0].get<float>(), (*rim)[1].get<float>(), (*rim)[2].get<float>(), 1};
  }
  e.realPrice = car.value("realPrice", e.realPrice);
  // The name is what ties the extras to a car, so an entry with an empty one is refused. A
  // negative price ends in the same exception.
  if (e.name.empty() || e.realPrice < 0) throw std::runtime_error("a name is needed");
  return e;
}

// Absent keys keep the defaults of LevelAttributes, while a key of the wrong type makes value()
// throw, so the level is skipped just as for a negative number.
LevelAttributes ReadLevel(const json& level) {
  LevelAttributes a;
  a.TotalVideotoUnlock = level.value("videos", a.TotalVideotoUnlock);
  a.VirtualPrice = level.value("price", a.VirtualPrice);
  a.RealPrice = level.value("realPrice", a.RealPrice);
  a.ProductId = level.value("productId", a.ProductId);
  if (a.TotalVideotoUnlock < 0 || a.VirtualPrice < 0 || a.RealPrice < 0)
    throw std::runtime_error("prices and video counts cannot be negative");
  return a;
}

// The list under key, or null (logged) when the text has none; reason says why a text was
// refused before or by the parser.
const json* List(const json& root, const std::string& reason, const char* key, const char* what) {
  auto list = root.is_object() ? root.find(key) : root.end();
  // The root's type is tested before the iterator is looked at, so a discarded or non-object root
  // never reaches the dereference.
  if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
    engine::Debug::LogWarning(std::string(what) + ": no \"" + key + "\" list" +
                              (reason.empty() ? "" : " (" + reason + ")") +
                              "; using the built-in one");
    return nullptr;
  }
  // The pointer leads into root, so the caller must keep root alive for as long as it walks the
  // list.
  return &*list;
}

}  // namespace

std::string ReadCatalogueFile(const std::string& name) {
  const std::string path =
      engine::JoinPath(engine::JoinPath(engine::Application::AssetsPath(), "catalogue"), name);
  engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (!file.text) {
    engine::Debug::LogWarning("Catalogue " + path + " cannot be read (" + file.reason +
                              "); using the built-in one");
    return {};
  }
  return std::move(*file.text);
}

std::vector<ShowroomExtras> ParseShowroomExtras(const std::string& text) {
  std::string reason;
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  const json* list = List(root, reason, "cars", "Showroom");
  std::vector<ShowroomExtras> out;
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      // ReadExtras builds the whole entry before push_back, so a throw halfway leaves nothing
      // partial in the result.
      out.push_back(ReadExtras((*list)[i]));
    } catch (const std::exception& e) {
      engine::Debug::LogWarning("Showroom: car " + std::to_string(i) + " keeps the default look (" +
                                e.what() + ")");
    }
  }
  return out;
}

std::vector<ShowroomExtras> LoadShowroomExtras() {
  const std::string text = ReadCatalogueFile("cars.json");
  // An empty text means the read failed, which is already logged, or the file was empty; parsing
  // is skipped in both cases.
  return text.empty() ? std::vector<ShowroomExtras>{} : ParseShowroomExtras(text);
}

std::vector<LevelAttributes> DefaultLevelCatalogue() {
  // Ten levels whose coin price rises by 500 from 0: the first costs 0 and the tenth 9 * 500 =
  // 4500. Product ids count from 1, so index 0 ends in "level1".
  std::vector<LevelAttributes> levels(10);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    levels[i].VirtualPrice = int(i) * 500;
    levels[i].RealPrice = 0.99f;
    levels[i].ProductId = "com.nbx.duelrun.level" + std::to_string(i + 1);
  }
  return levels;
}

std::vector<LevelAttributes> ParseLevelCatalogue(const std::string& text) {
  std::string reason;
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  const json* list = List(root, reason, "levels", "Level catalogue");
  if (!list) return DefaultLevelCatalogue();
  std::vector<LevelAttributes> levels;
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      levels.push_back(ReadLevel((*list)[i]));
    } catch (const std::exception& e) {
      // The number logged is the position in the file, which differs from the position in the
      // result once an earlier level was skipped.
      engine::Debug::LogWarning("Level catalogue: level " + std::to_string(i) + " skipped (" +
                                e.what() + ")");
    }
  }
  // A list that is empty or has only bad entries ends here, so the caller gets at least one level
  // in every case.
  if (levels.empty()) {
    engine::Debug::LogWarning("Level catalogue: no usable level; using the built-in levels");
    return DefaultLevelCatalogue();
  }
  return levels;
}

std::vector<LevelAttributes> LoadLevelCatalogue() {
  const std::string text = ReadCatalogueFile("levels.json");
  return text.empty() ? DefaultLevelCatalogue() : ParseLevelCatalogue(text);
}

}  // namespace menus
