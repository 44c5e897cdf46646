/*
 * Turns the car catalogue's JSON into cars and opponents. Each entry starts from its struct's
 * defaults, and the keys found in the file replace them field by field. Where one field limits
 * another, the limiting one is read first and the other is raised to fit before its own key is
 * read. The Parse and Load functions pass the same CatalogueKind to ReadCatalogue, which ties
 * together the list's key, its reader and the built-in replacement.
 */
#include "game/core/CarCatalogue.h"

#include <algorithm>
#include <array>

#include "game/core/CatalogueReader.h"

namespace catalogue {
namespace {

using packages::vehicle::CarSettings;

// Indexed by CarModel's value in both directions, so the order must match the enumerators. A new
// body needs a name here and a higher kCarModelCount.
constexpr std::array<std::string_view, kCarModelCount> kModelNames = {
    "hatch", "coupe", "grandTourer", "sports", "trackCar", "hyper"};

void ReadStats(const CatalogueEntry& stats, CarStats& out) {
  stats.Number("speed", out.speed, 0.0f, 1.0f);
  stats.Number("acceleration", out.acceleration, 0.0f, 1.0f);
  stats.Number("handling", out.handling, 0.0f, 1.0f);
  stats.Number("braking", out.braking, 0.0f, 1.0f);
}

// Filled by position, so the values follow the order in which CarBars declares its members:
// handling comes before brakes, and nitro takes the acceleration. A speed rating of 0.5 gives the
// bars 0.5 and 0.4.
CarBars BarsFollowing(const CarStats& s) {
  return {s.speed,        s.speed * 0.8f,
          s.handling,     s.handling * 0.8f,
          s.braking,      s.braking * 0.8f,
          s.acceleration, s.acceleration * 0.8f,
          0.6f,           0.5f};
}

// The keys are the showroom's bar names.
void ReadBars(const CatalogueEntry& bars, CarBars& out) {
  // The spelling and case of these keys are irregular, and the lookup is exact, so tidying one
  // would make existing files lose that bar's value.
  static constexpr struct {
    const char* key;
    float CarBars::*bar;
  } kBars[] = {{"Speed", &CarBars::speed},       {"SpeedLow", &CarBars::speedLow},
               {"handling", &CarBars::handling}, {"handlinglow", &CarBars::handlingLow},
               {"Brakes", &CarBars::brakes},     {"BrakesLow", &CarBars::brakesLow},
               {"Nitro", &CarBars::nitro},       {"NitroLow", &CarBars::nitroLow},
               {"Fuel", &CarBars::fuel},         {"FuelLow", &CarBars::fuelLow}};
  for (const auto& b : kBars) bars.Number(b.key, out.*b.bar, 0.0f, 1.0f);
}

void ReadEndless(const CatalogueEntry& car, CarEntry& out) {
  car.Number("topSpeed", out.topSpeed, 10.0f, 1000.0f);
  // Raising the boost before its key is read makes the kept value valid even if the key is missing
  // or refused. With a top speed of 400 the default boost of 380 becomes 400; a boost of 390 in
  // the file is then out of range, gives a warning and leaves 400. With a top speed of 250 the
  // boost stays 380 unless the file changes it.
  out.boostTopSpeed = std::max(out.boostTopSpeed, out.topSpeed);
  car.Number("boostTopSpeed", out.boostTopSpeed, out.topSpeed, 1500.0f);
  car.Number("acceleration", out.acceleration, 0.1f, 500.0f);
  car.Number("deceleration", out.deceleration, 0.1f, 500.0f);
}

// Under CarSettings' field names; the nitro limit is never below the top speed.
void ReadRace(const CatalogueEntry& race, CarSettings& out) {
  // Each row gives a key, the member it fills and its accepted range. A value outside the range
  // leaves the member as it was.
  static constexpr struct {
    const char* key;
    float CarSettings::*field;
    float low, high;
  } kFields[] = {
      {"mass", &CarSettings::mass, 100, 20000},
      {"topSpeedKmh", &CarSettings::topSpeedKmh, 20, 500},
      {"reverseTopSpeedKmh", &CarSettings::reverseTopSpeedKmh, 0, 200},
      {"engineForce", &CarSettings::engineForce, 0, 200000},
      {"brakeForce", &CarSettings::brakeForce, 0, 400000},
      {"coastBrakeForce", &CarSettings::coastBrakeForce, 0, 100000},
      {"topSpeedFade", &CarSettings::topSpeedFade, 0.001f, 50},
      {"maxSteerAngle", &CarSettings::maxSteerAngle, 0, 80},
      {"steerAngleAtTopSpeed", &CarSettings::steerAngleAtTopSpeed, 0, 80},
      {"steerRate", &CarSettings::steerRate, 0, 3600},
      {"keyYawRate", &CarSettings::keyYawRate, 1, 720},
      {"keyLateralGrip", &CarSettings::keyLateralGrip, 0.5f, 50},
      {"keySteerRise", &CarSettings::keySteerRise, 0, 5},
      {"keySteerRelease", &CarSettings::keySteerRelease, 0, 5},
      {"assistLookAhead", &CarSettings::assistLookAhead, 0, 5},
      {"assistLateralGrip", &CarSettings::assistLateralGrip, 0.5f, 50},
  };
  for (const auto& f : kFields) race.Number(f.key, out.*f.field, f.low, f.high);
  // Needs the top speed already read by the table loop above, since that is the lowest value the
  // nitro limit may have.
  out.maxNitroSpeedKmh = std::max(out.maxNitroSpeedKmh, out.topSpeedKmh);
  race.Number("maxNitroSpeedKmh", out.maxNitroSpeedKmh, out.topSpeedKmh, 800.0f);
  // Lies in the nested wheel settings, which a pointer to a CarSettings member cannot reach, so it
  // is read apart from the table.
  race.Number("frictionSlip", out.wheel.frictionSlip, 0.1f, 20.0f);
  // The assist fades out over a speed range, so it never ends below where it starts.
  race.Number("assistFullKmh", out.assistFullKmh, 0.0f, 500.0f);
  // The extra 1 km/h keeps the fade range from having no width. The highest start, 500, needs an
  // end of at least 501, which still lies below the limit of 600.
  out.assistNoneKmh = std::max(out.assistNoneKmh, out.assistFullKmh + 1);
  race.Number("assistNoneKmh", out.assistNoneKmh, out.assistFullKmh + 1, 600.0f);
}

CarEntry ReadCar(const CatalogueEntry& car, std::size_t index) {
  CarEntry out;
  car.Text("name", out.name);
  car.Text("description", out.description);
  car.Number("price", out.price, 0, 100000000);
  car.Number("videoCount", out.videoCount, 0, 1000);
  car.Text("productId", out.productId);
  ReadStats(car.Block("stats"), out.stats);
  // Must come after the ratings and before the bars block: the bars first follow the ratings just
  // read, then single keys may replace them.
  out.bars = BarsFollowing(out.stats);
  ReadBars(car.Block("bars"), out.bars);
  car.Colour("color", out.color);
  car.Colour("rimColor", out.rimColor);
  // Set before the key is read, so it stands when the entry names no body. Index 7 gives 7 % 6 =
  // 1, the coupe.
  out.model = static_cast<CarModel>(index % kCarModelCount);
  car.Name("model", out.model, CarModelFromName, CarModelName);
  ReadEndless(car, out);
  ReadRace(car.Block("race"), out.race);
  return out;
}

// The first two speeds are for the endless run, the last two for the level race. The ratings, rims
// and remaining tuning keep their defaults, so the bars of these cars are all alike.
CarEntry BuiltIn(const char* name, int price, engine::Color color, float topSpeed,
                 float boostTopSpeed, float raceTopSpeed, float raceNitroSpeed) {
  CarEntry car;
  car.name = name;
  car.price = price;
  car.color = color;
  car.topSpeed = topSpeed;
  car.boostTopSpeed = boostTopSpeed;
  car.bars = BarsFollowing(car.stats);
  car.race.topSpeedKmh = raceTopSpeed;
  car.race.maxNitroSpeedKmh = raceNitroSpeed;
  return car;
}

std::vector<CarEntry> CarsOf(const CatalogueList& list) {
  return NamedEntries<CarEntry>(list, "name", [](const CatalogueEntry& car, std::size_t index) {
    return ReadCar(car, index);
  });
}

constexpr CatalogueKind<CarEntry> kCars{kCarsFile, "cars", "the built-in cars", CarsOf,
                                        BuiltInCars};

// Opponents have no name to be picked by, so any object is accepted, even an empty one, which
// gives the default opponent.
std::vector<OpponentEntry> OpponentsOf(const CatalogueList& list) {
  std::vector<OpponentEntry> opponents;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const CatalogueEntry entry = list.Entry(i);
    if (!entry.Present()) {
      entry.Warn("is not an object; skipped");
      continue;
    }
    OpponentEntry opponent;
    entry.Colour("color", opponent.color);
    entry.Colour("rimColor", opponent.rimColor);
    // Uses the place in the file's list, not in the result: if entry 1 is skipped, entry 2 still
    // takes body 2.
    opponent.model = static_cast<CarModel>(i % kCarModelCount);
    entry.Name("model", opponent.model, CarModelFromName, CarModelName);
    ReadRace(entry.Block("race"), opponent.race);
    opponents.push_back(opponent);
  }
  return opponents;
}

// Reads the same file as the cars but under its own list key, so the opponents can fall back to
// the built-in ones while the cars come from the file.
constexpr CatalogueKind<OpponentEntry> kOpponents{kCarsFile, "opponents", "the built-in opponents",
                                                  OpponentsOf, BuiltInOpponents};

}  // namespace

std::string_view CarModelName(CarModel model) {
  // A negative value becomes a huge unsigned number, so the one bound check covers both sides and
  // gives an empty name.
  const auto i = static_cast<std::size_t>(model);
  return i < kModelNames.size() ? kModelNames[i] : std::string_view{};
}

std::optional<CarModel> CarModelFromName(std::string_view name) {
  for (std::size_t i = 0; i < kModelNames.size(); ++i)
    if (kModelNames[i] == name) return static_cast<CarModel>(i);
  return std::nullopt;
}

std::vector<CarEntry> BuiltInCars() {
  std::vector<CarEntry> cars = {
      BuiltIn("Sparrow", 0, {0.8f, 0.2f, 0.2f, 1}, 290, 380, 159.5f, 228),
      BuiltIn("Kestrel", 2500, {0.12f, 0.42f, 0.86f, 1}, 300, 395, 165, 237),
      BuiltIn("Harrier", 6000, {0.95f, 0.75f, 0.1f, 1}, 310, 410, 170.5f, 246),
  };
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // Product numbers start at 1 while the index starts at 0, so the car at index 0 gets the
    // number 1. The order of the cars above therefore decides which product belongs to which car.
    cars[i].productId = "com.nbx.duelrun.car" + std::to_string(i + 1);
    cars[i].model = static_cast<CarModel>(i % kCarModelCount);
  }
  return cars;
}

std::vector<CarEntry> ParseCars(std::string_view text) {
  return ReadCatalogue(kCars, text);
}

std::vector<CarEntry> LoadCars() {
  return ReadCatalogue(kCars, std::nullopt);
}

std::vector<OpponentEntry> BuiltInOpponents() {
  std::vector<OpponentEntry> opponents;
  // The first paint spells out its type because the list's element type is deduced from it; the
  // bare braces after it have none of their own.
  for (const engine::Color& paint : {engine::Color{0.15f, 0.35f, 0.85f, 1},
                                     {0.95f, 0.75f, 0.1f, 1},
                                     {0.1f, 0.65f, 0.3f, 1},
                                     {0.9f, 0.9f, 0.9f, 1},
                                     {0.5f, 0.2f, 0.7f, 1},
                                     {0.95f, 0.45f, 0.1f, 1},
                                     {0.2f, 0.2f, 0.2f, 1}}) {
    OpponentEntry opponent;
    opponent.color = paint;
    // The size before the push is this opponent's index, so the seventh, index 6, wraps round to
    // body 0.
    opponent.model = static_cast<CarModel>(opponents.size() % kCarModelCount);
    opponent.race.topSpeedKmh = 150;
    opponent.race.maxNitroSpeedKmh = 200;
    opponents.push_back(opponent);
  }
  return opponents;
}

std::vector<OpponentEntry> ParseOpponents(std::string_view text) {
  return ReadCatalogue(kOpponents, text);
}

std::vector<OpponentEntry> LoadOpponents() {
  return ReadCatalogue(kOpponents, std::nullopt);
}

}  // namespace catalogue
