/*
 * Corrects the driver's steering only when the predicted place of the car is too far from the
 * line. The prediction gives an overrun past the allowed distance, the overrun and the speed give
 * a blend weight, and a pursuit steering toward the line is capped by grip before it is blended
 * in. Heights are ignored throughout.
 */
#include "packages/vehicle/SteeringAssist.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "packages/vehicle/CarSettings.h"
#include "packages/vehicle/WaypointContainer.h"
#include "packages/vehicle/internal/SpeedUnits.h"

namespace packages::vehicle {
namespace {
// Room kept between the body's side and the road's edge, metres.
constexpr float kEdgeRoom = 1.6f;
// How far past the edge the assist takes over completely, metres.
constexpr float kFullOverRun = 1.5f;

engine::Vec3 Flat(engine::Vec3 v) {
  v.y = 0;
  return v;
}

// With the defaults, 70 km/h gives 0.5. The two early returns leave only speeds strictly between
// the limits, so the divisor is above zero.
float Strength(const CarSettings& settings, float speed) {
  const float kmh = ToKmh(speed);
  if (kmh <= settings.assistFullKmh) return 1;
  if (kmh >= settings.assistNoneKmh) return 0;
  return (settings.assistNoneKmh - kmh) / (settings.assistNoneKmh - settings.assistFullKmh);
}

// Pure pursuit: the steering whose arc passes through the target.
float SteerToward(const engine::Transform& car, const engine::Vec3& target, float wheelbase,
                  float lock) {
  const engine::Vec3 local = car.InverseTransformDirection(Flat(target - car.Position()));
  const float distance = std::max(1.0f, glm::length(Flat(local)));
  const float alpha = std::atan2(local.x, local.z);
  const float angle = std::atan2(2 * wheelbase * std::sin(alpha), distance);
  return std::clamp(angle / std::max(1e-3f, lock), -1.0f, 1.0f);
}
}  // namespace

float AssistedSteer(const CarSettings& settings, const WaypointContainer& line, float roadHalfWidth,
                    const engine::Transform& car, const engine::Vec3& velocity, float lock,
                    float driverSteer) {
  const engine::Vec3 flat = Flat(velocity);
  const float strength = Strength(settings, glm::length(flat));
  if (strength <= 0 || line.Count() < 2 || glm::dot(flat, car.Forward()) <= 0) return driverSteer;
  const engine::Vec3 ahead = car.Position() + flat * std::max(0.0f, settings.assistLookAhead);
  const engine::Vec3 onLine = line.ClosestOnLine(ahead);
  // A half width of 6 with the default 1.8 wide body allows 6 - 0.9 - 1.6 = 3.5 from the line. A
  // predicted place 4.25 away overruns by 0.75, which gives half of the speed-dependent strength.
  const float allowed = roadHalfWidth - settings.chassisSize.x / 2 - kEdgeRoom;
  const float overRun = glm::length(Flat(ahead - onLine)) - std::max(0.0f, allowed);
  if (overRun <= 0) return driverSteer;
  const float weight = std::min(1.0f, overRun / kFullOverRun) * strength;
  const float wheelbase = 2 * settings.halfWheelbase;
  const float speed = glm::length(flat);
  const float gripLock =
      std::atan(wheelbase * settings.assistLateralGrip / std::max(1e-3f, speed * speed));
  // The grip limit is an angle, so it is turned into a share of the lock before it caps the
  // steering. It limits only the assist's target, not what the driver asks for.
  const float most = std::min(1.0f, gripLock / std::max(1e-3f, lock));
  const float toward = std::clamp(SteerToward(car, onLine, wheelbase, lock), -most, most);
  return driverSteer + (toward - driverSteer) * weight;
}

}  // namespace packages::vehicle
