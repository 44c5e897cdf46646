#pragma once
// An AI waypoint container: the ordered points of a closed path that computer-driven cars
// follow and races count their laps along. Points are world positions; index i is followed by
// i + 1 and the last by the first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace packages::vehicle {

class WaypointContainer : public engine::Component {
 public:
  void Add(const engine::Vec3& point) {
    points.push_back(point);
    boundsStale = true;
  }
  void Clear() {
    points.clear();
    boundsStale = true;
  }
  int Count() const { return static_cast<int>(points.size()); }
  const std::vector<engine::Vec3>& Points() const { return points; }
  // Wraps around in both directions; the origin when the container is empty.
  const engine::Vec3& Point(int index) const;
  int Next(int index) const { return Wrap(index + 1); }
  int Previous(int index) const { return Wrap(index - 1); }
  int Wrap(int index) const;
  // The waypoint nearest to the position (0 when empty).
  int Nearest(const engine::Vec3& position) const;
  // Whether the position lies beyond waypoint i, seen along the segment that leads to it.
  bool Passed(int index, const engine::Vec3& position) const;
  // How far along the segment from waypoint i-1 to waypoint i the position is, 0..1.
  float SegmentProgress(int index, const engine::Vec3& position) const;
  // The point of the closed line through the waypoints nearest to the position, measured
  // across the ground (x and z); its height is the line's there. The origin when empty.
  engine::Vec3 ClosestOnLine(const engine::Vec3& position) const;
  // How far the position lies from that line across the ground.
  float DistanceFromLine(const engine::Vec3& position) const;

 private:
  // A circle across the ground around each segment (its middle and half its length), so the
  // search for the nearest point passes over the segments that cannot hold it.
  struct SegmentBound {
    float x, z, radius;
  };
  const std::vector<SegmentBound>& Bounds() const;

  std::vector<engine::Vec3> points;
  mutable std::vector<SegmentBound> bounds;
  mutable bool boundsStale = true;
};

}  // namespace packages::vehicle
