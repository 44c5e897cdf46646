#pragma once
// The steering assist of a key-steered race car. It judges where the car will be
// assistLookAhead seconds ahead; when that place lies off the road (the car's body past the
// road's edge, seen across the ground from the racing line), it blends the driver's steering
// toward the steering that heads for the line there (no sharper than assistLateralGrip
// allows at the car's speed), the more the farther off, so a bend
// taken too wide or too tight at low speed stays on the road. It fades out with speed
// (assistFullKmh to assistNoneKmh) and leaves a car rolling backwards alone.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace packages::vehicle {

struct CarSettings;
class WaypointContainer;

// The steering to drive with, -1..1, given the driver's; lock is the car's own lock (radians)
// that a steering of 1 turns the wheels to.
float AssistedSteer(const CarSettings& settings, const WaypointContainer& line, float roadHalfWidth,
                    const engine::Transform& car, const engine::Vec3& velocity, float lock,
                    float driverSteer);

}  // namespace packages::vehicle
