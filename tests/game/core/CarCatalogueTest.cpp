/*
 * Checks how the car and opponent lists of the catalogue become entries with showroom values, race
 * settings and a body model. Most tests hand JSON text straight to the parsers and compare both
 * the entries and the exact warnings, which fixes the bounds, the defaults and the order of
 * reading. Others switch to the shipped assets and check that those files read without a warning.
 * A wrong value costs only that value, an entry that cannot be used is skipped, and a list with
 * nothing usable gives way to the built-in one.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/CarCatalogue.h"
#include "tests/game/core/CatalogueFixture.h"
#include "tests/support/BadFiles.h"

namespace {

using catalogue::CarEntry;
using packages::vehicle::CarSettings;

// Nearly all values differ from each other and from the defaults, so a value read into the wrong
// field shows up. The bars mix both sources: "Speed" and "FuelLow" are given, the others are
// worked out.
TEST_F(CatalogueTest, CarsAreReadWithTheirShowroomAndRaceValues) {
  const auto cars = catalogue::ParseCars(R"({"cars": [
    {"name": "A", "description": "quick", "price": 50, "videoCount": 2, "productId": "car.a",
     "stats": {"speed": 0.5, "handling": 0.25}, "color": [0.1, 0.2, 0.3],
     "rimColor": [0.4, 0.5, 0.6], "bars": {"Speed": 0.9, "FuelLow": 0.1},
     "topSpeed": 300, "boostTopSpeed": 390, "acceleration": 20, "deceleration": 30,
     "race": {"topSpeedKmh": 150, "maxNitroSpeedKmh": 210, "engineForce": 9000, "mass": 900,
              "maxSteerAngle": 28, "frictionSlip": 2}}]})");
  ASSERT_EQ(cars.size(), 1u);
  const CarEntry& a = cars[0];
  EXPECT_EQ(a.name, "A");
  EXPECT_EQ(a.description, "quick");
  EXPECT_EQ(a.price, 50);
  EXPECT_EQ(a.videoCount, 2);
  EXPECT_EQ(a.productId, "car.a");
  // Three numbers in the text give an opaque colour: the alpha of 1 is added by the reader.
  EXPECT_EQ(a.color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(a.rimColor, (engine::Color{0.4f, 0.5f, 0.6f, 1}));
  EXPECT_FLOAT_EQ(a.bars.speed, 0.9f);
  // Both low bars expected here are four fifths of their rating: 0.5 gives 0.4 for speed and 0.25
  // gives 0.2 for handling. The given "Speed" of 0.9 replaces only the full bar and leaves the low
  // one to the rating.
  EXPECT_FLOAT_EQ(a.bars.speedLow, 0.4f);     // from the rating
  EXPECT_FLOAT_EQ(a.bars.handlingLow, 0.2f);  // from the rating
  EXPECT_FLOAT_EQ(a.bars.nitro, 0.5f);        // after acceleration
  EXPECT_FLOAT_EQ(a.bars.fuel, 0.6f);
  EXPECT_FLOAT_EQ(a.bars.fuelLow, 0.1f);
  EXPECT_EQ(a.topSpeed, 300);
  EXPECT_EQ(a.boostTopSpeed, 390);
  EXPECT_EQ(a.acceleration, 20);
  EXPECT_EQ(a.deceleration, 30);
  EXPECT_EQ(a.race.topSpeedKmh, 150);
  EXPECT_EQ(a.race.maxNitroSpeedKmh, 210);
  EXPECT_EQ(a.race.engineForce, 9000);
  EXPECT_EQ(a.race.mass, 900);
  EXPECT_EQ(a.race.maxSteerAngle, 28);
  EXPECT_EQ(a.race.wheel.frictionSlip, 2);
  EXPECT_EQ(a.race.brakeForce, CarSettings{}.brakeForce);  // left out: the default
  EXPECT_TRUE(Warnings().empty());
}

// One "race" value to read and the single field to look at afterwards. The field need not be the
// one the text sets, which lets a row check how one speed moves the limit of another.
struct RaceValueCase {
  const char* name;
  const char* race;
  // A pointer to member, so that one test body can check whichever setting the row names.
  float CarSettings::*field;
  float expected;
  // The whole expected warning; empty means that none may appear.
  const char* warning;
};

// Some bounds depend on another value of the same block. With topSpeedKmh 200, the nitro speed
// must lie from 200 to 800, so 150 is refused and the default 220 stands. With topSpeedKmh 250 and
// no nitro speed given, the default 220 would be too low and is raised to 250 without a warning.
// In the same way assistFullKmh 150 makes 151 the least assistNoneKmh, and 151 is also what a
// refused 100 becomes.
const RaceValueCase kRaceValueCases[] = {
    {"TopSpeedAsText", R"({"topSpeedKmh": "fast"})", &CarSettings::topSpeedKmh, 160,
     "catalogue/cars.json: cars[0].race.topSpeedKmh is not a number from 20 to 500; using 160"},
    {"NegativeEngineForce", R"({"engineForce": -5})", &CarSettings::engineForce, 7000,
     "catalogue/cars.json: cars[0].race.engineForce is not a number from 0 to 200000; using 7000"},
    {"WeightlessCar", R"({"mass": 0})", &CarSettings::mass, 1200,
     "catalogue/cars.json: cars[0].race.mass is not a number from 100 to 20000; using 1200"},
    {"NitroBelowTopSpeed", R"({"topSpeedKmh": 200, "maxNitroSpeedKmh": 150})",
     &CarSettings::maxNitroSpeedKmh, 220,
     "catalogue/cars.json: cars[0].race.maxNitroSpeedKmh is not a number from 200 to 800; using "
     "220"},
    {"TopSpeedAboveTheDefaultNitro", R"({"topSpeedKmh": 250})", &CarSettings::maxNitroSpeedKmh, 250,
     ""},
    {"RaceThatIsNoObject", R"(187)", &CarSettings::topSpeedKmh, 160,
     "catalogue/cars.json: cars[0].race is not an object; using its defaults"},
    {"KeySteeringRead", R"({"keyYawRate": 30})", &CarSettings::keyYawRate, 30, ""},
    {"KeyYawRateZero", R"({"keyYawRate": 0})", &CarSettings::keyYawRate, 40,
     "catalogue/cars.json: cars[0].race.keyYawRate is not a number from 1 to 720; using 40"},
    {"KeySteerRiseNegative", R"({"keySteerRise": -1})", &CarSettings::keySteerRise, 0.4f,
     "catalogue/cars.json: cars[0].race.keySteerRise is not a number from 0 to 5; using 0.4"},
    {"AssistRangeRead", R"({"assistFullKmh": 60, "assistNoneKmh": 100})",
     &CarSettings::assistNoneKmh, 100, ""},
    // The assist's fade never ends before it starts.
    {"AssistEndsBelowItsStart", R"({"assistFullKmh": 150, "assistNoneKmh": 100})",
     &CarSettings::assistNoneKmh, 151,
     "catalogue/cars.json: cars[0].race.assistNoneKmh is not a number from 151 to 600; using 151"},
    {"AssistGripAsText", R"({"assistLateralGrip": "firm"})", &CarSettings::assistLateralGrip, 13,
     "catalogue/cars.json: cars[0].race.assistLateralGrip is not a number from 0.5 to 50; using "
     "13"},
};

class CarRaceValueTest : public CatalogueTest, public testing::WithParamInterface<RaceValueCase> {};

TEST_P(CarRaceValueTest, AWrongValueKeepsTheDefaultWithOneWarning) {
  const RaceValueCase& c = GetParam();
  // The row's text is spliced in unquoted as the value of "race", so a row can also put a bare
  // number there, as the one with 187 does.
  const auto cars =
      catalogue::ParseCars(std::string(R"({"cars": [{"name": "A", "race": )") + c.race + "}]}");
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_EQ(cars[0].race.*c.field, c.expected);
  // No warning must become an empty list; a list holding one empty string would not equal it.
  const std::vector<std::string> expected =
      *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
  EXPECT_EQ(Warnings(), expected);
}

INSTANTIATE_TEST_SUITE_P(Race, CarRaceValueTest, testing::ValuesIn(kRaceValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Four wrong values in one car give four warnings, and the good topSpeed beside them is still
// read. The warnings follow the order in which the reader asks for the values, not the order of
// the text: "color" stands before "price" in the JSON but is reported after it.
TEST_F(CatalogueTest, ACarWithAWrongValueStaysWithTheDefault) {
  const auto cars = catalogue::ParseCars(R"({"cars": [
    {"name": "Solo", "color": "red", "price": -5, "stats": {"speed": 2},
     "topSpeed": 300, "boostTopSpeed": 200}]})");
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_EQ(cars[0].color, CarEntry{}.color);
  EXPECT_EQ(cars[0].price, 0);
  EXPECT_EQ(cars[0].stats.speed, 0.5f);
  EXPECT_EQ(cars[0].topSpeed, 300);
  // The lower bound for the boost speed is the car's own top speed of 300, so 200 is refused. The
  // default of 380 lies above 300 and can be used as it is.
  EXPECT_EQ(cars[0].boostTopSpeed, 380);  // never below the top speed
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "catalogue/cars.json: cars[0].price is not a whole number from 0 to 100000000; "
                "using 0",
                "catalogue/cars.json: cars[0].stats.speed is not a number from 0 to 1; using 0.5",
                "catalogue/cars.json: cars[0].color is not three numbers from 0 to 1; using "
                "[0.8, 0.2, 0.2]",
                "catalogue/cars.json: cars[0].boostTopSpeed is not a number from 300 to 1500; "
                "using 380"}));
}

// The name is checked before anything else, so the second entry's price of -1 brings no warning of
// its own. The indices in the warnings are places in the JSON list, not in the result: "B" is
// entry 5 of the text but cars[1] here.
TEST_F(CatalogueTest, CarsWithoutANameAreSkippedWithOneWarningEach) {
  const auto cars = catalogue::ParseCars(R"({"cars": [
    {"name": "A"}, {"description": "no name", "price": -1}, {"name": ""}, {"name": 7}, 3,
    {"name": "B"}]})");
  ASSERT_EQ(cars.size(), 2u);
  EXPECT_EQ(cars[0].name, "A");
  EXPECT_EQ(cars[1].name, "B");
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"catalogue/cars.json: cars[1] has no name; skipped",
                                      "catalogue/cars.json: cars[2] has no name; skipped",
                                      "catalogue/cars.json: cars[3] has no name; skipped",
                                      "catalogue/cars.json: cars[4] is not an object; skipped"}));
}

TEST_F(CatalogueTest, WithoutAUsableCarTheBuiltInCarsAreUsed) {
  // Four ways to have no car: text that is no JSON, a "cars" that is no list, an empty list, and a
  // list whose only entry has no name.
  for (const char* bad : {"not json", R"({"cars": 3})", R"({"cars": []})", R"({"cars": [{}]})"}) {
    // Without this, a warning from the text before could satisfy the checks for this one.
    log.Clear();
    const auto cars = catalogue::ParseCars(bad);
    ASSERT_EQ(cars.size(), catalogue::BuiltInCars().size()) << bad;
    EXPECT_EQ(cars[1].name, "Kestrel");
    EXPECT_EQ(cars[1].race.topSpeedKmh, 165);
    EXPECT_FALSE(Warnings().empty()) << bad;
    // Only the last warning is looked at, since entries may be reported first: a car without a
    // name is named as skipped before the fallback is.
    EXPECT_NE(Warnings().back().find("using the built-in cars"), std::string::npos) << bad;
  }
}

// Reads the shipped file, so a change to its first two cars' speeds or to the default force and
// grip must keep these expectations in step.
TEST_F(CatalogueTest, TheShippedCarsReadWithoutComplaintAndCarryTheirRaceTuning) {
  UseShippedAssets();
  const auto cars = catalogue::LoadCars();
  ASSERT_GE(cars.size(), 6u);
  EXPECT_TRUE(Warnings().empty());
  // The level race's first two cars, as the races have always driven them.
  EXPECT_EQ(cars[0].race.topSpeedKmh, 187);
  EXPECT_EQ(cars[0].race.maxNitroSpeedKmh, 258);
  // 189.75 has an exact float value, so plain equality holds.
  EXPECT_EQ(cars[1].race.topSpeedKmh, 189.75f);
  for (const CarEntry& car : cars) {
    EXPECT_FALSE(car.productId.empty()) << car.name;
    // The reader also keeps the nitro speed from falling below the top speed, so this holds for a
    // car that leaves its nitro speed out too.
    EXPECT_GE(car.race.maxNitroSpeedKmh, car.race.topSpeedKmh) << car.name;
    EXPECT_EQ(car.race.engineForce, CarSettings{}.engineForce) << car.name;
    EXPECT_EQ(car.race.wheel.frictionSlip, CarSettings{}.wheel.frictionSlip) << car.name;
  }
}

// Opponents come from the same text as the cars but from their own list, so the empty "cars" does
// not matter. The 4 in the middle is dropped, which makes the third entry opponents[1] of the
// result while its warnings still say opponents[2]. A bad colour or speed does not drop the
// opponent; it only brings the default back.
TEST_F(CatalogueTest, OpponentsAreReadWithTheirPaintAndRaceBlock) {
  const auto opponents = catalogue::ParseOpponents(R"({"cars": [], "opponents": [
    {"color": [0.1, 0.2, 0.3], "race": {"topSpeedKmh": 120, "engineForce": 5000}},
    4,
    {"color": "red", "race": {"topSpeedKmh": 900}}]})");
  ASSERT_EQ(opponents.size(), 2u);
  EXPECT_EQ(opponents[0].color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(opponents[0].race.topSpeedKmh, 120);
  EXPECT_EQ(opponents[0].race.engineForce, 5000);
  EXPECT_EQ(opponents[0].race.maxNitroSpeedKmh, CarSettings{}.maxNitroSpeedKmh);
  EXPECT_EQ(opponents[1].color, catalogue::OpponentEntry{}.color);
  EXPECT_EQ(opponents[1].race.topSpeedKmh, CarSettings{}.topSpeedKmh);
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "catalogue/cars.json: opponents[1] is not an object; skipped",
                "catalogue/cars.json: opponents[2].color is not three numbers from 0 to 1; using "
                "[0.15, 0.35, 0.85]",
                "catalogue/cars.json: opponents[2].race.topSpeedKmh is not a number from 20 to "
                "500; using 160"}));
}

TEST_F(CatalogueTest, WithoutUsableOpponentsTheBuiltInOpponentsAreUsed) {
  // The list is missing, then of the wrong type, then without one usable entry.
  for (const char* bad : {R"({"cars": []})", R"({"opponents": {}})", R"({"opponents": [1]})"}) {
    log.Clear();
    const auto opponents = catalogue::ParseOpponents(bad);
    ASSERT_EQ(opponents.size(), catalogue::BuiltInOpponents().size()) << bad;
    EXPECT_EQ(opponents[0].race.topSpeedKmh, 150) << bad;
    EXPECT_FALSE(Warnings().empty()) << bad;
    EXPECT_NE(Warnings().back().find("using the built-in opponents"), std::string::npos) << bad;
  }
}

// Ties the shipped file to the built-in list, entry by entry and in order, so a colour changed in
// only one of them fails.
TEST_F(CatalogueTest, TheShippedOpponentsAreTheBuiltInOnes) {
  UseShippedAssets();
  const auto shipped = catalogue::LoadOpponents();
  const auto builtIn = catalogue::BuiltInOpponents();
  EXPECT_TRUE(Warnings().empty());
  ASSERT_EQ(shipped.size(), builtIn.size());
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    EXPECT_EQ(shipped[i].color, builtIn[i].color) << i;
    // The speeds are checked against fixed numbers and not against the built-in list, so changing
    // both sides together does not pass unnoticed.
    EXPECT_EQ(shipped[i].race.topSpeedKmh, 150) << i;
    EXPECT_EQ(shipped[i].race.maxNitroSpeedKmh, 200) << i;
    EXPECT_EQ(shipped[i].race.engineForce, CarSettings{}.engineForce) << i;
  }
}

}  // namespace

namespace {

// The model text is a piece of JSON with its leading comma, placed after the car's name. Empty
// text leaves the member out altogether.
struct ModelCase {
  const char* name;
  const char* model;  // the "model" member, or empty for none
  catalogue::CarModel expected;
  const char* warning;
};

// A model left out is quiet, while an unknown name or a number warns. The car tested stands at
// index 1, which is why the warnings say cars[1].
const ModelCase kModelCases[] = {
    {"Named", R"(, "model": "trackCar")", catalogue::CarModel::TrackCar, ""},
    {"LeftOut", "", catalogue::CarModel::Coupe, ""},
    {"Unknown", R"(, "model": "tank")", catalogue::CarModel::Coupe,
     "catalogue/cars.json: cars[1].model is not one of the known names; using \"coupe\""},
    {"NotAName", R"(, "model": 4)", catalogue::CarModel::Coupe,
     "catalogue/cars.json: cars[1].model is not one of the known names; using \"coupe\""},
};

class CarModelTest : public CatalogueTest, public testing::WithParamInterface<ModelCase> {};

// The second car of the list, so a car without a usable model takes body 1 (the coupe).
TEST_P(CarModelTest, TheModelNamesTheBodyOrTheCarTakesItsPlacesOne) {
  const ModelCase& c = GetParam();
  // The literal leaves the second car's object open so that the row's text can go inside it; the
  // last piece closes the object and the list.
  const auto cars = catalogue::ParseCars(std::string(R"({"cars": [{"name": "A"}, {"name": "B")") +
                                         c.model + "}]}");
  ASSERT_EQ(cars.size(), 2u);
  EXPECT_EQ(cars[1].model, c.expected);
  const std::vector<std::string> expected =
      *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
  EXPECT_EQ(Warnings(), expected);
}

INSTANTIATE_TEST_SUITE_P(Model, CarModelTest, testing::ValuesIn(kModelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three things are checked in turn: bodies handed out by place when no model is given, names that
// lead back to their models, and a shipped list that uses the full range of bodies.
TEST_F(CatalogueTest, CarsWithoutAModelTakeTheBodiesInTurnAndTheShippedOnesEachHaveTheirOwn) {
  const auto cars = catalogue::ParseCars(
      R"({"cars": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"},
                   {"name": "6"}, {"name": "7"}]})");
  ASSERT_EQ(cars.size(), 7u);
  // The place is taken modulo the number of bodies, so a list longer than kCarModelCount starts
  // again with body 0.
  for (std::size_t i = 0; i < cars.size(); ++i)
    EXPECT_EQ(static_cast<int>(cars[i].model), static_cast<int>(i) % catalogue::kCarModelCount);
  // The round trip fails if two models share a name, or if a new model is given a name that cannot
  // be read back.
  for (int m = 0; m < catalogue::kCarModelCount; ++m) {
    const auto model = static_cast<catalogue::CarModel>(m);
    EXPECT_EQ(catalogue::CarModelFromName(catalogue::CarModelName(model)), model);
  }
  UseShippedAssets();
  // A set drops repeats, so its size equals the number of bodies only when the shipped cars use
  // that many different ones.
  std::set<catalogue::CarModel> shipped;
  for (const CarEntry& car : catalogue::LoadCars()) shipped.insert(car.model);
  EXPECT_EQ(shipped.size(), static_cast<std::size_t>(catalogue::kCarModelCount));
  // The log was not cleared in between, so this covers the seven cars parsed above as well as the
  // shipped file.
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
