// Every race type's result reaches the level controller: a result the rules reward completes
// the level and pays its reward, any other loses it and pays nothing. Each car is carried round
// the square at a set speed (none holds it on its grid slot), so the rules, not the driving,
// decide.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Level.h"
#include "game/levels/LevelRace.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/VehicleRaceCar.h"
#include "game/levels/VehicleStats.h"
#include "game/levels/commonScript.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSceneManager.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;
using packages::racing::RaceManager;
using packages::racing::RaceRulesConfig;
using packages::racing::RaceState;
using packages::racing::RaceType;

// Metres along one side of the square, so a lap is 240 m. The path's waypoints and the corners
// that cars are carried between both use it, which keeps the two on the same line.
constexpr float kSide = 60;

engine::PrefabRef CarTemplate(const char* name) {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = name;
  // Player and opponent are built by this same recipe, so only the speeds, drift angles and rules
  // of a case can decide between them.
  prefab->build = [](engine::GameObject& root) {
    packages::vehicle::BuildCarPhysics(root);
    root.AddComponent<VehicleRaceCar>();
    root.AddComponent<VehicleStats>();
  };
  return prefab;
}

// A flat square level: ground, a square path, a two-slot grid side by side on the last side,
// before the start line, and a finish line.
engine::PrefabRef LevelTemplate() {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "Square";
  prefab->build = [](engine::GameObject& root) {
    auto& ground = engine::GameObject::Create("Ground", &root);
    ground.GetTransform().LocalPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>().Size(Vec3(400, 1, 400));
    auto& path = engine::GameObject::Create("Path", &root)
                     .AddComponent<packages::vehicle::WaypointContainer>();
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(0, 0, kSide), Vec3(-kSide, 0, kSide), Vec3(-kSide, 0, 0)})
      path.Add(p);
    for (int i = 0; i < 2; ++i) {
      engine::Transform& slot =
          engine::GameObject::Create("Grid" + std::to_string(i), &root).GetTransform();
      slot.LocalPosition(Vec3(-8.0f, 0.1f, i ? 3.0f : -3.0f));
      // A quarter turn about y takes forward from +z to +x, the direction of the last side, which
      // runs from (-60, 0, 0) to the origin.
      slot.LocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    }
    auto& level = root.AddComponent<Level>();
    level.RewardAmount = 80;
    level.SpawnPoint = root.FindChild("Grid0");
    engine::GameObject::Create("FinishLine", &root).AddComponent<FinishTrigger>();
  };
  return prefab;
}

// Carries its car along the square from its grid slot once the race is on, at `speed` m/s,
// turned `yaw` degrees from its travel (a drift).
class CarriedRound : public engine::Behaviour {
 public:
  engine::Ref<RaceManager> race;
  float speed = 0;
  float yaw = 0;
  float lateral = 0;
  // Metres past the start line. It begins at -8 because the grid slots lie at x = -8, and it keeps
  // growing from lap to lap.
  double along = -8;

 protected:
  void FixedUpdate() override {
    const RaceManager* m = race.Get();
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // Until the countdown is over the car is left to physics on its slot. Every later state
    // carries it, so a car at speed 0 is then pinned where it stands.
    if (!m || !body || m->State() == RaceState::Waiting || m->State() == RaceState::Countdown)
      return;
    along += speed * engine::Time::FixedDeltaTime();
    const Vec3 corners[] = {Vec3(0, 0, 0), Vec3(0, 0, kSide), Vec3(-kSide, 0, kSide),
                            Vec3(-kSide, 0, 0)};
    Vec3 at(static_cast<float>(along), 0, 0), dir(1, 0, 0);
    if (along >= 0) {
      // For along = 130, lap is 130 and side is 2, so the car is 10 m down the side from (-60, 0,
      // 60) to (-60, 0, 0), at z = 50. The modulo on the next corner closes the square after side
      // 3.
      const double lap = std::fmod(along, 4.0 * kSide);
      const int side = static_cast<int>(lap / kSide);
      const Vec3 from = corners[side], to = corners[(side + 1) % 4];
      dir = glm::normalize(to - from);
      at = from + dir * static_cast<float>(lap - side * kSide);
    }
    // Points to the right of travel. On the grid side dir is +x and across is -z, so a lateral of
    // 3 keeps the car of the slot at z = -3 in its own lane.
    const Vec3 across(dir.z, 0, -dir.x);
    const float heading = std::atan2(dir.x, dir.z) + glm::radians(yaw);
    body->Position(at + across * lateral + Vec3(0, 0.6f, 0));
    body->Rotation(glm::angleAxis(heading, Vec3(0, 1, 0)));
    // Velocity follows the path while the rotation includes yaw, so a yaw of 30 makes the body
    // slide at that angle. Position, velocity and spin are all overwritten in each fixed step, so
    // gravity and tyre forces cannot build up.
    body->Velocity(dir * speed);
    body->AngularVelocity(Vec3(0));
  }
};

// One race and the outcome it must have. A speed of 0 keeps that car on its slot for the whole
// race.
struct RewardCase {
  const char* name;
  RaceType type;
  RaceRulesConfig config;
  // m/s round the square, and each car's drift, degrees.
  float playerSpeed, opponentSpeed, playerYaw, opponentYaw;
  bool rewarded;
};

RaceRulesConfig Targets(float seconds) {
  RaceRulesConfig c;
  // With one target for all three medals a case is simply met or missed. From the slot to the
  // finish is 248 m, about 8.3 s at 30 m/s, so 600 s is met and 2 s is not.
  c.goldTime = c.silverTime = c.bronzeTime = seconds;
  return c;
}
RaceRulesConfig Clock(float seconds) {
  RaceRulesConfig c;
  c.checkpointStartTime = seconds;
  // Without an extension the start time is all the player gets. After 4 s at 30 m/s the car has
  // covered 120 of its 248 m.
  c.checkpointExtension = 0;
  return c;
}
RaceRulesConfig Interval(float seconds) {
  RaceRulesConfig c;
  // At 4 s the first elimination falls before a car at 30 m/s can complete its lap.
  c.eliminationInterval = seconds;
  return c;
}

// Cases come mostly in pairs that swap the two cars or change one limit, so a rule that always
// rewarded or never rewarded would fail one of them. In the drift pair both cars drive at 30 m/s
// and only the yaw differs.
const RewardCase kCases[] = {
    {"circuit finished", RaceType::Circuit, {}, 30, 0, 0, 0, true},
    {"knockout, the opponent out", RaceType::LapKnockout, {}, 30, 0, 0, 0, true},
    {"knockout, the player out", RaceType::LapKnockout, {}, 0, 30, 0, 0, false},
    {"time trial with a medal", RaceType::TimeTrial, Targets(600), 30, 0, 0, 0, true},
    {"time trial without one", RaceType::TimeTrial, Targets(2), 30, 0, 0, 0, false},
    {"speed traps, the faster", RaceType::SpeedTrap, {}, 30, 20, 0, 0, true},
    {"speed traps, the slower", RaceType::SpeedTrap, {}, 20, 30, 0, 0, false},
    {"checkpoints in time", RaceType::Checkpoints, Clock(600), 30, 0, 0, 0, true},
    {"checkpoint clock run out", RaceType::Checkpoints, Clock(4), 30, 0, 0, 0, false},
    {"elimination, the last left", RaceType::Elimination, Interval(4), 30, 0, 0, 0, true},
    {"elimination, the player out", RaceType::Elimination, Interval(4), 0, 30, 0, 0, false},
    {"drift, the most points", RaceType::Drift, {}, 30, 30, 30, 0, true},
    {"drift, outscored", RaceType::Drift, {}, 30, 30, 0, 30, false},
};

class LevelRaceRewardTest : public level_testing::LevelTest,
                            public testing::WithParamInterface<RewardCase> {
 protected:
  void Build(const RewardCase& c) {
    engine::GameObject::Create("Vehicles").AddComponent<packages::vehicle::VehicleSceneManager>();
    auto& controllerObject = engine::GameObject::Create("MVL_GamePlay");
    level = &controllerObject.AddComponent<MVL_GamePlay>();
    level->Levels = {LevelTemplate()};
    level->Players = {CarTemplate("PlayerCar")};
    // The loop walks the addresses of the two fields, so it can fill each one and pick the
    // object's name by comparing addresses. Both panels start hidden because the test takes a
    // visible panel as the result.
    for (engine::Ref<engine::GameObject>* panel : {&level->CompletePanel, &level->LostPanel}) {
      *panel = &engine::GameObject::Create(panel == &level->LostPanel ? "Lost" : "Complete");
      (*panel)->SetActive(false);
    }
    engine::GameObject::Create("CarHealth").AddComponent<CarHealth>();
    auto& hub = engine::GameObject::Create("commonScript").AddComponent<commonScript>();
    hub.CoinCollectText = &engine::GameObject::Create("Coins").AddComponent<engine::Text>();
    auto& raceObject = engine::GameObject::Create("RaceManager");
    manager = &raceObject.AddComponent<RaceManager>();
    // The manager must not begin by itself: its settings, rules and cars are filled in below, and
    // LevelRace is added last.
    manager->BeginOnStart(false);
    packages::racing::RaceSettings settings;
    settings.laps = 1;
    settings.opponents = 1;
    settings.raceType = c.type;
    manager->ConfiguredSettings(settings);
    // Stored rules would otherwise compete with the limits of the case, which are set on the next
    // line.
    manager->StoredRaceRules(packages::racing::StoredRules::Ignore);
    manager->RulesConfig(c.config);
    manager->OpponentCars({CarTemplate("Opponent")});
    raceObject.AddComponent<LevelRace>().manager = manager;
    // The racers are read only after this step, once the cars have been spawned on the grid.
    Step(1);
    for (const packages::racing::Racer& r : manager->Racers()) {
      auto& carried = r.car->GetGameObject().AddComponent<CarriedRound>();
      carried.race = manager;
      carried.speed = r.isPlayer ? c.playerSpeed : c.opponentSpeed;
      carried.yaw = r.isPlayer ? c.playerYaw : c.opponentYaw;
      // Across points to -z on the grid side, hence the sign: a car at z = 3 gets -3 and stays at
      // z = 3.
      carried.lateral = -r.car->GetTransform().Position().z;
    }
  }

  MVL_GamePlay* level = nullptr;
  RaceManager* manager = nullptr;
};

TEST_P(LevelRaceRewardTest, TheRulesResultDecidesTheLevelsReward) {
  const RewardCase& c = GetParam();
  Build(c);
  const int coins = Save().Coins;
  // Runs until either panel opens, with 3600 steps as the limit so that a race without a result
  // fails the checks below instead of hanging.
  for (int i = 0;
       i < 60 * 60 && !level->CompletePanel->ActiveSelf() && !level->LostPanel->ActiveSelf(); ++i)
    Step(1);
  ASSERT_NE(manager->Rules(), nullptr);
  EXPECT_TRUE(manager->Rules()->Ended());
  EXPECT_EQ(manager->PlayerResult().rewarded, c.rewarded);
  EXPECT_EQ(level->CompletePanel->ActiveSelf(), c.rewarded);
  EXPECT_EQ(level->LostPanel->ActiveSelf(), !c.rewarded);
  // Read from the saved file, so the reward of 80 must have been written and a lost race must
  // leave the stored balance as it was.
  EXPECT_EQ(OnDisk().Coins, c.rewarded ? coins + 80 : coins);
}

INSTANTIATE_TEST_SUITE_P(EveryRaceType, LevelRaceRewardTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RewardCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "drift, outscored" becomes "drift__outscored". The cast
                           // matters because isalnum is undefined for negative char values.
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
