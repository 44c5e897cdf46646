/*
 * Turns a JSON list of cars into CarEntry values. LoadCarCatalogue reads the file and hands its
 * text to ParseCarCatalogue, which converts the list one entry at a time through ReadCar. A bad
 * entry throws and costs only itself, while an unreadable file, an unusable root or a list without
 * one good car leads to DefaultCarCatalogue, so the result holds at least one car.
 */
#include "scenes/CarCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace scenes {
namespace {

using nlohmann::json;

// Lenient on purpose, unlike the value() calls in ReadCar: a missing or non-numeric bar keeps its
// fallback, and a number outside the range is pulled in, so 1.4 becomes 1. A bad bar never costs
// the whole car.
float Unit(const json& stats, const char* key, float fallback) {
  auto it = stats.find(key);
  if (it == stats.end() || !it->is_number()) return fallback;
  return std::clamp(it->get<float>(), 0.0f, 1.0f);
}

// Throws json exceptions for wrong types; the caller skips the entry.
CarEntry ReadCar(const json& car) {
  CarEntry e;
  e.name = car.at("name").get<std::string>();
  e.description = car.value("description", std::string());
  e.price = car.value("price", 0);
  e.videoCount = car.value("videoCount", 0);
  e.productId = car.value("productId", std::string());
  if (auto stats = car.find("stats"); stats != car.end() && stats->is_object()) {
    e.stats.speed = Unit(*stats, "speed", e.stats.speed);
    e.stats.acceleration = Unit(*stats, "acceleration", e.stats.acceleration);
    e.stats.handling = Unit(*stats, "handling", e.stats.handling);
    e.stats.braking = Unit(*stats, "braking", e.stats.braking);
  }
  // Optional, but a colour that is present must have three elements or the entry is refused.
  // Further elements are ignored and alpha is set to 1.
  if (auto color = car.find("color"); color != car.end()) {
    if (!color->is_array() || color->size() < 3) throw std::runtime_error("color needs r, g, b");
    e.color = {(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(), 1};
  }
  e.topSpeed = car.value("topSpeed", e.topSpeed);
  e.boostTopSpeed = car.value("boostTopSpeed", e.boostTopSpeed);
  e.acceleration = car.value("acceleration", e.acceleration);
  e.deceleration = car.value("deceleration", e.deceleration);
  // Checked after the defaults are filled in, so a partial entry can fail: topSpeed 400 without
  // boostTopSpeed leaves the boost at 380, below the top speed, and the car is refused. Equal
  // speeds pass.
  if (e.name.empty() || e.price < 0 || e.videoCount < 0 || e.topSpeed <= 0 ||
      e.boostTopSpeed < e.topSpeed || e.acceleration <= 0 || e.deceleration <= 0)
    throw std::runtime_error("a name and positive speeds are needed");
  return e;
}

}  // namespace

// Fields not set here keep CarEntry's own defaults, so the first car costs 0 coins and runs 290
// km/h, 380 boosted.
std::vector<CarEntry> DefaultCarCatalogue() {
  std::vector<CarEntry> cars(3);
  cars[0].name = "Sparrow";
  cars[0].productId = "com.nbx.duelrun.car1";
  cars[1].name = "Kestrel";
  cars[1].productId = "com.nbx.duelrun.car2";
  cars[1].price = 2500;
  cars[1].color = {0.12f, 0.42f, 0.86f, 1};
  cars[1].topSpeed = 300;
  cars[1].boostTopSpeed = 395;
  cars[2].name = "Harrier";
  cars[2].productId = "com.nbx.duelrun.car3";
  cars[2].price = 6000;
  cars[2].color = {0.95f, 0.75f, 0.1f, 1};
  cars[2].topSpeed = 310;
  cars[2].boostTopSpeed = 410;
  return cars;
}

std::vector<CarEntry> ParseCarCatalogue(const std::string& text) {
  std::string reason;  // set when the text is refused before or by the parser
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  // find is called on an object only; any other root takes end() and is refused by the tests below
  // before list is used.
  auto list = root.is_object() ? root.find("cars") : root.end();
  if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
    engine::Debug::LogWarning("Car catalogue: no \"cars\" list" +
                              (reason.empty() ? "" : " (" + reason + ")") +
                              "; using the built-in cars");
    return DefaultCarCatalogue();
  }
  std::vector<CarEntry> cars;
  // The logged number is the position in the file. A skipped entry leaves no gap in the result.
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      cars.push_back(ReadCar((*list)[i]));
    } catch (const std::exception& e) {
      engine::Debug::LogWarning("Car catalogue: car " + std::to_string(i) + " skipped (" +
                                e.what() + ")");
    }
  }
  if (cars.empty()) {
    engine::Debug::LogWarning("Car catalogue: no usable car; using the built-in cars");
    return DefaultCarCatalogue();
  }
  return cars;
}

std::vector<CarEntry> LoadCarCatalogue() {
  const std::string path =
      engine::JoinPath(engine::Application::AssetsPath(), "catalogue/cars.json");
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (!file.text) {
    engine::Debug::LogWarning("Car catalogue: cannot read " + path + " (" + file.reason +
                              "); using the built-in cars");
    return DefaultCarCatalogue();
  }
  return ParseCarCatalogue(*file.text);
}

}  // namespace scenes
