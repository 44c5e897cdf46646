/*
 * Runs a whole level race with simulated cars and checks what passes between the racing framework
 * and the game's level code. The fixture builds the level controller, health, coin display and
 * race manager, then takes one step so that the level, the player and one opponent exist before a
 * test body starts. Tests reach the player's car through the vehicle scene manager and compare it
 * with what the level, the race and the report say about it. The race is still in its countdown at
 * that point, so a test that needs it running must first step past GO.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Report.h"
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

engine::PrefabRef CarTemplate(const char* name) {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = name;
  // The same build serves the player's car and the opponent. VehicleRaceCar is the component the
  // level controller is later expected to hold for the player.
  prefab->build = [](engine::GameObject& root) {
    packages::vehicle::BuildCarPhysics(root);
    root.AddComponent<VehicleRaceCar>();
    root.AddComponent<VehicleStats>();
  };
  return prefab;
}

// A flat square level: ground, a square path, a three-slot grid and a finish line.
engine::PrefabRef LevelTemplate() {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "Square";
  prefab->build = [](engine::GameObject& root) {
    auto& ground = engine::GameObject::Create("Ground", &root);
    ground.GetTransform().LocalPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>().Size(Vec3(400, 1, 400));
    auto& path = engine::GameObject::Create("Path", &root)
                     .AddComponent<packages::vehicle::WaypointContainer>();
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(0, 0, 60), Vec3(-60, 0, 60), Vec3(-60, 0, 0)}) path.Add(p);
    // Slots fill two per row: 0 at (-3, -8), 1 at (3, -8) and 2 at (-3, -15) in x and z. They keep
    // the default rotation and so face +z, along the first side of the path.
    for (int i = 0; i < 3; ++i)
      engine::GameObject::Create("Grid" + std::to_string(i), &root)
          .GetTransform()
          .LocalPosition(Vec3(i % 2 ? 3.0f : -3.0f, 0.1f, -8.0f - 7.0f * float(i / 2)));
    auto& level = root.AddComponent<Level>();
    level.RewardAmount = 80;
    level.SpawnPoint = root.FindChild("Grid0");
    engine::GameObject::Create("FinishLine", &root).AddComponent<FinishTrigger>();
  };
  return prefab;
}

class LevelRaceTest : public level_testing::LevelTest {
 protected:
  LevelRaceTest() {
    engine::GameObject::Create("Vehicles").AddComponent<packages::vehicle::VehicleSceneManager>();
    auto& controllerObject = engine::GameObject::Create("MVL_GamePlay");
    level = &controllerObject.AddComponent<MVL_GamePlay>();
    level->Levels = {LevelTemplate()};
    level->Players = {CarTemplate("PlayerCar")};
    level->CompletePanel = &engine::GameObject::Create("CompletePanel");
    level->CompletePanel->SetActive(false);
    health = &engine::GameObject::Create("CarHealth").AddComponent<CarHealth>();
    hub = &engine::GameObject::Create("commonScript").AddComponent<commonScript>();
    hub->CoinCollectText = &engine::GameObject::Create("Coins").AddComponent<engine::Text>();
    auto& raceObject = engine::GameObject::Create("RaceManager");
    manager = &raceObject.AddComponent<packages::racing::RaceManager>();
    // The race is not to begin before its settings, opponent and LevelRace are in place below.
    manager->BeginOnStart(false);
    packages::racing::RaceSettings settings;
    settings.laps = 2;
    settings.opponents = 1;
    manager->ConfiguredSettings(settings);
    manager->OpponentCars({CarTemplate("Opponent")});
    race = &raceObject.AddComponent<LevelRace>();
    race->manager = manager;
    // Tests rely on this step: the level and the cars are spawned in it, and Player() is looked up
    // afresh at each call.
    Step(1);
  }
  packages::vehicle::CarController* Player() const {
    return packages::vehicle::VehicleSceneManager::ActivePlayer();
  }

  MVL_GamePlay* level;
  CarHealth* health;
  commonScript* hub;
  packages::racing::RaceManager* manager;
  LevelRace* race;
};

// One opponent plus the player makes two racers, and the 2 in the lap text comes from the
// fixture's lap setting. The engine is checked at 6.8 s and again at 7.2 s to bracket the moment
// of GO.
TEST_F(LevelRaceTest, TheChosenCarRacesFromTheLevelsGridWithItsOpponents) {
  ASSERT_NE(Player(), nullptr);
  EXPECT_EQ(engine::Prefs::GetInt("PlayerVehicle"), 1);
  EXPECT_EQ(Player()->GetGameObject().Name(), "PlayerCar");
  EXPECT_EQ(level->carControllerV3.Get(), Player()->GetGameObject().GetComponent<VehicleRaceCar>());
  EXPECT_EQ(RaceCar::ActivePlayer(), level->carControllerV3.Get());
  EXPECT_EQ(race->RacerCount(), 2);
  EXPECT_EQ(race->LapText(), "LAP 1/2");
  EXPECT_FALSE(Player()->EngineRunning());
  // The framework's countdown puts the engines on at GO, 7 s in.
  StepSeconds(6.8f);
  EXPECT_FALSE(Player()->EngineRunning());
  StepSeconds(0.4f);
  EXPECT_TRUE(Player()->EngineRunning());
}

TEST_F(LevelRaceTest, DamagePutsTheCarBackThroughItsController) {
  // Far from the grid, on the opposite side of the square, so that the return to slot 0 at x = -3,
  // z = -8 cannot be mistaken for staying put.
  Player()->GetGameObject().GetTransform().Position(Vec3(-30, 0.5f, 60));
  engine::GameObject::Create("Barrel").AddComponent<DamageSender>().Damage();
  Step(1);
  const Vec3 at = Player()->GetTransform().Position();
  EXPECT_NEAR(at.x, -3.0f, 0.05f);
  EXPECT_NEAR(at.z, -8.0f, 0.05f);
  EXPECT_GT(at.y, 2.0f) << "put back 3 units above the grid slot";
}

TEST_F(LevelRaceTest, ACoinTheCarDrivesIntoCountsOnce) {
  auto& coin = engine::GameObject::Create("Coin");
  coin.Tag("Coin");
  coin.GetTransform().Position(Player()->GetTransform().Position() + Vec3(0, 0.8f, 0));
  // The trigger is laid over the standing car, so contact comes without driving. Five steps leave
  // time for a second count, which must not happen.
  auto& box = coin.AddComponent<engine::BoxCollider>();
  box.IsTrigger(true);
  box.Size(Vec3(3, 2, 6));
  Step(5);
  EXPECT_EQ(GameManager::Instance()->CollectedCoin, 1);
  EXPECT_FALSE(coin.ActiveSelf());
  EXPECT_EQ(hub->CoinCollectText->GetText(), "1");
}

TEST_F(LevelRaceTest, TheReportShowsWhereThePlayersCarIsItsSpeedAndNitro) {
  Step(5);
  const auto section = engine::Report::Collect()["level"];
  // No step lies between collecting the report and reading the car, so both describe the same
  // instant. playerPosition holds x and z; the height is reported separately.
  const Vec3 at = Player()->GetTransform().Position();
  EXPECT_NEAR(section["playerHeight"].get<double>(), at.y, 1e-3);
  // Grid slot 0 lies 8 m beside the square's last side, which runs back to the start.
  EXPECT_NEAR(section["distanceFromTrack"].get<double>(), 8.0, 0.05);
  EXPECT_EQ(section["putBacks"], 0);
  EXPECT_NEAR(section["playerSpeedKmh"].get<double>(), Player()->SpeedKmh(), 1e-3);
  EXPECT_NEAR(section["playerPosition"][0].get<double>(), at.x, 1e-3);
  EXPECT_NEAR(section["playerPosition"][1].get<double>(), at.z, 1e-3);
  EXPECT_NEAR(section["playerHeading"].get<double>(), 0, 0.5);  // the grid faces +z
  EXPECT_EQ(section["nitroAmount"], 50.0);
}

TEST_F(LevelRaceTest, ThePlayersCarIsKeptOnTheLevelsRoadByTheSteeringAssist) {
  EXPECT_EQ(Player()->AssistLine(), manager->Path());
  // Needed beside the comparison above, which would also hold if both pointers were null.
  EXPECT_NE(Player()->AssistLine(), nullptr);
}

TEST_F(LevelRaceTest, ACarPutBackOnTheTrackKeepsItsHealth) {
  StepSeconds(7.5f);  // past GO
  ASSERT_EQ(manager->State(), packages::racing::RaceState::Racing);
  // The ground's top is at y = 0 and ends at x = 200 and z = 200, so from here the car can only
  // fall. The race has to bring it back by itself, within 1 m of the path's line, and unlike
  // damage this must cost no health: the value stays at 3.
  Player()->GetGameObject().GetTransform().Position(Vec3(200, -20, 200));
  StepSeconds(2.2f);
  EXPECT_EQ(manager->PlayerRacer()->putBacks, 1);
  EXPECT_EQ(health->MyHealth(), 3);
  EXPECT_LT(manager->Path()->DistanceFromLine(Player()->GetTransform().Position()), 1);
  EXPECT_EQ(engine::Report::Collect()["level"]["putBacks"], 1);
}

TEST_F(LevelRaceTest, ThePlayersFinishStopsTheCarAndCompletesTheLevel) {
  const int coins = Save().Coins;
  // Raising the event directly replaces driving two laps. The car must be stopped and its engine
  // off at once, while the panel and the payment are checked 2.1 s later.
  manager->RaceFinished.Raise(1);
  EXPECT_TRUE(Player()->StopFlag());
  EXPECT_FALSE(Player()->EngineRunning());
  StepSeconds(2.1f);
  EXPECT_TRUE(level->CompletePanel->ActiveSelf());
  EXPECT_EQ(OnDisk().Coins, coins + 80);
}

}  // namespace
