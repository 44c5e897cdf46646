/*
 * Checks a racer's clock, which runs with the engine's steps and stops at RaceComplete, and the
 * choice of its name when it starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "game/levels/VehicleStats.h"
#include "tests/support/TestEngine.h"

namespace {

class VehicleStatsTest : public testing_support::EngineTest {};

TEST_F(VehicleStatsTest, TheClockRunsInScaledTimeUntilTheRaceIsComplete) {
  auto& stats = engine::GameObject::Create("Racer").AddComponent<VehicleStats>();
  StepSeconds(1.0f);
  // The tolerance allows for about one frame more or less.
  EXPECT_NEAR(stats.ElapsedTime(), 1.0f, 0.02f);
  stats.RaceComplete();
  const float finished = stats.ElapsedTime();
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(stats.ElapsedTime(), finished);
  EXPECT_EQ(stats.GetDistanceFromLastPoint(), 0.0f);
}

TEST_F(VehicleStatsTest, ARandomizedNameComesFromTheListAndAFixedOneStays) {
  // The seed makes the draw repeatable, though the check accepts whichever listed name comes up.
  engine::Random::Seed(7);
  auto& drawn = engine::GameObject::Create("Racer").AddComponent<VehicleStats>();
  drawn.randomizeRacerName = true;
  auto& fixed = engine::GameObject::Create("Other").AddComponent<VehicleStats>();
  fixed.racerName = "Player";
  // The names are looked at only after this frame, so randomizeRacerName has to be set before it.
  Step(1);
  const auto& names = VehicleStats::racerNames;
  EXPECT_NE(std::find(names.begin(), names.end(), drawn.racerName), names.end());
  EXPECT_EQ(fixed.racerName, "Player");
}

}  // namespace
