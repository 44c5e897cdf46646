/*
 * Treats the waypoints as a closed loop and answers where a position lies relative to it. Point
 * wraps its index, so segments need no special case at the ends, and distances are measured across
 * the ground. ClosestOnLine uses cached circles around the segments to skip those that cannot
 * matter.
 */
#include "packages/vehicle/WaypointContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace packages::vehicle {
namespace {
const engine::Vec3 kOrigin{0};

engine::Vec3 Flat(engine::Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

// The remainder of a negative index is negative in C++, so it is shifted up: with 4 points, -1
// becomes 3 and 4 becomes 0.
int WaypointContainer::Wrap(int index) const {
  const int n = Count();
  if (n == 0) return 0;
  const int r = index % n;
  return r < 0 ? r + n : r;
}

const engine::Vec3& WaypointContainer::Point(int index) const {
  return points.empty() ? kOrigin : points[static_cast<std::size_t>(Wrap(index))];
}

int WaypointContainer::Nearest(const engine::Vec3& position) const {
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < Count(); ++i) {
    const float d = glm::length(Flat(points[static_cast<std::size_t>(i)] - position));
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// A position has passed once it crosses the line through the waypoint at right angles to the
// incoming segment, however far to the side it is. Exactly on that line counts as passed.
bool WaypointContainer::Passed(int index, const engine::Vec3& position) const {
  if (Count() < 2) return false;
  const engine::Vec3 to = Point(index);
  const engine::Vec3 along = Flat(to - Point(index - 1));
  return glm::dot(Flat(position - to), along) >= 0;
}

float WaypointContainer::SegmentProgress(int index, const engine::Vec3& position) const {
  if (Count() < 2) return 0;
  const engine::Vec3 from = Point(index - 1);
  const engine::Vec3 along = Flat(Point(index) - from);
  const float length2 = glm::dot(along, along);
  // Two waypoints at the same ground position give no direction to measure along, so the segment
  // counts as completed.
  if (length2 <= 0) return 1;
  return std::clamp(glm::dot(Flat(position - from), along) / length2, 0.0f, 1.0f);
}

// The circles are rebuilt only while boundsStale is set, so any change to the points has to set
// it. Circle i covers the segment from point i to point i + 1, the last one closing the loop.
const std::vector<WaypointContainer::SegmentBound>& WaypointContainer::Bounds() const {
  if (!boundsStale) return bounds;
  boundsStale = false;
  bounds.resize(points.size());
  for (int i = 0; i < Count(); ++i) {
    const engine::Vec3 middle = (Point(i) + Point(i + 1)) * 0.5f;
    const float half = glm::length(Flat(Point(i + 1) - Point(i))) * 0.5f;
    bounds[static_cast<std::size_t>(i)] = {middle.x, middle.z, half};
  }
  return bounds;
}

engine::Vec3 WaypointContainer::ClosestOnLine(const engine::Vec3& position) const {
  if (points.empty()) return kOrigin;
  // The nearest waypoint lies on the line, so the nearest point is no farther; a segment whose
  // circle lies beyond that cannot hold it (the margin covers rounding). The segments left are
  // measured in order exactly as a search of them all would, so the answer is the same.
  float nearestWaypoint2 = std::numeric_limits<float>::infinity();
  for (const engine::Vec3& p : points) {
    const float dx = p.x - position.x, dz = p.z - position.z;
    nearestWaypoint2 = std::min(nearestWaypoint2, dx * dx + dz * dz);
  }
  const float reach = std::sqrt(nearestWaypoint2) * 1.001f + 1e-3f;
  const std::vector<SegmentBound>& circles = Bounds();
  // Starting from the first waypoint gives a valid answer even if no segment turns out nearer.
  engine::Vec3 best = points.front();
  float bestDistance = glm::length(Flat(best - position));
  for (int i = 0; i < Count(); ++i) {
    const SegmentBound& circle = circles[static_cast<std::size_t>(i)];
    const float dx = circle.x - position.x, dz = circle.z - position.z;
    const float within = reach + circle.radius * 1.001f;
    if (dx * dx + dz * dz > within * within) continue;
    const engine::Vec3& from = Point(i);
    const engine::Vec3 along = Point(i + 1) - from;
    const float length2 = glm::dot(Flat(along), Flat(along));
    const float t =
        length2 > 0 ? std::clamp(glm::dot(Flat(position - from), Flat(along)) / length2, 0.0f, 1.0f)
                    : 0.0f;
    // The share t is found across the ground but applied to the full segment, so the result
    // carries the line's height at that place.
    const engine::Vec3 on = from + along * t;
    const float d = glm::length(Flat(on - position));
    // The strict comparison keeps the earlier segment on a tie.
    if (d < bestDistance) {
      best = on;
      bestDistance = d;
    }
  }
  return best;
}

float WaypointContainer::DistanceFromLine(const engine::Vec3& position) const {
  return glm::length(Flat(ClosestOnLine(position) - position));
}

}  // namespace packages::vehicle
