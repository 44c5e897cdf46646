// The computer drivers' racecraft on the test oval: a harder skill covers more ground in the same
// time, a driver defending its place drifts toward the side a faster car behind pulls out to,
// and one knocked off its heading backs off and regains its line by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "packages/racing/AiDifficultySkill.h"
#include "tests/packages/racing/RaceFixture.h"

namespace {

using namespace racing_testing;
using packages::vehicle::CarInput;
using packages::vehicle::CarInputSource;

class AiRacecraftTest : public RaceTest {
 protected:
  // A car standing (or rolling at speed, metres per second) on the start straight, facing along
  // it (+z); x is across, the line at x = radius.
  CarController& CarAt(float across, float z, float speed) {
    GameObject& root =
        Instantiate(*opponentCar, Vec3(kRadius + across, 0.1f, z), engine::Identity());
    auto* car = root.GetComponent<CarController>();
    Steps(1);
    car->Body()->Velocity(Vec3(0, 0, speed));
    return *car;
  }

  AiDriver& DriverOn(CarController& car, float speedShare, float lineHalfWidth) {
    AiDriver& ai = car.GetGameObject().AddComponent<AiDriver>();
    ai.Path(track.waypoints);
    packages::vehicle::AiSkill skill;
    skill.topSpeedShare = speedShare;
    ai.Skill(skill);
    ai.LineHalfWidth(lineHalfWidth);
    return ai;
  }

  static constexpr float kRadius = 45;  // the oval's, TestTrackShape's default
};

TEST_F(AiRacecraftTest, AHarderSkillCoversMoreOfTheOvalInTheSameTime) {
  const AiDifficulty order[] = {AiDifficulty::Easy, AiDifficulty::Meduim, AiDifficulty::Hard};
  int passed[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    CarController& car = CarAt(0, -10, 0);
    AiDriver& ai = car.GetGameObject().AddComponent<AiDriver>();
    ai.Path(track.waypoints);
    ai.Skill(SkillFor(order[k], {}));
    ai.MistakeSeed(7);
    ai.LineHalfWidth(4);
    int last = -1;
    for (int i = 0; i < static_cast<int>(40 / kDt); ++i) {
      Steps(1);
      if (ai.CurrentWaypoint() != last && last >= 0) ++passed[k];
      last = ai.CurrentWaypoint();
    }
    DestroyImmediate(car.GetGameObject());
    Steps(1);
  }
  // Easy, Medium and Hard in turn, each clearly ahead of the one before over 40 s.
  EXPECT_GT(passed[1], passed[0] + 3) << passed[0] << " " << passed[1];
  EXPECT_GT(passed[2], passed[1] + 3) << passed[1] << " " << passed[2];
}

struct DefendCase {
  const char* name;
  float passerAcross;  // metres right of the defender as it pulls out
  float passerSpeed;   // metres per second, the defender rolling at 14
  float drift;         // the way the defender is expected to move: -1 left, 1 right, 0 not
};

class DefendTest : public AiRacecraftTest, public testing::WithParamInterface<DefendCase> {};

TEST_P(DefendTest, TheDefenderMovesTowardTheSideOfACarAboutToPass) {
  const DefendCase& c = GetParam();
  CarController& defender = CarAt(0, -40, 14);
  AiDriver& ai = DriverOn(defender, 0.3f, 3);
  CarController& passer = CarAt(c.passerAcross, -53.5f, c.passerSpeed);
  passer.InputSource(CarInputSource::External);
  passer.SetInput(CarInput{c.passerSpeed > 14 ? 1.0f : 0.0f, 0, 0});
  ai.Rivals({engine::Ref<CarController>(&defender), engine::Ref<CarController>(&passer)});
  // While the passer is still well behind.
  Seconds(0.6f);
  if (c.drift != 0) {
    EXPECT_TRUE(ai.Defending());
    EXPECT_GT(ai.SideStep() * c.drift, 0.25f) << ai.SideStep();
    // Mildly: out of the lane the passer holds.
    EXPECT_GE(std::fabs(c.passerAcross - ai.SideStep()), 3 - 1e-3f);
  } else {
    EXPECT_FALSE(ai.Defending());
    EXPECT_LT(std::fabs(ai.SideStep()), 0.1f) << ai.SideStep();
  }
  // Within its racing line, which keeps inside the road.
  EXPECT_LE(std::fabs(ai.SideStep()), ai.LineHalfWidth());
}

INSTANTIATE_TEST_SUITE_P(Passers, DefendTest,
                         testing::Values(DefendCase{"FasterOnTheRight", 3.8f, 22, 1},
                                         DefendCase{"FasterOnTheLeft", -3.8f, 22, -1},
                                         DefendCase{"SlowerOnTheRight", 3.8f, 10, 0},
                                         DefendCase{"FasterStraightBehind", 0, 22, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShuntCase {
  const char* name;
  float yawDegrees;     // the heading knocked off the path, + to the right
  float sidewaysSpeed;  // metres per second, + to the right
};

class ShuntTest : public AiRacecraftTest, public testing::WithParamInterface<ShuntCase> {};

TEST_P(ShuntTest, TheDriverBacksOffAndRegainsItsLine) {
  const ShuntCase& c = GetParam();
  CarController& car = CarAt(0, -50, 15);
  AiDriver& ai = DriverOn(car, 0.45f, 0);
  Seconds(1);
  ASSERT_FALSE(ai.Recovering());
  const float before = car.ForwardSpeed();
  ASSERT_GT(before, 10);

  // The shunt: the car turned and thrown sideways, as a blow from a rival would leave it.
  engine::Rigidbody& body = *car.Body();
  body.Rotation(engine::Euler(0, c.yawDegrees, 0) * body.Rotation());
  body.Velocity(body.Velocity() + Vec3(c.sidewaysSpeed, 0, 0));
  Steps(2);
  EXPECT_TRUE(ai.Recovering());
  EXPECT_LT(ai.TargetSpeed(), 0.7f * before);

  // Back on its line, heading along the path, and racing again within four seconds.
  const bool regained = RunUntil(4, [&] {
    const Vec3 at = car.GetTransform().Position();
    const int i = ai.CurrentWaypoint();
    const Vec3 leg = track.waypoints->Point(i) - track.waypoints->Point(i - 1);
    const Vec3 heading = car.GetTransform().Forward();
    const float off = std::acos(std::clamp(glm::dot(glm::normalize(Vec3(leg.x, 0, leg.z)),
                                                    glm::normalize(Vec3(heading.x, 0, heading.z))),
                                           -1.0f, 1.0f));
    return !ai.Recovering() && track.waypoints->DistanceFromLine(at) < 1 && off < 0.2f;
  });
  EXPECT_TRUE(regained) << "off the line by "
                        << track.waypoints->DistanceFromLine(car.GetTransform().Position());
  EXPECT_GT(car.ForwardSpeed(), 5);
}

INSTANTIATE_TEST_SUITE_P(Shunts, ShuntTest,
                         testing::Values(ShuntCase{"KnockedLeft", -40, -5},
                                         ShuntCase{"KnockedRight", 40, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
