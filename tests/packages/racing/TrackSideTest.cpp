/*
 * Checks the walls and the mesh that BuildTrackSide puts along a waypoint line. The fixture calls
 * it before each test on the track that RaceTest supplies, with a road width of 14, and keeps the
 * object it returns. One test inspects the finished walls, one drives a car at full throttle into
 * them, and one passes a two-point line of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RaceFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "packages/racing/TrackSide.h"

using namespace racing_testing;

namespace {

class TrackSideTest : public RaceTest {
 protected:
  TrackSideTest() {
    shape.roadWidth = 14;
    barriers = &BuildTrackSide(*track.root, *track.waypoints, shape);
  }
  std::vector<BoxCollider*> Walls() const {
    std::vector<BoxCollider*> walls;
    for (const Transform* child : barriers->GetTransform().Children())
      if (auto* box = child->GetGameObject().GetComponent<BoxCollider>()) walls.push_back(box);
    return walls;
  }

  TrackSideShape shape;
  GameObject* barriers;
};

TEST_F(TrackSideTest, WallsRunAlongBothSidesAVergeBeyondTheRoadAndOneMeshDrawsThem) {
  const std::vector<BoxCollider*> walls = Walls();
  // Per side, one wall starts at every waypoint where the line bends: a whole straight is one.
  const auto& line = *track.waypoints;
  // A bend is a waypoint where the unit directions in and out have a dot product below 0.9999, a
  // turn of about 0.8 degrees or more. The loop asks for Point(-1) and Point(Count()), so it
  // relies on the line wrapping round at both ends.
  int bends = 0;
  for (int i = 0; i < line.Count(); ++i) {
    const Vec3 in = line.Point(i) - line.Point(i - 1), out = line.Point(i + 1) - line.Point(i);
    bends += glm::dot(glm::normalize(in), glm::normalize(out)) < 0.9999f;
  }
  EXPECT_EQ(static_cast<int>(walls.size()), 2 * bends);
  // InnerOffset is measured to the face of the wall nearest the road, so the wall's middle lies
  // half a thickness further out.
  const float middle = shape.InnerOffset() + shape.thickness / 2;
  int inside = 0, outside = 0;
  for (const BoxCollider* wall : walls) {
    EXPECT_TRUE(wall->GetGameObject().CompareTag("RoadSide"));
    EXPECT_FALSE(wall->IsTrigger());
    const Vec3 centre = wall->GetTransform().Position();
    EXPECT_NEAR(line.DistanceFromLine(centre), middle, 0.35f);
    EXPECT_GE(wall->Size().y, shape.height);
    // Inside the oval the walls are nearer its middle than the line is.
    const Vec3 onLine = line.ClosestOnLine(centre);
    (glm::length(Vec3(centre.x, 0, centre.z)) < glm::length(onLine) ? inside : outside) += 1;
  }
  EXPECT_EQ(inside, outside);
  EXPECT_NE(barriers->GetComponent<MeshRenderer>(), nullptr);
  int renderers = 0;
  for (const Transform* child : barriers->GetTransform().Children())
    renderers += child->GetGameObject().GetComponent<MeshRenderer>() != nullptr;
  EXPECT_EQ(renderers, 0) << "the walls are drawn as one mesh";
}

TEST_F(TrackSideTest, ACarDrivenStraightIntoABendIsHeldNearTheRoad) {
  RaceManager& m = Manager(1, 0);
  m.Recovery({.enabled = false});
  m.CountdownTiming(0, 0);
  m.BeginRace();
  CarController& car = *m.PlayerRacer()->car;
  car.InputSource(packages::vehicle::CarInputSource::External);
  car.SetInput({1, 0, 0});
  float farthest = 0, lowest = 0;
  // The position is read after each of the 750 steps, so a brief push through the wall or the
  // ground is caught even if the car comes back.
  for (int i = 0; i < 15 * 50; ++i) {
    Steps(1);
    const Vec3 at = car.GetTransform().Position();
    farthest = std::max(farthest, track.waypoints->DistanceFromLine(at));
    lowest = std::min(lowest, at.y);
  }
  // The upper limit below would also hold for a car that never left the road, so this first shows
  // that it came within 2 units of the wall's inner face.
  EXPECT_GT(farthest, shape.InnerOffset() - 2) << "never reached the wall";
  EXPECT_LT(farthest, shape.InnerOffset() + shape.thickness + 1.5f);
  EXPECT_GT(lowest, -1.0f);
}

TEST_F(TrackSideTest, ALineTooShortForATrackGetsNoWalls) {
  auto& line = GameObject::Create("Line").AddComponent<packages::vehicle::WaypointContainer>();
  line.Add(Vec3(0));
  line.Add(Vec3(0, 0, 10));
  GameObject& none = BuildTrackSide(GameObject::Create("Track"), line);
  EXPECT_TRUE(none.GetTransform().Children().empty());
  EXPECT_EQ(none.GetComponent<MeshRenderer>(), nullptr);
}

}  // namespace
