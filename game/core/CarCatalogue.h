#pragma once
// The cars, "<assets>/catalogue/cars.json", read by CatalogueReader's rules: car i is
// SaveData::PlayersData[i], the showroom's car i, the endless run's and the level race's car i.
// A car without a name is skipped; when none is left the built-in three cars are used.
//   {"cars": [{"name": "Sparrow", "description": "...", "price": 0, "videoCount": 0,
//              "productId": "...", "stats": {...}, "color": [r, g, b], "rimColor": [r, g, b],
//              "bars": {...}, "topSpeed": 340, "boostTopSpeed": 430, "acceleration": 24,
//              "deceleration": 40, "race": {"topSpeedKmh": 187, "engineForce": 7000, ...}}]}
// "race" holds the level race car's tuning under CarSettings' own field names (and
// "frictionSlip" for the tyres' grip); what it leaves out keeps CarSettings' default.
// "model" names the body the car is drawn with (CarModelName); without one, car i takes body
// i round the list, so the cars still look apart.
// Beside the cars, the computer-driven opponents of the level races, each with its paint, the
// catalogue body it is drawn with ("model", as a car's; without one, opponent i takes body i
// round the list) and a "race" block read the same way; an entry that is no object is skipped,
// and when none is left the built-in seven are used:
//   "opponents": [{"color": [r, g, b], "model": "coupe", "race": {"topSpeedKmh": 150, ...}}]
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "packages/vehicle/CarSettings.h"

namespace catalogue {

// The car's ratings, 0..1.
struct CarStats {
  float speed = 0.5f;
  float acceleration = 0.5f;
  float handling = 0.5f;
  float braking = 0.5f;
};

// Fill targets (0..1) of the showroom's stat bars, each with its lower companion. Without a
// "bars" block they follow the ratings: each rating and 0.8 of it, nitro after acceleration,
// fuel 0.6 and 0.5.
struct CarBars {
  float speed = 0.5f, speedLow = 0.4f;
  float handling = 0.5f, handlingLow = 0.4f;
  float brakes = 0.5f, brakesLow = 0.4f;
  float nitro = 0.5f, nitroLow = 0.4f;
  float fuel = 0.6f, fuelLow = 0.5f;
};

// The body a car is drawn with; each has a silhouette of its own.
enum class CarModel { Hatch, Coupe, GrandTourer, Sports, TrackCar, Hyper };
inline constexpr int kCarModelCount = 6;
// "hatch", "coupe", "grandTourer", "sports", "trackCar", "hyper".
std::string_view CarModelName(CarModel model);
std::optional<CarModel> CarModelFromName(std::string_view name);

struct CarEntry {
  std::string name;
  std::string description;
  int price = 0;       // coins
  int videoCount = 0;  // rewarded videos that unlock it instead
  std::string productId;
  CarStats stats;
  CarBars bars;
  engine::Color color{0.8f, 0.2f, 0.2f, 1};
  engine::Color rimColor{0.8f, 0.8f, 0.82f, 1};
  CarModel model = CarModel::Hatch;
  // The endless run's car, km/h and km/h per second; the boost is never below the top speed.
  float topSpeed = 290;
  float boostTopSpeed = 380;
  float acceleration = 24;
  float deceleration = 40;
  // The level race's car.
  packages::vehicle::CarSettings race;
};

struct OpponentEntry {
  engine::Color color{0.15f, 0.35f, 0.85f, 1};
  engine::Color rimColor{0.8f, 0.8f, 0.82f, 1};
  CarModel model = CarModel::Hatch;
  packages::vehicle::CarSettings race;
};

inline constexpr const char* kCarsFile = "catalogue/cars.json";

std::vector<CarEntry> BuiltInCars();
// A text of cars.json; an unusable one gives the built-in cars.
std::vector<CarEntry> ParseCars(std::string_view text);
std::vector<CarEntry> LoadCars();

std::vector<OpponentEntry> BuiltInOpponents();
// The opponents of a text of cars.json; without a usable one, the built-in opponents.
std::vector<OpponentEntry> ParseOpponents(std::string_view text);
std::vector<OpponentEntry> LoadOpponents();

}  // namespace catalogue
