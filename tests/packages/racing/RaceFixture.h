#pragma once
// The test oval with a race manager, car templates and the stored settings in a fresh data
// folder; frames run with the fixed delta, so one frame is one physics step.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "packages/racing/RaceManager.h"
#include "packages/racing/TestTrack.h"
#include "packages/vehicle/AiDriver.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/support/TestEngine.h"

namespace racing_testing {

using namespace engine;
using namespace packages::racing;
using packages::vehicle::AiDriver;
using packages::vehicle::CarController;

class RaceTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDt = 0.02f;

  RaceTest() {
    Prefs::DeleteAll();
    track = BuildTestTrack();
    playerCar = CarTemplate("Blue");
    opponentCar = CarTemplate("Red");
  }
  ~RaceTest() override { Prefs::DeleteAll(); }

  // A car with the race physics and no looks; a race needs nothing more.
  static PrefabRef CarTemplate(std::string name) {
    auto prefab = std::make_shared<Prefab>();
    prefab->name = std::move(name);
    prefab->build = [](GameObject& root) { packages::vehicle::BuildCarPhysics(root); };
    return prefab;
  }

  // A manager on the oval that begins when BeginRace is called.
  RaceManager& Manager(int laps = 1, int opponents = 3) {
    GameObject& o = GameObject::Create("RaceManager");
    RaceManager& m = o.AddComponent<RaceManager>();
    RaceSettings s;
    s.laps = laps;
    s.opponents = opponents;
    m.ConfiguredSettings(s);
    m.DefaultPlayerCar(playerCar);
    m.OpponentCars({opponentCar});
    m.StartSlots(track.startSlots);
    m.Path(track.waypoints);
    m.BeginOnStart(false);
    return m;
  }

  // Lets a computer drive the player's car too.
  void AutoDrivePlayer(RaceManager& m, float speedFactor) {
    CarController* car = m.PlayerRacer()->car.Get();
    AiDriver& ai = car->GetGameObject().AddComponent<AiDriver>();
    ai.Path(track.waypoints);
    ai.SpeedFactor(speedFactor);
  }

  void Steps(int n) { Step(n, kDt); }
  void Seconds(float s) { Steps(static_cast<int>(std::lround(s / kDt))); }
  template <class F>
  bool RunUntil(float seconds, F&& done) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n && !done(); ++i)
      Steps(1);
    return done();
  }

  TestTrack track;
  PrefabRef playerCar, opponentCar;
};

}  // namespace racing_testing
