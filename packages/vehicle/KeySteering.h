#pragma once
// How keys and on-screen buttons steer a race car. They are all or nothing, so a held key's
// steering builds up over keySteerRise and lets go over keySteerRelease, and its full lock is the
// car's own lock or, when gentler, the angle that turns the car's heading at keyYawRate or with
// keyLateralGrip sideways at the current speed: a key held through a bend gives the same kind
// of arc at 40 km/h as at 120 km/h.
namespace packages::vehicle {

struct CarSettings;

// One step of dt from the current steering (-1..1) toward the keys' target (-1, 0 or 1).
float SmoothKeySteer(float current, float target, const CarSettings& settings, float dt);

// A held key's full lock in radians at a speed in metres per second, given the car's own lock
// there.
float KeySteerLock(const CarSettings& settings, float speed, float lock);

}  // namespace packages::vehicle
