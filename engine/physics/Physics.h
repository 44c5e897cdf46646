#pragma once
// Scene-wide physics settings and queries of the running engine's physics world.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0};
  // The surface normal at the hit, facing the ray's origin side.
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  // The hit collider's body; null for a static collider.
  Rigidbody* rigidbody = nullptr;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  // Default (0, -9.81, 0).
  static Vec3 Gravity();
  static void Gravity(const Vec3& value);

  // Colliders on layers a and b pass through each other and report nothing. Symmetric.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Whether ray casts hit triggers. Default true.
  static bool QueriesHitTriggers();
  static void QueriesHitTriggers(bool value);

  // The nearest collider on a layer of layerMask hit by the ray; fills hit when not null.
  // The direction need not be unit length; a zero direction hits nothing. Sees colliders
  // moved by the game since the last step.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                      int layerMask = kAllLayers);
};

}  // namespace engine
