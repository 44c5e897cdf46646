/*
 * Shapes all-or-nothing key input in two independent steps: one moves the steering gradually over
 * time, the other limits how far a full key turns the wheels at a given speed.
 */
#include "packages/vehicle/KeySteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "packages/vehicle/CarSettings.h"

namespace packages::vehicle {

float SmoothKeySteer(float current, float target, const CarSettings& settings, float dt) {
  // Easing off, or crossing over to the other side, goes at the quicker letting-go pace.
  const bool lettingGo = std::abs(target) < std::abs(current) || current * target < 0;
  // The time is for the full way from 0 to 1: with a rise of 0.4 s and dt of 0.02 s, each step
  // adds 0.05.
  const float seconds = lettingGo ? settings.keySteerRelease : settings.keySteerRise;
  if (seconds <= 0) return target;
  const float step = dt / seconds;
  return std::clamp(current + std::clamp(target - current, -step, step), -1.0f, 1.0f);
}

float KeySteerLock(const CarSettings& settings, float speed, float lock) {
  speed = std::abs(speed);
  float radius = 0;
  if (settings.keyYawRate > 0) radius = speed / glm::radians(settings.keyYawRate);
  if (settings.keyLateralGrip > 0)
    radius = std::max(radius, speed * speed / settings.keyLateralGrip);
  // At standstill the radius is 0, which must not reach the division below.
  if (radius <= 0) return lock;
  const float wheelbase = 2 * settings.halfWheelbase;
  return std::min(lock, std::atan(wheelbase / radius));
}

}  // namespace packages::vehicle
