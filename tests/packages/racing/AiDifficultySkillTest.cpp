// The computer drivers' target speed for a bend ahead, what each difficulty asks of them, and
// the rubber band that keeps a field close.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "packages/racing/AiDifficultySkill.h"
#include "packages/vehicle/AiDriver.h"

namespace {

using packages::racing::AiDifficulty;
using packages::racing::RubberBandPace;
using packages::racing::SkillFor;
using packages::vehicle::AiDriver;
using packages::vehicle::AiSkill;

struct BendCase {
  const char* name;
  float curvature, distance, speed, grip, braking, reaction;
  float expected;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

const BendCase kBendCases[] = {
    // At the bend: the speed that holds the grip on its radius, sqrt(grip * radius).
    {"AtATightBend", 1 / 20.0f, 0, 20, 8, 7, 0, std::sqrt(8 * 20.0f)},
    {"AtAWideBend", 1 / 80.0f, 0, 20, 8, 7, 0, std::sqrt(8 * 80.0f)},
    // Further ahead it may go faster by the speed it can brake away on the way.
    {"FiftyMetresBefore", 1 / 20.0f, 50, 20, 8, 7, 0, std::sqrt(8 * 20.0f + 2 * 7 * 50.0f)},
    // The way covered before it reacts counts for nothing: 0.5 s at 20 m/s is 10 m.
    {"ReactingLate", 1 / 20.0f, 50, 20, 8, 7, 0.5f, std::sqrt(8 * 20.0f + 2 * 7 * 40.0f)},
    {"TooLateToBrakeEarlier", 1 / 20.0f, 5, 20, 8, 7, 0.5f, std::sqrt(8 * 20.0f)},
    {"LessGripHeldInHand", 1 / 20.0f, 0, 20, 6, 7, 0, std::sqrt(6 * 20.0f)},
    {"AStraightHasNoLimit", 0, 0, 20, 8, 7, 0, kInf},
    {"NotANumberIsNoBend", std::numeric_limits<float>::quiet_NaN(), 0, 20, 8, 7, 0, kInf},
};

class BendSpeedTest : public testing::TestWithParam<BendCase> {};

TEST_P(BendSpeedTest, FollowsTheCurvatureAndTheWayToTheBend) {
  const BendCase& c = GetParam();
  const float got =
      AiDriver::SpeedForBend(c.curvature, c.distance, c.speed, c.grip, c.braking, c.reaction);
  if (std::isinf(c.expected))
    EXPECT_TRUE(std::isinf(got)) << got;
  else
    EXPECT_NEAR(got, c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Bends, BendSpeedTest, testing::ValuesIn(kBendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The target speed a driver of this skill holds toward a bend of 25 m radius that is distance
// metres ahead, at 30 m/s, with the driver's default grip and braking.
float Target(const AiSkill& s, float distance) {
  const float grip = 8 * (1 - s.corneringMargin) * s.topSpeedShare * s.topSpeedShare;
  return AiDriver::SpeedForBend(1 / 25.0f, distance, 30, grip, 7, s.reactionTime);
}

// Where a driver at 30 m/s must start braking for that bend.
float BrakingPoint(const AiSkill& s) {
  float d = 0;
  while (Target(s, d) < 30 && d < 500) d += 0.1f;
  return d;
}

TEST(AiDifficultyTest, HardIsFasterAndBrakesLaterThanMediumAndMediumThanEasy) {
  const AiSkill easy = SkillFor(AiDifficulty::Easy, {});
  const AiSkill medium = SkillFor(AiDifficulty::Meduim, {});
  const AiSkill hard = SkillFor(AiDifficulty::Hard, {});
  EXPECT_LT(easy.topSpeedShare, medium.topSpeedShare);
  EXPECT_LT(medium.topSpeedShare, hard.topSpeedShare);
  EXPECT_GT(easy.corneringMargin, medium.corneringMargin);
  EXPECT_GT(medium.corneringMargin, hard.corneringMargin);
  EXPECT_GT(easy.reactionTime, medium.reactionTime);
  EXPECT_GT(medium.reactionTime, hard.reactionTime);
  EXPECT_GT(easy.mistakesPerMinute, medium.mistakesPerMinute);
  EXPECT_GT(medium.mistakesPerMinute, hard.mistakesPerMinute);
  // Through the bend itself, and on the way to it.
  EXPECT_LT(Target(easy, 0), Target(medium, 0));
  EXPECT_LT(Target(medium, 0), Target(hard, 0));
  EXPECT_GT(BrakingPoint(easy), BrakingPoint(medium));
  EXPECT_GT(BrakingPoint(medium), BrakingPoint(hard));
  EXPECT_GT(BrakingPoint(hard), 0);
}

TEST(AiDifficultyTest, CustomIsTheGivenSkillWithinItsRanges) {
  const AiSkill given{0.95f, 0.3f, 0.6f, 4};
  const AiSkill got = SkillFor(AiDifficulty::Custom, given);
  EXPECT_EQ(got.topSpeedShare, 0.95f);
  EXPECT_EQ(got.corneringMargin, 0.3f);
  EXPECT_EQ(got.reactionTime, 0.6f);
  EXPECT_EQ(got.mistakesPerMinute, 4);
  const AiSkill wild =
      SkillFor(AiDifficulty::Custom, {std::numeric_limits<float>::quiet_NaN(), 5, -1, 1000});
  EXPECT_EQ(wild.topSpeedShare, AiSkill{}.topSpeedShare);
  EXPECT_EQ(wild.corneringMargin, 0.8f);
  EXPECT_EQ(wild.reactionTime, 0);
  EXPECT_EQ(wild.mistakesPerMinute, 30);
}

TEST(RubberBandTest, NudgesOnlyTheFarOnesAndOnlyALittle) {
  const struct {
    double legsBehind;
    float pace;
  } cases[] = {
      {0, 1},      {1, 1},      {-1, 1},      {3, 1.03f},
      {-3, 0.97f}, {40, 1.06f}, {-40, 0.94f}, {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& c : cases)
    EXPECT_NEAR(RubberBandPace(c.legsBehind), c.pace, 1e-5f) << c.legsBehind;
}

}  // namespace
