// Feeds arbitrary bytes to both readers of the car catalogue "cars.json": the race side (names,
// prices, speeds, colours) and the showroom's extras. The race side always answers at least one
// car, each with a name, no negative price or video count, finite positive speeds with the
// boost at least the top speed, and stat bars and colours of finite numbers; a text without a
// car list gives exactly the built-in cars. The showroom reads the same list or nothing.
#include <cmath>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/menus/MenuCatalogue.h"
#include "scenes/CarCatalogue.h"

namespace {

bool Finite(const engine::Color& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

bool Unit(float value) {
  return value >= 0 && value <= 1;
}

bool Same(const scenes::CarEntry& a, const scenes::CarEntry& b) {
  return a.name == b.name && a.description == b.description && a.price == b.price &&
         a.videoCount == b.videoCount && a.productId == b.productId &&
         a.stats.speed == b.stats.speed && a.stats.acceleration == b.stats.acceleration &&
         a.stats.handling == b.stats.handling && a.stats.braking == b.stats.braking &&
         a.color == b.color && a.topSpeed == b.topSpeed && a.boostTopSpeed == b.boostTopSpeed &&
         a.acceleration == b.acceleration && a.deceleration == b.deceleration;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string text(fuzz_support::Text(bytes, size));
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const bool hasList = json.is_object() && json.contains("cars") && json["cars"].is_array();

  const auto cars = scenes::ParseCarCatalogue(text);
  FUZZ_EXPECT(!cars.empty());
  for (const scenes::CarEntry& car : cars) {
    FUZZ_EXPECT(!car.name.empty());
    FUZZ_EXPECT(car.price >= 0 && car.videoCount >= 0);
    FUZZ_EXPECT(std::isfinite(car.topSpeed) && car.topSpeed > 0);
    FUZZ_EXPECT(std::isfinite(car.boostTopSpeed) && car.boostTopSpeed >= car.topSpeed);
    FUZZ_EXPECT(std::isfinite(car.acceleration) && car.acceleration > 0);
    FUZZ_EXPECT(std::isfinite(car.deceleration) && car.deceleration > 0);
    FUZZ_EXPECT(Unit(car.stats.speed) && Unit(car.stats.acceleration) && Unit(car.stats.handling) &&
                Unit(car.stats.braking));
    FUZZ_EXPECT(Finite(car.color));
  }
  if (!hasList) {
    const auto builtIn = scenes::DefaultCarCatalogue();
    FUZZ_EXPECT(cars.size() == builtIn.size());
    for (std::size_t i = 0; i < cars.size(); ++i) FUZZ_EXPECT(Same(cars[i], builtIn[i]));
  }

  const auto extras = menus::ParseShowroomExtras(text);
  if (!hasList) FUZZ_EXPECT(extras.empty());
  FUZZ_EXPECT(extras.size() <= (hasList ? json["cars"].size() : 0));
  for (const menus::ShowroomExtras& car : extras) {
    FUZZ_EXPECT(!car.name.empty());
    FUZZ_EXPECT(std::isfinite(car.realPrice) && car.realPrice >= 0);
    FUZZ_EXPECT(Finite(car.rimColor));
    const ::PlayerInfo& b = car.bars;
    for (float bar : {b.Speed, b.SpeedLow, b.handling, b.handlinglow, b.Brakes, b.BrakesLow,
                      b.Nitro, b.NitroLow, b.Fuel, b.FuelLow})
      FUZZ_EXPECT(Unit(bar));
  }
  return 0;
}
