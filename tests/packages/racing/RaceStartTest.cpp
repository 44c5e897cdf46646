// The start of a race: a full field from the staggered grid into the first bends behind a
// player who sets off slower than the computer drivers, who keep their gap and pass instead of
// running into the cars ahead, and still finish the lap.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Prefs.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/CircuitTrack.h"
#include "packages/racing/RaceManager.h"
#include "packages/racing/TrackSide.h"
#include "packages/vehicle/AiDriver.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using namespace packages::racing;
using packages::vehicle::AiDriver;
using packages::vehicle::CarController;

// Counts the car's contacts with other cars (every car carries one, so each contact is seen
// from both sides).
class CarContacts : public Behaviour {
 public:
  static inline int count = 0;
  void OnCollisionEnter(const Collision& c) override {
    if (c.root && c.root->GetComponent<CarContacts>()) {
      ++count;
    }
  }
};

struct StartCase {
  const char* circuit;
  std::vector<CircuitCorner> corners;
  // The player's share of the computer drivers' speed.
  float playerPace;
};

class RaceStartTest : public testing_support::EngineTest,
                      public testing::WithParamInterface<StartCase> {
 protected:
  static constexpr float kDt = 0.02f;

  RaceStartTest() {
    Prefs::DeleteAll();
    CarContacts::count = 0;
  }
  ~RaceStartTest() override { Prefs::DeleteAll(); }

  static PrefabRef CarTemplate(std::string name) {
    auto prefab = std::make_shared<Prefab>();
    prefab->name = std::move(name);
    prefab->build = [](GameObject& root) {
      packages::vehicle::BuildCarPhysics(root);
      root.AddComponent<CarContacts>();
    };
    return prefab;
  }
};

TEST_P(RaceStartTest, TheFieldLeavesTheGridAndTakesTheFirstBendsWithoutTouching) {
  const CircuitLine line(GetParam().corners);
  const CircuitTrackShape shape;
  const CircuitTrack circuit = BuildCircuitTrack(line, shape);
  TrackSideShape side;
  side.roadWidth = shape.look.roadWidth;
  BuildTrackSide(*circuit.root, *circuit.waypoints, side);
  Step(1, kDt);
  GameObject& o = GameObject::Create("RaceManager");
  RaceManager& m = o.AddComponent<RaceManager>();
  RaceSettings s;
  s.laps = 1;
  s.opponents = shape.startSlots - 1;
  m.ConfiguredSettings(s);
  m.DefaultPlayerCar(CarTemplate("Player"));
  m.OpponentCars({CarTemplate("Opponent")});
  m.StartSlots(circuit.startSlots);
  m.Path(circuit.waypoints);
  m.BeginOnStart(false);
  m.BeginRace();
  AiDriver& player = m.PlayerRacer()->car->GetGameObject().AddComponent<AiDriver>();
  player.Path(circuit.waypoints);
  player.SpeedFactor(GetParam().playerPace);
  ASSERT_EQ(m.Racers().size(), static_cast<std::size_t>(shape.startSlots));

  // The countdown, then the straight and the bends that follow it.
  int steps = 0;
  while (m.State() != RaceState::Racing && steps++ < 1000) Step(1, kDt);
  // The player's car passes checkpoints at the waypoints: the first bends lie within the first
  // two fifths of the waypoints.
  const int firstBends = 2 * circuit.waypoints->Count() / 5;
  for (int i = 0; i < 3000 && m.PlayerRacer()->checkpointsPassed < firstBends; ++i) Step(1, kDt);
  EXPECT_GE(m.PlayerRacer()->checkpointsPassed, firstBends);
  EXPECT_EQ(CarContacts::count, 0) << GetParam().circuit;
  // The back of the grid gains ground from the first step on, so nobody is put back as stuck.
  for (const Racer& r : m.Racers()) EXPECT_EQ(r.putBacks, 0) << r.name;

  bool finished = false;
  for (int i = 0; i < 9000 && !finished; ++i) {
    Step(1, kDt);
    finished = true;
    for (const Racer& r : m.Racers()) finished = finished && (r.isPlayer || r.finished);
  }
  EXPECT_TRUE(finished) << "every opponent finishes the lap";
}

// Green Hills' and Night Oval's corners: a long first straight into a wide bend, a short one
// into tight bends one after another.
INSTANTIATE_TEST_SUITE_P(Circuits, RaceStartTest,
                         testing::Values(StartCase{"hills",
                                                   {{0, 155, 45, 0},
                                                    {-80, 165, 40, 0},
                                                    {-120, 40, 40, 0},
                                                    {-50, -50, 35, 0},
                                                    {0, -55, 30, 0}},
                                                   0.7f},
                                         StartCase{"tight",
                                                   {{0, 170, 22, 0},
                                                    {110, 170, 20, 0},
                                                    {110, 90, 18, 0},
                                                    {200, 90, 20, 0},
                                                    {200, -60, 22, 0},
                                                    {90, -60, 18, 0},
                                                    {90, -20, 16, 0},
                                                    {0, -20, 18, 0}},
                                                   0.7f},
                                         StartCase{"tight at level pace",
                                                   {{0, 170, 22, 0},
                                                    {110, 170, 20, 0},
                                                    {110, 90, 18, 0},
                                                    {200, 90, 20, 0},
                                                    {200, -60, 22, 0},
                                                    {90, -60, 18, 0},
                                                    {90, -20, 16, 0},
                                                    {0, -20, 18, 0}},
                                                   1.0f}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                           std::string name = info.param.circuit;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
