#pragma once
// A small closed oval for the level races' tests and as a first race track: two straights joined
// by half circles, built from flat road boxes (top at y = 0) on a wide grass box just below.
// Cars drive it counter-clockwise seen from above: up the straight at x = +radius toward +z,
// then left. Waypoint 0 is the start line at (radius, 0, 0); the start grid of two columns lies
// behind it, slot 0 nearest the line.
#include <vector>

#include "engine/core/GameObject.h"
#include "packages/racing/RaceManager.h"

namespace packages::vehicle {
class WaypointContainer;
}

namespace packages::racing {

struct TestTrackShape {
  float straightLength = 120;
  // Of the driving line, the road's centre.
  float radius = 45;
  float roadWidth = 14;
  // Spacing of waypoints along the line.
  float waypointSpacing = 10;
  int arcSegments = 16;
  int startSlots = 6;
};

struct TestTrack {
  engine::GameObject* root = nullptr;
  packages::vehicle::WaypointContainer* waypoints = nullptr;
  std::vector<StartSlot> startSlots;
  // Length of one lap along the driving line, metres.
  float lapLength = 0;
};

TestTrack BuildTestTrack(const TestTrackShape& shape = {});

}  // namespace packages::racing
