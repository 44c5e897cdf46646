/*
 * Sums up the road for each lane and lists the cars around the player. Look relists the objects
 * only when the list is stale, resets the lanes, then runs SeeTraffic before SeePickups, because
 * coins are counted against the gap found by the traffic pass. Cars and pickups are kept as
 * references between looks, so both passes check again that each still exists and is active.
 */
#include "game/endless/AutopilotView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/endless/Pickup.h"

namespace {

// A car this high is flying after a boosted hit, not driving in a lane.
constexpr float kAirborne = 2.5f;
// Room kept free on either side of the car when it counts a car as being in a lane.
constexpr float kSideRoom = 0.25f;
// A pickup this close to a lane's centre is taken by driving down the lane.
constexpr float kPickupReach = 1.2f;
// Behind the car's tail a car still blocks a move into its lane for this long.
constexpr float kRearRoom = 2;
// Limits how often an empty traffic list is rebuilt; a car that has gone causes a rebuild at once.
constexpr double kRefreshEvery = 0.5;
constexpr std::size_t kListRoom = 512;

}  // namespace

void AutopilotView::Refresh() {
  // Clearing keeps the capacity, so lists of up to kListRoom entries allocate only the first time.
  traffic.reserve(kListRoom);
  pickups.reserve(kListRoom);
  traffic.clear();
  pickups.clear();
  engine::ForEachLoadedObject([this](engine::GameObject& object) {
    // Tests the mask bit of the object's layer. Only objects without a parent count, so the parts
    // of a car are not listed as cars of their own.
    if ((trafficLayerMask >> object.Layer() & 1) && !object.Parent())
      if (const auto* box = object.GetComponent<engine::BoxCollider>())
        traffic.push_back({&object, box->Size() * 0.5f});
    if (Pickup* pickup = object.GetComponent<Pickup>()) pickups.emplace_back(pickup);
    return true;
  });
}

void AutopilotView::Look(const Car& car, const float* laneX, int laneCount) {
  laneCount = std::min(laneCount, kMaxLanes);
  const double now = engine::Time::Now();
  bool stale = traffic.empty() && now >= nextRefresh;
  for (const TrafficCar& seen : traffic) stale = stale || !seen.root;
  if (stale) {
    Refresh();
    nextRefresh = now + kRefreshEvery;
  }
  for (int i = 0; i < laneCount; ++i) {
    AutopilotLane& lane = lanes[static_cast<std::size_t>(i)];
    lane = {};
    // The view distance stands for nothing seen, so the passes below can simply keep the smaller
    // value.
    lane.gap = lane.boltAt = lane.magnetAt = viewDistance;
  }
  SeeTraffic(car, laneX, laneCount);
  SeePickups(car, laneX, laneCount);
}

void AutopilotView::SeeTraffic(const Car& car, const float* laneX, int laneCount) {
  const float nose = car.position.z + car.halfLength;
  const float tail = car.position.z - car.halfLength;
  carCount = 0;
  for (const TrafficCar& seen : traffic) {
    const engine::GameObject* root = seen.root.Get();
    if (!root || !root->ActiveInHierarchy()) continue;
    const engine::Vec3 at = root->GetTransform().Position();
    if (at.y > kAirborne) continue;
    const float rear = at.z - seen.halfSize.z;
    const float front = at.z + seen.halfSize.z;
    // With the player at z 100, a half length of 2.1 and a view of 200, this keeps cars whose rear
    // is at most 302.1 and whose front is at least 95.9.
    if (rear - nose > viewDistance || front < tail - kRearRoom) continue;
    const auto* body = root->GetComponent<engine::Rigidbody>();
    // A car pulling away counts as closing at 0, and one without a body as standing still.
    const float closing = std::max(0.0f, car.speed - (body ? body->Velocity().z : 0.0f));
    // Cars beyond kMaxCars are left off the list but still update the lanes below.
    AutopilotCar* listed =
        carCount < kMaxCars ? &cars[static_cast<std::size_t>(carCount++)] : nullptr;
    if (listed) *listed = {rear - car.position.z, front - car.position.z, closing, 0u};
    for (int i = 0; i < laneCount; ++i) {
      // One car can take several lanes. With half widths of 1 and 0.9 the reach is 2.15 m, so a
      // car midway between lanes 3 m apart takes both.
      if (std::abs(at.x - laneX[i]) >= seen.halfSize.x + car.halfWidth + kSideRoom) continue;
      if (listed) listed->lanes |= 1u << i;
      AutopilotLane& lane = lanes[static_cast<std::size_t>(i)];
      if (rear > nose) {
        if (rear - nose < lane.gap) {
          lane.gap = rear - nose;
          lane.closing = closing;
        }
      } else {
        lane.occupiedAlongside = true;
        // No car ahead can replace this 0 later, since its distance is above 0.
        lane.gap = 0;
        lane.closing = std::max(lane.closing, closing);
      }
    }
  }
}

void AutopilotView::SeePickups(const Car& car, const float* laneX, int laneCount) {
  for (const engine::Ref<Pickup>& ref : pickups) {
    const Pickup* pickup = ref.Get();
    if (!pickup || pickup->consumed || !pickup->GetGameObject().ActiveInHierarchy()) continue;
    const engine::Vec3 at = pickup->GetTransform().Position();
    const float ahead = at.z - car.position.z;
    if (ahead <= 0 || ahead > viewDistance) continue;
    for (int i = 0; i < laneCount; ++i) {
      if (std::abs(at.x - laneX[i]) > kPickupReach) continue;
      AutopilotLane& lane = lanes[static_cast<std::size_t>(i)];
      switch (pickup->pickupType) {
        case PickupType::BOLT:
          lane.boltAt = std::min(lane.boltAt, ahead);
          break;
        case PickupType::MAGNET:
          lane.magnetAt = std::min(lane.magnetAt, ahead);
          break;
        // The gap starts at the nose but ahead at the centre, hence the half length: a gap of 20 m
        // counts coins nearer than 22.1 m.
        case PickupType::COIN:
          // Only the coins before the traffic ahead can be driven through.
          if (ahead < lane.gap + car.halfLength) ++lane.coins;
          break;
      }
    }
  }
}
