/*
 * Checks the digest that sums up the state of a race in the report. The fixture runs a real race
 * for five seconds and keeps a copy of its racers. One test compares the reported digest with one
 * computed directly; the other changes one thing at a time and checks whether the digest follows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RaceFixture.h"
#include "engine/platform/Report.h"
#include "packages/racing/internal/RaceStateHash.h"

using namespace racing_testing;

namespace {

class RaceStateHashTest : public RaceTest {
 protected:
  // A race a few seconds in, with the player's car at a pose well away from any grid boundary.
  RaceStateHashTest() : manager(Manager(2, 2)) {
    manager.BeginRace();
    Seconds(5);
    // A copy of the list, so the tests can change counts and places without touching the manager.
    // Its entries still refer to the cars in the scene.
    racers = manager.Racers();
  }

  Transform& PlayerCar() { return racers[0].car->GetTransform(); }
  void PlaceAtKnownPose() { PlayerCar().SetPositionAndRotation(kAt, kTurn); }

  static constexpr Vec3 kAt{10.2f, 0.5f, -3.1f};
  static inline const Quat kTurn = Euler({0, 30, 0});
  RaceManager& manager;
  std::vector<Racer> racers;
};

TEST_F(RaceStateHashTest, TheReportCarriesTheDigestOfTheRacers) {
  const auto race = Report::Collect()["race"];
  ASSERT_TRUE(race.contains("stateHash"));
  const std::string digest = race["stateHash"];
  // No simulation step lies between the report and this call, so both digests describe the same
  // moment.
  EXPECT_EQ(digest, RaceStateHash(manager.Racers()));
  EXPECT_EQ(digest.size(), 16u);
  EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;
}

TEST_F(RaceStateHashTest, ChangesWithPlacesAndCountsButNotBelowTheGrid) {
  struct Case {
    const char* name;
    std::function<void(Transform& car, std::vector<Racer>&)> change;
    bool differs;
  } cases[] = {
      {"nothing", [](auto&, auto&) {}, false},
      {"a tenth of a millimetre along",
       [](Transform& car, auto&) { car.Position(kAt + Vec3(1e-4f, 0, 0)); }, false},
      {"the same rotation negated", [](Transform& car, auto&) { car.Rotation(-kTurn); }, false},
      {"two millimetres along",
       [](Transform& car, auto&) { car.Position(kAt + Vec3(0, 0, 2e-3f)); }, true},
      {"one degree of yaw",
       [](Transform& car, auto&) {
         car.Rotation(Euler({0, 31, 0}));
       },
       true},
      {"one more checkpoint", [](auto&, auto& r) { ++r[1].checkpointsPassed; }, true},
      {"another next checkpoint", [](auto&, auto& r) { ++r[1].nextCheckpoint; }, true},
      {"one more lap", [](auto&, auto& r) { ++r[2].lapsCompleted; }, true},
      {"finished first",
       [](auto&, auto& r) {
         r[0].finished = true;
         r[0].finishPlace = 1;
       },
       true},
      {"a car gone", [](auto&, auto& r) { r[2].car.Reset(); }, true},
      {"a racer fewer", [](auto&, auto& r) { r.pop_back(); }, true},
      {"two racers swapped", [](auto&, auto& r) { std::swap(r[1], r[2]); }, true},
  };
  for (const Case& c : cases) {
    // The pose belongs to the car that all copies of the list share, so it is set anew for each
    // case. Counts and places need no reset, as they change only in this case's copy.
    PlaceAtKnownPose();
    std::vector<Racer> changed = racers;
    const std::string before = RaceStateHash(changed);
    c.change(PlayerCar(), changed);
    EXPECT_EQ(RaceStateHash(changed) != before, c.differs) << c.name;
  }
}

}  // namespace
