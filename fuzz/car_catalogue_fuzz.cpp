// Feeds arbitrary bytes to the car catalogue reader ("cars.json"). It always answers at least
// one car, each with a name, no negative price or video count, finite positive endless-run
// speeds with the boost at least the top speed, ratings and bars from 0 to 1, opaque colours,
// and race tuning inside the reader's ranges with the nitro limit at least the top speed; a
// text without a car list gives exactly the built-in cars. Every warning names the file.
#include <cmath>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/core/CarCatalogue.h"

namespace {

using catalogue::CarEntry;

bool Unit(float value) {
  return value >= 0 && value <= 1;
}

bool Opaque(const engine::Color& c) {
  return Unit(c.r) && Unit(c.g) && Unit(c.b) && c.a == 1;
}

bool Within(float value, float low, float high) {
  return value >= low && value <= high;
}

bool Same(const CarEntry& a, const CarEntry& b) {
  const auto& ra = a.race;
  const auto& rb = b.race;
  return a.name == b.name && a.description == b.description && a.price == b.price &&
         a.videoCount == b.videoCount && a.productId == b.productId &&
         a.stats.speed == b.stats.speed && a.stats.acceleration == b.stats.acceleration &&
         a.stats.handling == b.stats.handling && a.stats.braking == b.stats.braking &&
         a.bars.speed == b.bars.speed && a.bars.fuelLow == b.bars.fuelLow && a.color == b.color &&
         a.rimColor == b.rimColor && a.topSpeed == b.topSpeed &&
         a.boostTopSpeed == b.boostTopSpeed && a.acceleration == b.acceleration &&
         a.deceleration == b.deceleration && ra.topSpeedKmh == rb.topSpeedKmh &&
         ra.maxNitroSpeedKmh == rb.maxNitroSpeedKmh && ra.engineForce == rb.engineForce &&
         ra.mass == rb.mass;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string text(fuzz_support::Text(bytes, size));
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const bool hasList = json.is_object() && json.contains("cars") && json["cars"].is_array();

  const engine::LogCapture log;
  const auto cars = catalogue::ParseCars(text);
  for (const auto& line : log.Lines()) FUZZ_EXPECT(line.text.rfind(catalogue::kCarsFile, 0) == 0);
  FUZZ_EXPECT(!cars.empty());
  if (hasList && cars.size() > json["cars"].size())
    FUZZ_EXPECT(cars.size() == catalogue::BuiltInCars().size());
  for (const CarEntry& car : cars) {
    FUZZ_EXPECT(!car.name.empty());
    FUZZ_EXPECT(car.price >= 0 && car.videoCount >= 0);
    FUZZ_EXPECT(std::isfinite(car.topSpeed) && car.topSpeed > 0);
    FUZZ_EXPECT(std::isfinite(car.boostTopSpeed) && car.boostTopSpeed >= car.topSpeed);
    FUZZ_EXPECT(std::isfinite(car.acceleration) && car.acceleration > 0);
    FUZZ_EXPECT(std::isfinite(car.deceleration) && car.deceleration > 0);
    FUZZ_EXPECT(Unit(car.stats.speed) && Unit(car.stats.acceleration) && Unit(car.stats.handling) &&
                Unit(car.stats.braking));
    const catalogue::CarBars& b = car.bars;
    for (float bar : {b.speed, b.speedLow, b.handling, b.handlingLow, b.brakes, b.brakesLow,
                      b.nitro, b.nitroLow, b.fuel, b.fuelLow})
      FUZZ_EXPECT(Unit(bar));
    FUZZ_EXPECT(Opaque(car.color) && Opaque(car.rimColor));
    const packages::vehicle::CarSettings& r = car.race;
    FUZZ_EXPECT(Within(r.topSpeedKmh, 20, 500));
    FUZZ_EXPECT(Within(r.maxNitroSpeedKmh, r.topSpeedKmh, 800));
    FUZZ_EXPECT(Within(r.mass, 100, 20000));
    FUZZ_EXPECT(Within(r.reverseTopSpeedKmh, 0, 200));
    FUZZ_EXPECT(Within(r.engineForce, 0, 200000) && Within(r.brakeForce, 0, 400000) &&
                Within(r.coastBrakeForce, 0, 100000));
    FUZZ_EXPECT(Within(r.topSpeedFade, 0.001f, 50));
    FUZZ_EXPECT(Within(r.maxSteerAngle, 0, 80) && Within(r.steerAngleAtTopSpeed, 0, 80) &&
                Within(r.steerRate, 0, 3600));
    FUZZ_EXPECT(Within(r.wheel.frictionSlip, 0.1f, 20));
  }
  if (!hasList) {
    const auto builtIn = catalogue::BuiltInCars();
    FUZZ_EXPECT(cars.size() == builtIn.size());
    for (std::size_t i = 0; i < cars.size(); ++i) FUZZ_EXPECT(Same(cars[i], builtIn[i]));
  }
  return 0;
}
