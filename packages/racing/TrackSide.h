#pragma once
// Barriers along both sides of a closed racing line, so that a car that runs wide meets a wall
// instead of leaving the track. They stand a verge's width beyond the road's edges and follow
// the line through its waypoints, mitred at every corner. The look is one mesh for the whole
// track (one draw), in blocks of alternating colours; the walls are static box colliders, one
// per straight run or bend leg on each side, tagged so that contacts can tell a road side.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace packages::vehicle {
class WaypointContainer;
}

namespace packages::racing {

struct TrackSideShape {
  float roadWidth = 14;
  // Ground between the road's edge and the barrier's inner face.
  float verge = 3;
  float height = 1.5f;
  float thickness = 0.6f;
  // The walls stop cars up to this height, above their look, so that a car tumbling along a
  // wall is not thrown over it.
  float solidHeight = 2.5f;
  // Low, so a car that touches a wall slides along it.
  float friction = 0;
  std::string tag = "RoadSide";
  engine::Color colorA{0.85f, 0.12f, 0.1f, 1};
  engine::Color colorB{0.95f, 0.95f, 0.95f, 1};

  // From the line to the barrier's inner face.
  float InnerOffset() const { return roadWidth / 2 + verge; }
};

// Builds "Barriers" under parent, in the world frame the line's points are given in. A line
// of fewer than three points gets none.
engine::GameObject& BuildTrackSide(engine::GameObject& parent,
                                   const vehicle::WaypointContainer& line,
                                   const TrackSideShape& shape = {});

}  // namespace packages::racing
