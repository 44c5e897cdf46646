#pragma once
// What the autopilot sees of the road, lane by lane: the traffic on screen (shown cars within the
// view distance ahead, none blown into the air) and the pickups lying ahead. Nothing comes from
// past the view or from where the pool will place its next car. The cars and pickups are listed
// from the loaded objects now and then, so a frame that only reads the view asks nothing of the
// heap.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Pickup;

struct AutopilotLane {
  // Metres from the car's nose to the tail of the nearest traffic ahead in the lane (the view
  // distance when the lane is clear), and how fast that gap shrinks, in m/s (never below 0).
  float gap = 0;
  float closing = 0;
  // A traffic car overlaps the car's length in this lane: the car cannot move into it now.
  bool occupiedAlongside = false;
  // Metres to the nearest bolt and magnet ahead in the lane (the view distance when none), and
  // the coins ahead within the view.
  float boltAt = 0;
  float magnetAt = 0;
  int coins = 0;
};

// A traffic car on screen, along the road relative to the player's car: the span of its body
// from the car's centre (metres, ahead positive), how fast it comes closer (m/s) and the lanes
// whose room for the car it takes (bit i for lane i).
struct AutopilotCar {
  float rear = 0;
  float front = 0;
  float closing = 0;
  unsigned lanes = 0;
};

class AutopilotView {
 public:
  static constexpr int kMaxLanes = 16;
  static constexpr int kMaxCars = 64;

  // Lane centres' x from the leftmost, the car's centre and forward speed, and the car's
  // half width and half length. Fills one entry per lane (at most kMaxLanes).
  struct Car {
    engine::Vec3 position{0};
    float speed = 0;
    float halfWidth = 0.9f;
    float halfLength = 2.1f;
  };

  // How far ahead the driver sees, in metres.
  float viewDistance = 200;
  // Layers the traffic cars' bodies are on.
  int trafficLayerMask = 1 << 8;

  // Looks at the road now. laneX holds laneCount entries.
  void Look(const Car& car, const float* laneX, int laneCount);
  const AutopilotLane& Lane(int index) const { return lanes[static_cast<std::size_t>(index)]; }
  // The traffic cars seen by the last look.
  const AutopilotCar* Cars() const { return cars.data(); }
  int CarCount() const { return carCount; }

 private:
  // Lists the traffic cars and pickups of the loaded scenes, hidden ones included.
  void Refresh();
  void SeeTraffic(const Car& car, const float* laneX, int laneCount);
  void SeePickups(const Car& car, const float* laneX, int laneCount);

  struct TrafficCar {
    engine::Ref<engine::GameObject> root;
    engine::Vec3 halfSize{0};
  };
  std::vector<TrafficCar> traffic;
  std::vector<engine::Ref<Pickup>> pickups;
  std::array<AutopilotLane, kMaxLanes> lanes{};
  std::array<AutopilotCar, kMaxCars> cars{};
  int carCount = 0;
  // Game time at which an empty traffic list is made again (the traffic is created a moment
  // after the start).
  double nextRefresh = 0;
};
