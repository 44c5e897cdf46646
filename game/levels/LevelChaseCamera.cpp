#include "game/levels/LevelChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

// The cars in the race change only at its start and when one is put back, so the look-up of
// the tagged objects is repeated twice a second rather than every frame.
constexpr float kLookupInterval = 0.5f;
constexpr float kLiftStep = 0.5f;
// The followed car's middle, above its origin: the part of it that must stay in sight.
constexpr float kSeenHeight = 0.7f;

// Whether the segment from a to b (in the box's space) meets the box from low to high.
bool SegmentMeetsBox(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& low,
                     const engine::Vec3& high) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float d = b[axis] - a[axis];
    if (std::fabs(d) < 1e-6f) {
      if (a[axis] < low[axis] || a[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - a[axis]) / d, t1 = (high[axis] - a[axis]) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

bool LevelChaseCamera::SightBlocked(const engine::Vec3& eye, const engine::Vec3& seen) const {
  const engine::Vec3 half(occluderSize.x / 2, 0, occluderSize.z / 2);
  const engine::Vec3 low = -half, high = half + engine::Vec3(0, occluderSize.y, 0);
  for (const engine::Ref<engine::GameObject>& ref : occluders) {
    const engine::GameObject* car = ref.Get();
    if (!car || car == target.Get() || !car->ActiveInHierarchy()) continue;
    const engine::Transform& t = car->GetTransform();
    if (SegmentMeetsBox(t.InverseTransformPoint(eye), t.InverseTransformPoint(seen), low, high))
      return true;
  }
  return false;
}

float LevelChaseCamera::NeededLift(const engine::Vec3& eye, const engine::Vec3& seen) const {
  for (float rise = 0; rise < maxLift; rise += kLiftStep)
    if (!SightBlocked(eye + engine::Vec3(0, rise, 0), seen)) return rise;
  return maxLift;
}

void LevelChaseCamera::LateUpdate() {
  if (!target) target = engine::GameObject::FindWithTag("Player");
  engine::GameObject* car = target.Get();
  if (!car) return;
  const float dt = engine::Time::UnscaledDeltaTime();
  lookupAge -= dt;
  if (lookupAge <= 0) {
    lookupAge = kLookupInterval;
    // Into the kept list, so a lookup asks nothing of the heap once it has room for the field.
    occluders.clear();
    engine::ForEachLoadedObject([this](engine::GameObject& o) {
      if (o.ActiveInHierarchy() && o.CompareTag(occluderTag)) occluders.emplace_back(&o);
      return true;
    });
  }
  engine::Vec3 heading = car->GetTransform().Forward();
  heading.y = 0;
  heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : engine::Vec3(0, 0, 1);
  const engine::Vec3 carPosition = car->GetTransform().Position();
  const engine::Vec3 behind = carPosition - heading * distance + engine::Vec3(0, height, 0);
  const engine::Vec3 seen = carPosition + engine::Vec3(0, kSeenHeight, 0);
  engine::Transform& self = GetTransform();
  // Seen from where the camera is along the ground (it lags in bends) at its own height.
  const engine::Vec3 eye =
      placed ? engine::Vec3(self.Position().x, behind.y, self.Position().z) : behind;
  const float needed = occluders.empty() ? 0.0f : NeededLift(eye, seen);
  // Unscaled so the crash shot's slow motion does not leave the camera behind.
  const float rate = needed > lift ? liftRate : sinkRate;
  lift = placed ? lift + (needed - lift) * (1 - std::exp(-rate * dt)) : needed;
  const engine::Vec3 wanted = behind + engine::Vec3(0, lift, 0);
  const float t = placed ? 1 - std::exp(-follow * dt) : 1.0f;
  placed = true;
  const engine::Vec3 position = glm::mix(self.Position(), wanted, t);
  const engine::Vec3 look = carPosition + heading * 6.0f + engine::Vec3(0, 0.8f, 0) - position;
  self.SetPositionAndRotation(position, engine::LookRotation(look));
}
