/*
 * Checks the track built from a circuit line inside a running engine: its waypoints, start grid,
 * solid road and drawn pieces, and then a whole race driven by computers. The fixture builds the
 * line, makes the track from it and runs one step before a test looks at anything. Expected values
 * are worked out from that same line and shape, so the tests follow changes to the shape's
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"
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

// A circuit with a hairpin, a chicane and a hill 4 m high on its far side, as steep as a level's
// track may be (6 %).
const std::vector<CircuitCorner> kCorners = {
    {0, 200, 30, 0}, {150, 200, 18, 2}, {150, 164, 18, 3}, {60, 150, 25, 4},
    {90, 80, 20, 4}, {60, 20, 20, 2},   {130, -40, 30, 0}, {0, -60, 30, 0}};

// The circuit alone in a fresh engine; frames run with the fixed delta, one physics step each.
class CircuitTrackTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDt = 0.02f;

  // The line must exist before the track is built from it. Stored preferences are cleared here and
  // again in the destructor, so values left by one test cannot change the race in another.
  CircuitTrackTest() : line(kCorners) {
    Prefs::DeleteAll();
    circuit = BuildCircuitTrack(line, shape);
    Step(1, kDt);
  }
  ~CircuitTrackTest() override { Prefs::DeleteAll(); }

  static PrefabRef CarTemplate(std::string name) {
    auto prefab = std::make_shared<Prefab>();
    prefab->name = std::move(name);
    prefab->build = [](GameObject& root) { packages::vehicle::BuildCarPhysics(root); };
    return prefab;
  }
  // Steps one frame at a time until done() holds or the time is up; 120 s is 6000 steps. The count
  // is rounded because truncating an inexact quotient could drop a step. done() is asked before
  // each step and once more at the end, so it must bear repeated calls.
  template <class F>
  bool RunUntil(float seconds, F&& done) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n && !done(); ++i)
      Step(1, kDt);
    return done();
  }

  CircuitLine line;
  CircuitTrackShape shape;
  CircuitTrack circuit;
};

TEST_F(CircuitTrackTest, WaypointsFollowTheLineFromTheStartLineCloserInTightBends) {
  const packages::vehicle::WaypointContainer& path = *circuit.waypoints;
  const std::vector<float> along = WaypointDistances(line, shape.waypointSpacing);
  ASSERT_EQ(path.Count(), static_cast<int>(along.size()));
  ASSERT_GT(path.Count(), 50);
  EXPECT_EQ(along[0], 0) << "waypoint 0 is the start line";
  EXPECT_NEAR(circuit.lapLength, line.Length(), 1e-3f);
  for (int i = 0; i < path.Count(); ++i) {
    const float s = along[static_cast<std::size_t>(i)];
    // After the last waypoint comes the start line, one lap on. Measuring to the full length also
    // proves that the last waypoint does not repeat waypoint 0.
    const float next =
        i + 1 < path.Count() ? along[static_cast<std::size_t>(i) + 1] : line.Length();
    EXPECT_GT(next, s) << i;
    EXPECT_EQ(path.Point(i), line.At(s)) << i << " lies on the line, at its height";
    // Along the line to the next one: the spacing on straights, a quarter radius in bends.
    const float k = std::fabs(line.Curvature((s + next) / 2));
    // 1 / k is the bend's radius. Radius 18 allows gaps of 4.5 and radius 20 allows 5; below
    // radius 12 the floor of 3 takes over, and the configured spacing caps them all.
    const float most =
        k > 0 ? std::min(shape.waypointSpacing, std::max(3.0f, 1 / k / 4)) : shape.waypointSpacing;
    EXPECT_LE(next - s, most + 1e-3f) << i;
  }
}

TEST_F(CircuitTrackTest, TheGridStandsBehindTheStartLineInTwoStaggeredColumns) {
  ASSERT_EQ(circuit.startSlots.size(), static_cast<std::size_t>(shape.startSlots));
  for (std::size_t i = 0; i < circuit.startSlots.size(); ++i) {
    const StartSlot& slot = circuit.startSlots[i];
    // Negative distances run back across the seam: slot 0 stands 6 behind the line and each later
    // one gridSpacing further. Even slots go to the left of the line and odd ones to the right.
    const float s = -6.0f - shape.gridSpacing * static_cast<float>(i);
    const Vec3 expected = line.At(s) + line.Right(s) * (i % 2 ? 2.8f : -2.8f) + Vec3(0, 0.1f, 0);
    EXPECT_LT(glm::length(slot.position - expected), 1e-3f) << i;
    EXPECT_LT(glm::length(slot.rotation * Vec3(0, 0, 1) - line.Heading(s)), 1e-4f) << i;
  }
}

TEST_F(CircuitTrackTest, TheRoadIsSolidAtItsHeightOutToTheBarriers) {
  float steepest = 0;
  for (float s = 0; s < line.Length(); s += 1)
    steepest = std::max(steepest, std::fabs(line.Slope(s)));
  // The height tolerance at the end only holds for gentle slopes, so a steeper set of corners
  // stops the test here.
  ASSERT_LE(steepest, 0.06f);
  const float reach = shape.look.InnerOffset() - 0.3f;
  float worst = 0;
  for (float s = 0; s < line.Length(); s += 3.7f)
    for (float across : {-reach, -3.0f, 0.0f, 3.0f, reach}) {
      const Vec3 on = line.At(s) + line.Right(s) * across;
      RaycastHit hit;
      // The ray starts 5 above the expected surface and reaches 5 below it. Hitting something is
      // not enough, so the worst height error is kept too; the hit is read only after the
      // assertion has passed.
      ASSERT_TRUE(Physics::Raycast(on + Vec3(0, 5, 0), Vec3(0, -1, 0), 10, &hit)) << s;
      worst = std::max(worst, std::fabs(hit.point.y - on.y));
    }
  // Each piece's top runs straight between two points of the line: over a crest, a dip or
  // the outer edge of a climbing bend it stands off the line by a few centimetres.
  EXPECT_LT(worst, 0.05f);
}

TEST_F(CircuitTrackTest, TheRoadIsDrawnInPiecesOfAsphaltAndPaint) {
  const GameObject* road = circuit.root->FindChild("Road");
  ASSERT_NE(road, nullptr);
  int surfaces = 0, markings = 0;
  for (const Transform* child : road->GetTransform().Children()) {
    const GameObject& piece = child->GetGameObject();
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Children are told apart by name, and one that is neither surface nor marking fails below.
    // Mesh vertices are compared with the path as they stand, with no transform applied, so pieces
    // must be built in the path's own space.
    if (piece.Name() == "RoadSurface") {
      ++surfaces;
      EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), shape.look.asphaltTexture);
      // The asphalt stays between the edge lines (the path through the waypoints cuts a
      // bend's arc by up to a few centimetres).
      for (const Vertex& v : renderer->Mesh()->Vertices())
        EXPECT_LE(circuit.waypoints->DistanceFromLine(v.position),
                  shape.look.roadWidth / 2 - shape.look.lineWidth + 0.25f);
    } else {
      EXPECT_EQ(piece.Name(), "RoadMarkings");
      ++markings;
    }
  }
  // A last, shorter piece still counts, hence the rounding up; one piece more or less is accepted.
  const int pieces = static_cast<int>(std::ceil(line.Length() / RoadLook::kPieceLength));
  EXPECT_GE(surfaces, pieces - 1);
  EXPECT_LE(surfaces, pieces + 1);
  EXPECT_EQ(markings, surfaces);
}

TEST_F(CircuitTrackTest, AComputerDriverLapsTheHillyCircuitWithinItsBarriers) {
  TrackSideShape side;
  // The barriers take the drawn road's width, so the limit checked at the end belongs to this
  // track.
  side.roadWidth = shape.look.roadWidth;
  BuildTrackSide(*circuit.root, *circuit.waypoints, side);
  GameObject& o = GameObject::Create("RaceManager");
  RaceManager& m = o.AddComponent<RaceManager>();
  RaceSettings s;
  s.laps = 1;
  s.opponents = 1;
  m.ConfiguredSettings(s);
  m.DefaultPlayerCar(CarTemplate("Blue"));
  m.OpponentCars({CarTemplate("Red")});
  m.StartSlots(circuit.startSlots);
  m.Path(circuit.waypoints);
  // The race is started by hand, after the settings, cars, slots and path are in place.
  m.BeginOnStart(false);
  m.BeginRace();
  // The player's car is there only once the race has begun, so its computer driver is added after
  // BeginRace.
  CarController* car = m.PlayerRacer()->car.Get();
  AiDriver& ai = car->GetGameObject().AddComponent<AiDriver>();
  ai.Path(circuit.waypoints);
  float farthest = 0;
  // The car's distance from the path is sampled before each step, as a side effect of asking
  // whether both racers have finished.
  const bool done = RunUntil(120, [&] {
    farthest =
        std::max(farthest, circuit.waypoints->DistanceFromLine(car->GetTransform().Position()));
    return m.Racers()[0].finished && m.Racers()[1].finished;
  });
  ASSERT_TRUE(done);
  // A racer that was put back on the track could still finish, so finishing alone would not show a
  // clean lap.
  for (const Racer& r : m.Racers()) EXPECT_EQ(r.putBacks, 0) << r.name;
  EXPECT_LT(farthest, side.InnerOffset());
}

TEST_F(CircuitTrackTest, CornersThatMakeNoCircuitGetOnlyTheGround) {
  const CircuitLine broken({{0, 0, 20}, {100, 0, 20}});
  // This is a second track beside the fixture's own. Children are looked up under its root, so the
  // fixture's road cannot be mistaken for one here.
  const CircuitTrack track = BuildCircuitTrack(broken, shape);
  EXPECT_EQ(track.waypoints->Count(), 0);
  EXPECT_TRUE(track.startSlots.empty());
  EXPECT_EQ(track.root->FindChild("Road"), nullptr);
  EXPECT_NE(track.root->FindChild("Ground"), nullptr);
}

}  // namespace
