/*
 * Turns the traffic JSON into settings, and the settings into a pool of car templates.
 * LoadTrafficSettings reads the text within a size limit, ParseTrafficSettings checks it key by
 * key, and BuildTraffic makes one template per model entry through TrafficCarModel and hands it to
 * the pool with its count. The table in Looks ties these together: the parser refuses a model name
 * that is not in it, and the template takes its shape, mass and paints from it. The car itself is
 * assembled later, in the template's build function, once for each copy.
 */
#include "scenes/endless/TrafficBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "game/traffic/Vorn_LensFlare.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "game/traffic/Vorn_TrafficPooling.h"
#include "scenes/art/CarLamps.h"
#include "scenes/art/LowPolyCar.h"
#include "scenes/art/cars/CarModels.h"
#include "scenes/endless/TrafficLamps.h"

namespace scenes::endless {
namespace {

// Both limits are inclusive, and a value beyond them is refused in favour of the defaults, not
// clamped.
constexpr double kMaxSpawnDelay = 600;        // seconds
constexpr double kMaxTrafficSpeedKmh = 1000;  // far beyond any car on the road

struct ModelLook {
  const char* name;
  // Its own paint first; the others stand in when the player's car wears one close to it.
  std::array<engine::Color, 3> paints;
  // Filled by position in the table below, so the numbers there depend on the field order of
  // CarShape.
  scenes::art::CarShape shape;
  float mass;
  bool canChangeLanes;
};

// The table is built on first use and lives until the program ends, so pointers to its entries
// stay valid. FindLook hands out such pointers and the build function in TrafficCarModel keeps
// one.
const std::array<ModelLook, 7>& Looks() {
  static const std::array<ModelLook, 7> looks{{
      {"Sedan",
       {{{0.75f, 0.1f, 0.12f, 1}, {0.7f, 0.72f, 0.75f, 1}, {0.12f, 0.16f, 0.35f, 1}}},
       {4.4f, 1.8f, 0.6f, 0.5f, 0.33f, 0.45f, -0.05f},
       1300,
       true},
      {"Hatchback",
       {{{0.15f, 0.35f, 0.8f, 1}, {0.8f, 0.72f, 0.55f, 1}, {0.1f, 0.5f, 0.5f, 1}}},
       {3.8f, 1.75f, 0.65f, 0.55f, 0.32f, 0.5f, -0.1f},
       1100,
       true},
      {"Taxi",
       {{{0.95f, 0.78f, 0.1f, 1}, {0.9f, 0.86f, 0.62f, 1}, {0.12f, 0.12f, 0.12f, 1}}},
       {4.5f, 1.8f, 0.6f, 0.52f, 0.33f, 0.45f, -0.05f},
       1350,
       true},
      {"Suv",
       {{{0.2f, 0.22f, 0.24f, 1}, {0.42f, 0.08f, 0.1f, 1}, {0.35f, 0.38f, 0.2f, 1}}},
       {4.7f, 1.95f, 0.8f, 0.65f, 0.4f, 0.55f, -0.05f},
       1900,
       true},
      {"Van",
       {{{0.92f, 0.92f, 0.9f, 1}, {0.55f, 0.6f, 0.68f, 1}, {0.7f, 0.6f, 0.45f, 1}}},
       {5.2f, 2.0f, 1.0f, 0.9f, 0.36f, 0.8f, 0.05f},
       2400,
       true},
      {"Truck",
       {{{0.2f, 0.45f, 0.25f, 1}, {0.5f, 0.12f, 0.1f, 1}, {0.25f, 0.35f, 0.5f, 1}}},
       {8.5f, 2.4f, 1.4f, 1.3f, 0.5f, 0.7f, -0.1f},
       7000,
       false},
      {"Bus",
       {{{0.85f, 0.45f, 0.1f, 1}, {0.15f, 0.2f, 0.45f, 1}, {0.6f, 0.6f, 0.62f, 1}}},
       {11.0f, 2.5f, 1.5f, 1.2f, 0.5f, 0.92f, 0.0f},
       9000,
       false},
  }};
  return looks;
}

// The first of the model's paints that stands apart from the player's, so no traffic car is
// taken for the player's.
engine::Color PaintBeside(const ModelLook& look, const std::optional<engine::Color>& player) {
  return scenes::art::cars::PaintApartFrom(look.paints, player);
}

// Compares the text exactly, case included: "Taxi" is found, "taxi" gives null.
const ModelLook* FindLook(const std::string& name) {
  for (const ModelLook& look : Looks())
    if (name == look.name) return &look;
  return nullptr;
}

// Hidden copies wait here; the pool moves them into the window on its first pass.
constexpr float kWaitingZ = -1000;
constexpr float kRideHeight = 0.1f;

}  // namespace

TrafficSettings LoadTrafficSettings(const std::string& path) {
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (file.Missing()) {
    engine::Debug::LogWarning("Traffic settings '" + path + "' not found; using defaults");
    return {};
  }
  // Covers a file that exists but was not read, and must come before the text is dereferenced
  // below.
  if (!file.text) {
    engine::Debug::LogWarning("Traffic settings '" + path + "' is " + file.reason +
                              "; using defaults");
    return {};
  }
  return ParseTrafficSettings(*file.text, path);
}

// Each key stands alone: a bad one keeps its default while the other still takes effect. With a
// trafficSpawnDelay of -1 and a models list holding only a Bus, the delay stays 0.5 and the Bus
// list is used. An absent key keeps its default without a warning.
TrafficSettings ParseTrafficSettings(std::string_view text, const std::string& path) {
  TrafficSettings defaults;
  std::string reason;
  const auto json = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  if (!json.is_object()) {
    engine::Debug::LogWarning("Traffic settings '" + path + "' is " +
                              (json.is_discarded() ? reason : "not a JSON object") +
                              "; using defaults");
    return defaults;
  }
  TrafficSettings out = defaults;
  std::vector<std::string> replaced;
  if (auto it = json.find("trafficSpawnDelay"); it != json.end()) {
    // Bounded as a double first, so a huge number is refused rather than made infinite.
    if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= kMaxSpawnDelay)
      out.trafficSpawnDelay = static_cast<float>(it->get<double>());
    else
      replaced.push_back("trafficSpawnDelay");
  }
  // The list is all or nothing. It is gathered aside and replaces the default list whole, so one
  // bad entry discards every entry, and a model left out of a good list does not drive at all. An
  // empty array is valid and leaves no models.
  if (auto it = json.find("models"); it != json.end()) {
    std::vector<TrafficModelCount> models;
    bool bad = !it->is_array();
    if (!bad) {
      for (const auto& entry : *it) {
        const auto model = entry.is_object() ? entry.find("model") : entry.end();
        // The order of these tests matters: the iterator is dereferenced only once it is known to
        // point at a member, and the name is fetched only from a string, because get throws on
        // another type.
        if (!entry.is_object() || model == entry.end() || !model->is_string() ||
            !FindLook(model->get<std::string>())) {
          bad = true;
          break;
        }
        TrafficModelCount m;
        m.model = model->get<std::string>();
        if (auto count = entry.find("count"); count != entry.end()) {
          // A count written as 3.0 is refused, since it parses as a floating-point number. The
          // range 0 to 64 is checked in the wider type, so the later conversion to int cannot
          // overflow.
          if (!count->is_number_integer() || count->get<long long>() < 0 ||
              count->get<long long>() > 64) {
            bad = true;
            break;
          }
          m.count = count->get<int>();
        }
        if (auto speed = entry.find("maximumSpeed"); speed != entry.end()) {
          // Zero is refused here, though it is allowed for the count.
          if (!speed->is_number() || !(speed->get<double>() > 0) ||
              speed->get<double>() > kMaxTrafficSpeedKmh) {
            bad = true;
            break;
          }
          m.maximumSpeed = static_cast<float>(speed->get<double>());
        }
        // Omitted members keep the struct's defaults, not those of the default list: a bare Bus
        // entry gives 1 bus at 60, not 2 at 45. Repeated models are kept as separate entries.
        models.push_back(std::move(m));
      }
    }
    if (bad)
      replaced.push_back("models");
    else
      out.models = std::move(models);
  }
  if (!replaced.empty()) {
    std::string names;
    for (const auto& n : replaced) names += (names.empty() ? "" : ", ") + n;
    engine::Debug::LogWarning("Traffic settings '" + path + "': bad " + names + "; using defaults");
  }
  return out;
}

TrafficSettings LoadTrafficSettings() {
  return LoadTrafficSettings(
      engine::JoinPath(engine::Application::AssetsPath(), "endless/traffic.json"));
}

std::vector<std::string> TrafficModelNames() {
  std::vector<std::string> names;
  for (const ModelLook& look : Looks()) names.emplace_back(look.name);
  return names;
}

engine::PrefabRef TrafficCarModel(const std::string& model, float maximumSpeed) {
  const ModelLook* look = FindLook(model);
  if (!look) return nullptr;
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = std::string("Traffic") + look->name;
  prefab->position = engine::Vec3(0, kRideHeight, kWaitingZ);
  // Runs after this function has returned, so it captures by value; the look pointer refers to the
  // static table.
  prefab->build = [look, maximumSpeed](engine::GameObject& root) {
    root.Tag("Traffic");
    // The player's car is on the road by the time the pool makes its copies.
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    const std::optional<engine::Color> playerPaint =
        player ? scenes::art::cars::PaintOf(*player) : std::nullopt;
    const scenes::art::CarParts parts =
        scenes::art::BuildLowPolyCar(root, PaintBeside(*look, playerPaint), look->shape);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.Mass(look->mass);
    auto& box = root.AddComponent<engine::BoxCollider>();
    // The box spans from the root's origin up to this height: a sum of 1.4 puts its centre at 0.7,
    // so its underside is at 0.
    const float height = look->shape.bodyHeight + look->shape.cabinHeight + look->shape.wheelRadius;
    box.Size(engine::Vec3(look->shape.width, height, look->shape.length));
    box.Center(engine::Vec3(0, height / 2, 0));
    auto& car = root.AddComponent<Vorn_TrafficCar>();
    // A bit mask, not a layer index: layer 8 becomes 256. The LayerMask and Physics calls in
    // BuildTraffic take the plain index.
    car.layer = 1u << kTrafficLayer;
    car.bodyCollider = &box;
    car.maximumSpeed = maximumSpeed;
    car.canChangeLanes = look->canChangeLanes;
    for (engine::GameObject* wheel : parts.wheels) car.wheelModels.emplace_back(wheel);
    for (engine::Light* l : parts.headLights) {
      car.headLights.emplace_back(l);
      l->PoolLength(art::kHeadLampPool);
    }
    root.AddComponent<TrafficLamps>().car = &car;
    for (engine::Light* l : parts.brakeLights) car.brakeLights.emplace_back(l);
    for (engine::Light* l : parts.signalLights) car.signalLights.emplace_back(l);
    for (auto* lamps : {&parts.brakeLights, &parts.signalLights})
      for (engine::Light* l : *lamps) {
        // Flares start dark, and only brake and signal lamps get them.
        l->GetGameObject().AddComponent<engine::LensFlare>().Brightness(0);
        l->GetGameObject().AddComponent<Vorn_LensFlare>();
      }
  };
  return prefab;
}

// The loop below exempts only kTrafficLayer, so the forward volumes ignore each other as well.
Vorn_TrafficPooling& BuildTraffic(const std::vector<engine::GameObject*>& laneMarkers,
                                  const TrafficSettings& settings) {
  engine::LayerMask::SetLayerName(kTrafficLayer, "Traffic");
  engine::LayerMask::SetLayerName(kTrafficVolumeLayer, "TrafficCarVolume");
  // The forward volumes only look for other traffic.
  for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer)
    if (layer != kTrafficLayer) engine::Physics::IgnoreLayerCollision(kTrafficVolumeLayer, layer);

  engine::GameObject& object = engine::GameObject::Create("Vorn_TrafficPooling");
  auto& pool = object.AddComponent<Vorn_TrafficPooling>();
  for (engine::GameObject* marker : laneMarkers) pool.lines.emplace_back(marker);
  pool.trafficSpawnDelay = settings.trafficSpawnDelay;
  // A name without a look gives a null template and is skipped, which matters for settings that
  // did not come through the parser.
  for (const TrafficModelCount& m : settings.models)
    if (engine::PrefabRef prefab = TrafficCarModel(m.model, m.maximumSpeed))
      pool.trafficCars.push_back({prefab, m.count});
  return pool;
}

}  // namespace scenes::endless
