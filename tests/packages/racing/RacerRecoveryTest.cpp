#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RaceFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "packages/racing/RacerRecovery.h"

using namespace racing_testing;

namespace {

// The watch alone, one racer seen at 50 steps a second.
TEST(RecoveryWatchTest, PutsBackOnlyAfterLongEnoughOffTheTrackOrWithoutProgress) {
  const RecoveryRules rules;  // 10 m either side, 2 m fall, 2 s off, 4 s stuck
  struct Case {
    const char* name;
    RacerObservation seen;
    // Progress gained per second (waypoint legs).
    double legsPerSecond;
    // Seconds the condition lasts before the car is back on its line; 0 for all the time.
    float lasting;
    // The step whose answer is the first put-back; none when the racer is left alone.
    std::optional<int> putBackAt;
  } cases[] = {
      {"on the road and driving", {0, 0, 1, 0, true}, 2, 0, std::nullopt},
      {"beyond the verge", {12, 0, 1, 0, false}, 2, 0, 100},
      {"fallen below the line", {3, 5, 1, 0, false}, 2, 0, 100},
      {"on its roof", {3, 0, -1, 0, false}, 2, 0, 100},
      {"on its side", {3, 0, 0.1f, 0, false}, 2, 0, 100},
      {"a short run onto the grass", {12, 0, 1, 0, false}, 2, 1.5f, std::nullopt},
      {"a computer-driven car held still", {0, 0, 1, 0, true}, 0, 0, 200},
      {"a computer-driven car crawling", {0, 0, 1, 0, true}, 0.05, 0, 200},
      {"a slow computer-driven car", {0, 0, 1, 0, true}, 0.2, 0, std::nullopt},
      {"the player held still", {0, 0, 1, 0, false}, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    RecoveryWatch watch;
    std::optional<int> first;
    for (int step = 1; step <= 400 && !first; ++step) {
      RacerObservation seen = c.seen;
      seen.progress = c.legsPerSecond * step * 0.02;
      if (c.lasting > 0 && step * 0.02f > c.lasting) {
        seen.distanceFromLine = 0;
        seen.depthBelowLine = 0;
        seen.upright = 1;
      }
      if (watch.Step(rules, seen, 0.02f)) first = step;
    }
    EXPECT_EQ(first, c.putBackAt) << c.name;
  }
}

TEST(RecoveryWatchTest, StartsOverAfterAPutBackAndDoesNothingWhenSwitchedOff) {
  RecoveryRules rules;
  RecoveryWatch watch;
  const RacerObservation off{20, 0, 1, 0, false};
  for (int step = 0; step < 99; ++step) ASSERT_FALSE(watch.Step(rules, off, 0.02f));
  EXPECT_TRUE(watch.Step(rules, off, 0.02f));
  EXPECT_FLOAT_EQ(watch.OffTrackTime(), 0);
  for (int step = 0; step < 99; ++step) ASSERT_FALSE(watch.Step(rules, off, 0.02f));
  EXPECT_TRUE(watch.Step(rules, off, 0.02f));

  rules.enabled = false;
  for (int step = 0; step < 1000; ++step) ASSERT_FALSE(watch.Step(rules, off, 0.02f));
}

// Put-backs in a race on the test oval.
class RacerRecoveryTest : public RaceTest {
 protected:
  RaceManager& Racing(int opponents) {
    RaceManager& m = Manager(1, opponents);
    m.CountdownTiming(0, 0);
    m.BeginRace();
    EXPECT_TRUE(RunUntil(1, [&] { return m.State() == RaceState::Racing; }));
    m.RacerPutBack.Subscribe([this, &m](int i) {
      const CarController& car = *m.Racers()[static_cast<std::size_t>(i)].car;
      putBacks.push_back({i, car.GetTransform().Position(), car.GetTransform().Forward(),
                          glm::length(car.Body()->Velocity()), engine::Time::Now()});
    });
    return m;
  }
  static void Place(CarController& car, const Vec3& at, const Quat& rotation) {
    car.GetComponent<engine::WheelVehicle>()->Place(at, rotation);
  }

  struct PutBack {
    int racer;
    Vec3 position, forward;
    float speed;
    double time;
  };
  std::vector<PutBack> putBacks;
};

TEST_F(RacerRecoveryTest, ACarOffTheTrackFallenOrOverturnedGoesBackToTheLastWaypointItPassed) {
  const struct {
    const char* name;
    Vec3 offset;
    Quat rotation;
  } cases[] = {
      {"out on the grass", Vec3(30, 0.1f, 0), Identity()},
      {"below the track", Vec3(0, -6, 0), Identity()},
      {"on its roof", Vec3(0, 1.5f, 0), glm::angleAxis(glm::radians(180.0f), Vec3(0, 0, 1))},
  };
  for (const auto& c : cases) {
    putBacks.clear();
    RaceManager& m = Racing(0);
    AutoDrivePlayer(m, 0.6f);
    Seconds(6);  // up the first straight
    const Racer& player = *m.PlayerRacer();
    CarController& car = *player.car;
    const int passed = track.waypoints->Previous(player.nextCheckpoint);
    const double left = engine::Time::Now();
    Place(car, car.GetTransform().Position() + c.offset, c.rotation);
    Seconds(1.9f);
    EXPECT_TRUE(putBacks.empty()) << c.name << ": put back before 2 s";
    Seconds(0.2f);
    ASSERT_EQ(putBacks.size(), 1u) << c.name;
    const PutBack& back = putBacks[0];
    EXPECT_NEAR(back.time - left, 2.0, 0.05) << c.name;
    const Vec3 waypoint = track.waypoints->Point(passed);
    EXPECT_NEAR(back.position.x, waypoint.x, 0.01f) << c.name;
    EXPECT_NEAR(back.position.z, waypoint.z, 0.01f) << c.name;
    EXPECT_NEAR(back.position.y, waypoint.y + 3, 0.01f) << c.name << ": dropped from 3 m";
    const Vec3 along = glm::normalize(track.waypoints->Point(passed + 1) - waypoint);
    EXPECT_GT(glm::dot(back.forward, along), 0.999f) << c.name;
    EXPECT_FLOAT_EQ(back.speed, 0) << c.name;
    EXPECT_EQ(player.putBacks, 1) << c.name;
    // Back on the road it drives on without another put-back.
    Seconds(5);
    EXPECT_EQ(putBacks.size(), 1u) << c.name;
    EXPECT_LT(track.waypoints->DistanceFromLine(car.GetTransform().Position()), 4) << c.name;
    for (const Racer& r : m.Racers()) DestroyImmediate(r.car->GetGameObject());
    DestroyImmediate(m.GetGameObject());
  }
}

TEST_F(RacerRecoveryTest, ComputerDrivenCarsThatGainNoGroundArePutBackSideBySide) {
  RaceManager& m = Racing(2);
  // Both opponents are held on their brakes; the player, also standing still, is left alone.
  for (int i : {1, 2}) m.Racers()[static_cast<std::size_t>(i)].car->StopFlag(true);
  Seconds(3.9f);
  EXPECT_TRUE(putBacks.empty());
  Seconds(0.2f);
  ASSERT_EQ(putBacks.size(), 2u);
  EXPECT_EQ(putBacks[0].racer, 1);
  EXPECT_EQ(putBacks[1].racer, 2);
  EXPECT_EQ(m.PlayerRacer()->putBacks, 0);
  // The first takes the waypoint behind the line, the second goes beside it.
  const Vec3 waypoint = track.waypoints->Point(track.waypoints->Count() - 1);
  EXPECT_NEAR(putBacks[0].position.x, waypoint.x, 0.01f);
  EXPECT_NEAR(putBacks[0].position.z, waypoint.z, 0.01f);
  EXPECT_NEAR(glm::length(putBacks[1].position - putBacks[0].position), 3.5f, 0.01f);
  // Let go, with the player out of their way, they drive on from there.
  AutoDrivePlayer(m, 1);
  for (int i : {1, 2}) m.Racers()[static_cast<std::size_t>(i)].car->StopFlag(false);
  Seconds(6);
  EXPECT_EQ(putBacks.size(), 2u);
  for (int i : {1, 2}) EXPECT_GE(m.Racers()[static_cast<std::size_t>(i)].checkpointsPassed, 2);
}

}  // namespace
