/*
 * Condenses the racers' state into a short text, so two runs can be compared by one string. Race
 * counters go in exactly, while car positions and rotations are first rounded to a grid. The order
 * of racers and of the fields matters, and hashes compare only when made with the same grid.
 */
#include "packages/racing/internal/RaceStateHash.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "packages/vehicle/CarController.h"

namespace packages::racing {

namespace {

class Fnv1a {
 public:
  void Add(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    // Taking bytes by shifting, lowest first, keeps the result independent of the machine's byte
    // order.
    for (int i = 0; i < 8; ++i, bits >>= 8) {
      state ^= bits & 0xffu;
      state *= 0x100000001b3ull;
    }
  }
  std::uint64_t Value() const { return state; }

 private:
  std::uint64_t state = 0xcbf29ce484222325ull;
};

// The grid must not be zero. With a grid of 0.5, 1.3 becomes 2.6 and rounds to 3.
std::int64_t Snap(float value, float grid) {
  return static_cast<std::int64_t>(std::llround(static_cast<double>(value) / grid));
}

}  // namespace

std::string RaceStateHash(const std::vector<Racer>& racers, float grid) {
  Fnv1a hash;
  hash.Add(static_cast<std::int64_t>(racers.size()));
  for (const Racer& r : racers) {
    hash.Add(r.checkpointsPassed);
    hash.Add(r.nextCheckpoint);
    hash.Add(r.lapsCompleted);
    hash.Add(r.finished ? r.finishPlace : -1);
    const vehicle::CarController* car = r.car.Get();
    hash.Add(car ? 1 : 0);
    if (!car) continue;
    const engine::Transform& t = car->GetTransform();
    const engine::Vec3 p = t.Position();
    engine::Quat q = t.Rotation();
    // q and -q are the same rotation.
    if (q.w < 0) q = -q;
    for (float v : {p.x, p.y, p.z}) hash.Add(Snap(v, grid));
    for (float v : {q.w, q.x, q.y, q.z}) hash.Add(Snap(v, grid));
  }
  // Sixteen hex digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
  return text;
}

}  // namespace packages::racing
