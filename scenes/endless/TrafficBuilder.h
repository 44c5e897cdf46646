#pragma once
// The traffic of the scene "Endless": the car models (cars, a taxi, an SUV, a van, a truck and
// a bus) and the pool that keeps them on the road. How many of each model and how fast they
// drive are read from "<assets>/endless/traffic.json"; anything missing or malformed falls back
// to the defaults here with one log line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

class Vorn_TrafficPooling;

namespace scenes::endless {

inline constexpr int kTrafficLayer = 8;
inline constexpr int kTrafficVolumeLayer = 9;

struct TrafficModelCount {
  std::string model;
  int count = 1;
  float maximumSpeed = 60;  // km/h; each placement draws up to 1.5 times this
};

struct TrafficSettings {
  float trafficSpawnDelay = 0.5f;
  std::vector<TrafficModelCount> models{
      {"Sedan", 4, 70}, {"Hatchback", 3, 65}, {"Taxi", 2, 70}, {"Suv", 3, 75},
      {"Van", 2, 60},   {"Truck", 2, 50},     {"Bus", 2, 45},
  };
};

// Reads the file at path (a regular file of at most 4 MiB); defaults for whatever is missing or
// wrong, with one warning naming what was replaced.
TrafficSettings LoadTrafficSettings(const std::string& path);
// The settings a text holds; origin names it in the warnings.
TrafficSettings ParseTrafficSettings(std::string_view text, const std::string& origin);
// "<assets>/endless/traffic.json".
TrafficSettings LoadTrafficSettings();

// Names of the available models.
std::vector<std::string> TrafficModelNames();
// The template of a model, waiting far behind the start so the pool places it at once; null
// for an unknown name. A copy made while the player's car is in the scene takes the first of its
// model's paints at least kMinPaintDistance from the player's paint.
engine::PrefabRef TrafficCarModel(const std::string& model, float maximumSpeed);

// Names the traffic layers and builds the pool over the given lane markers (leftmost first).
Vorn_TrafficPooling& BuildTraffic(const std::vector<engine::GameObject*>& laneMarkers,
                                  const TrafficSettings& settings = LoadTrafficSettings());

}  // namespace scenes::endless
