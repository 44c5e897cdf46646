#pragma once
// A race track along a CircuitLine: the road and its verges as static boxes that follow the
// line's bends and slopes (the top of each at the road's height), wide grass ground a little
// below the road, the waypoint path that computer drivers follow and races count laps along,
// and the start grid; the road is drawn by CircuitRoadLook. Waypoint 0 is the start line; the
// waypoints stand closer together in tight bends, so that a path drawn through them (the
// barriers, the driver's look-ahead) keeps the bend's shape. The start grid of two staggered
// columns lies behind the start line, slot 0 nearest it, on the left, each slot a gridSpacing
// behind the one before on the other side, so no car starts beside another.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/CircuitRoadLook.h"
#include "packages/racing/RaceManager.h"

namespace packages::vehicle {
class WaypointContainer;
}

namespace packages::racing {

struct CircuitTrackShape {
  // The road's look, and its width and verges, which the solid road covers up to `shoulder`
  // beyond the verge's outer edge (under the barriers standing there).
  RoadLook look;
  float shoulder = 1.6f;
  // Spacing of the waypoints on straights; a bend of radius r gets them r / 4 apart (at least
  // 3 m), whichever is closer.
  float waypointSpacing = 10;
  int startSlots = 8;
  // Along the line from one start slot to the next; twice this between cars of a column.
  float gridSpacing = 5;
  // Ground beyond the track's outline on every side, metres.
  float groundMargin = 700;
};

struct CircuitTrack {
  engine::GameObject* root = nullptr;
  packages::vehicle::WaypointContainer* waypoints = nullptr;
  std::vector<StartSlot> startSlots;
  // Length of one lap along the line, metres.
  float lapLength = 0;
};

// Builds "CircuitTrack" at the world origin. A line with a problem gets only the ground.
CircuitTrack BuildCircuitTrack(const CircuitLine& line, const CircuitTrackShape& shape = {});

// Distances along the line of the waypoints BuildCircuitTrack places, first the start line's 0.
std::vector<float> WaypointDistances(const CircuitLine& line, float spacing);

}  // namespace packages::racing
