// The endless run's tuning file: the shipped file and the defaults in code agree, the pickup
// placement and traffic ramp keys are read, and a wrong value gets one warning naming the key
// while its default stays. The pickups those keys place in a road patch.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/endless/Pickup.h"
#include "scenes/EndlessBuild.h"
#include "scenes/EndlessSettings.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using scenes::EndlessSettings;

namespace {

// Feeds JSON text to the settings parser and reads the engine's log back, so a test can check both
// the values it got and the warnings the parse left. The shipped file is loaded the same way and
// held against a default-constructed settings object. A parameterised fixture runs one wrong value
// per case, and a pickup fixture passes settings to AddPickups and counts the Pickup components on
// the patch's children. The warning count covers the log as a whole, not one call, so each test
// that checks it parses or loads once.
class EndlessSettingsTest : public testing_support::EngineTest {
 protected:
  EndlessSettings Parse(const std::string& text) {
    return scenes::ParseEndlessSettings(text, "run.json");
  }
  int Warnings() const { return log.CountLevel(LogLevel::Warning); }
  // Matches a part of the line, so a case gives only the key and the complaint, and whatever else
  // the line holds doesn't matter. Lines of other levels are passed over.
  bool Warned(const std::string& text) const {
    for (const auto& line : log.Lines())
      if (line.level == LogLevel::Warning && line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

void ExpectSameRamp(const std::vector<TrafficStage>& a, const std::vector<TrafficStage>& b) {
  // Stops this helper before the loop could index past the end of a shorter b. A fatal assertion
  // returns only from the function it stands in, so the calling test still runs on.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_FLOAT_EQ(a[i].distance, b[i].distance) << i;
    EXPECT_EQ(a[i].cars, b[i].cars) << i;
    EXPECT_FLOAT_EQ(a[i].speedScale, b[i].speedScale) << i;
  }
}

TEST_F(EndlessSettingsTest, TheShippedFileHoldsTheDefaults) {
  const EndlessSettings shipped = scenes::LoadEndlessSettings();
  const EndlessSettings defaults;
  // The comparisons below can't stand without this: a key the parser rejects keeps its default, so
  // a file with a wrong value would still compare equal.
  EXPECT_EQ(Warnings(), 0);
  EXPECT_FLOAT_EQ(shipped.startGameplayTime, defaults.startGameplayTime);
  EXPECT_FLOAT_EQ(shipped.nextCheckpointDistance, defaults.nextCheckpointDistance);
  EXPECT_FLOAT_EQ(shipped.checkpointTime, defaults.checkpointTime);
  EXPECT_EQ(shipped.coinsPerLine, defaults.coinsPerLine);
  EXPECT_EQ(shipped.coinsPerArc, defaults.coinsPerArc);
  EXPECT_EQ(shipped.boltEvery, defaults.boltEvery);
  EXPECT_EQ(shipped.magnetEvery, defaults.magnetEvery);
  EXPECT_EQ(shipped.boltAfterCoinArc, defaults.boltAfterCoinArc);
  ExpectSameRamp(shipped.trafficRamp, defaults.trafficRamp);
}

TEST_F(EndlessSettingsTest, ReadsThePlacementAndRampKeys) {
  const EndlessSettings s = Parse(R"({"coinsPerLine": 3, "coinsPerArc": 0, "boltEvery": 1,
      "magnetEvery": 4, "boltAfterCoinArc": false,
      "trafficRamp": [{"distance": 0, "cars": 4}, {"distance": 100.5, "cars": 9, "speedScale": 1.5}]})");
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(s.coinsPerLine, 3);
  // Zero is a valid count for an arc's coins and gives no warning, whereas a zero boltEvery is
  // among the rejected values below.
  EXPECT_EQ(s.coinsPerArc, 0);
  EXPECT_EQ(s.boltEvery, 1);
  EXPECT_EQ(s.magnetEvery, 4);
  EXPECT_FALSE(s.boltAfterCoinArc);
  // The first stage gives no speedScale and is expected to get 1, while the second keeps its own
  // 1.5.
  ExpectSameRamp(s.trafficRamp, {{0, 4, 1.0f}, {100.5f, 9, 1.5f}});
}

// The name becomes part of the generated test's name, so it must be unique and made of letters and
// digits, without spaces. The warning is a piece of the expected log line, not the whole of it.
struct BadValue {
  const char* name;
  const char* text;
  const char* warning;
};

class EndlessSettingsBadValueTest : public EndlessSettingsTest,
                                    public testing::WithParamInterface<BadValue> {};

TEST_P(EndlessSettingsBadValueTest, GetsOneWarningAndKeepsTheDefault) {
  const EndlessSettings s = Parse(GetParam().text);
  const EndlessSettings defaults;
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Warned(GetParam().warning)) << GetParam().warning;
  EXPECT_EQ(s.coinsPerLine, defaults.coinsPerLine);
  EXPECT_EQ(s.boltEvery, defaults.boltEvery);
  EXPECT_EQ(s.boltAfterCoinArc, defaults.boltAfterCoinArc);
  // One bad stage discards the whole list, not just itself: in the Unordered case the first stage,
  // 50 with 2 cars, is fine alone, yet the default ramp is expected.
  ExpectSameRamp(s.trafficRamp, defaults.trafficRamp);
}

// The edges worth knowing: 1e300 is a valid JSON number but far beyond a float's range of about
// 3.4e38, and two stages both at 50 count as unordered, so distances must strictly increase.
INSTANTIATE_TEST_SUITE_P(
    Values, EndlessSettingsBadValueTest,
    testing::Values(
        BadValue{"TooManyCoins", R"({"coinsPerLine": 9})", "'coinsPerLine' is out of range"},
        BadValue{"NoBolts", R"({"boltEvery": 0})", "'boltEvery' is out of range"},
        BadValue{"FlagAsText", R"({"boltAfterCoinArc": "yes"})",
                 "'boltAfterCoinArc' is not true or false"},
        BadValue{"RampNotAList", R"({"trafficRamp": 8})", "'trafficRamp' needs a list of stages"},
        BadValue{"RampEmpty", R"({"trafficRamp": []})", "'trafficRamp' needs a list of stages"},
        BadValue{"StageWithoutCars", R"({"trafficRamp": [{"distance": 0}]})",
                 "'trafficRamp' holds a stage without a distance and a whole number of cars"},
        BadValue{"FractionOfACar", R"({"trafficRamp": [{"distance": 0, "cars": 2.5}]})",
                 "'trafficRamp' holds a stage without a distance and a whole number of cars"},
        BadValue{"HugeDistance", R"({"trafficRamp": [{"distance": 1e300, "cars": 2}]})",
                 "'trafficRamp' holds a stage out of range"},
        BadValue{"NoSpeed", R"({"trafficRamp": [{"distance": 0, "cars": 2, "speedScale": 0}]})",
                 "'trafficRamp' holds a stage out of range"},
        BadValue{"Unordered",
                 R"({"trafficRamp": [{"distance": 50, "cars": 2}, {"distance": 50, "cars": 3}]})",
                 "'trafficRamp' is not ordered by distance"}),
    [](const testing::TestParamInfo<BadValue>& info) { return info.param.name; });

class EndlessPickupsTest : public EndlessSettingsTest {
 protected:
  struct Counted {
    int coins = 0, bolts = 0, magnets = 0;
  };
  // Each call builds a patch of its own, so counts from earlier calls never mix in. Only direct
  // children are looked at, so a pickup nested deeper would go uncounted.
  Counted Fill(int patchIndex, const EndlessSettings& settings) {
    GameObject& patch = GameObject::Create("Patch");
    scenes::endless::AddPickups(patch, patchIndex, settings.patchLength, settings);
    Counted counted;
    for (const Transform* child : patch.GetTransform().Children())
      if (const Pickup* pickup = child->GetGameObject().GetComponent<Pickup>()) {
        if (pickup->pickupType == PickupType::COIN) ++counted.coins;
        if (pickup->pickupType == PickupType::MAGNET) ++counted.magnets;
        if (pickup->pickupType == PickupType::BOLT) ++counted.bolts;
      }
    return counted;
  }
};

TEST_F(EndlessPickupsTest, APatchHoldsTheCoinsAndPowerUpsItsSettingsAskFor) {
  EndlessSettings s;
  s.coinsPerLine = 4;
  s.coinsPerArc = 5;
  s.boltEvery = 3;
  s.magnetEvery = 2;
  // With boltEvery 3 a bolt lies on patches 0 and 3, the first of each group of three. With
  // magnetEvery 2 a magnet lies on 1, 3 and 5, the last of each pair. Patch 3 gets both.
  const int bolts[] = {1, 0, 0, 1, 0, 0};
  const int magnets[] = {0, 1, 0, 1, 0, 1};
  for (int patch = 0; patch < 6; ++patch) {
    const Counted counted = Fill(patch, s);
    // The line's 4 coins and the arc's 5, on each patch whatever power-ups it holds.
    EXPECT_EQ(counted.coins, 9) << patch;
    EXPECT_EQ(counted.bolts, bolts[patch]) << patch;
    EXPECT_EQ(counted.magnets, magnets[patch]) << patch;
  }
}

TEST_F(EndlessPickupsTest, ABoltAfterTheCoinArcLiesWhereTheArcEnds) {
  EndlessSettings s;
  s.boltAfterCoinArc = true;
  // Steps by boltEvery from 0 to visit just the patches that hold a bolt; on another patch there
  // would be nothing to compare.
  for (int patch = 0; patch < 10; patch += s.boltEvery) {
    GameObject& road = GameObject::Create("Patch");
    scenes::endless::AddPickups(road, patch, s.patchLength, s);
    // A missing bolt can't slip through: it would stay at z 0, and arcEnd.z starts at 0 and only
    // grows, so the check that the bolt lies further on would fail.
    Vec3 arcEnd{0}, bolt{0};
    for (const Transform* child : road.GetTransform().Children())
      if (const Pickup* pickup = child->GetGameObject().GetComponent<Pickup>()) {
        const Vec3 at = child->LocalPosition();
        if (pickup->pickupType == PickupType::BOLT) bolt = at;
        // The arc's coins lie past the middle of the patch; the last of them ends it.
        if (pickup->pickupType == PickupType::COIN && at.z > arcEnd.z) arcEnd = at;
      }
    EXPECT_FLOAT_EQ(bolt.x, arcEnd.x) << patch;
    EXPECT_GT(bolt.z, arcEnd.z) << patch;
  }
}

}  // namespace
