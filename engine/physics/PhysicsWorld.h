#pragma once
// The engine system that owns the simulation. It is created on demand, the first time a collider
// or body is switched on or a Physics setting is used. Each fixed step, after every behaviour's
// FixedUpdate, FixedStep(dt):
//   1. brings the simulation up to date with the scene: colliders and bodies switched on or off,
//      objects the game moved, changed sizes, layers and settings;
//   2. applies drag and the angular speed limit, and advances the simulation by exactly dt;
//   3. writes the bodies' poses back to their objects;
//   4. reports contacts and triggers.
// Callbacks go to every awoken Behaviour (enabled or not) on an active object that is either the
// collider's own object or its body's object; each object is told once per event. A contact
// reports OnCollisionEnter once when a pair of solid colliders starts touching (at least one of
// them on a dynamic body). A trigger pair reports OnTriggerEnter when it starts overlapping,
// OnTriggerStay on each later step while it overlaps, and OnTriggerExit when it stops or either
// side is switched off or destroyed. Pairs are reported in a fixed order, so a run is repeatable.
//
// Layer rule: a body's solid colliders collide as one shape with the layer matrix applied to the
// body object's layer; events are further filtered by each collider's own layer.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;

namespace physics_detail {
struct WorldImpl;
}

class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The running engine's world, created on first use.
  static PhysicsWorld& Get();
  // Null when there is no engine or no world yet.
  static PhysicsWorld* Find();

  int Order() const override { return -100; }
  void FixedStep(float dt) override;

  Vec3 Gravity() const;
  void Gravity(const Vec3& value);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool QueriesHitTriggers() const;
  void QueriesHitTriggers(bool value);
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
               int layerMask);

  physics_detail::WorldImpl& Impl() { return *impl; }

 private:
  std::unique_ptr<physics_detail::WorldImpl> impl;
};

}  // namespace engine
