#pragma once
// A collision volume on a GameObject. A collider whose object or one of its ancestors carries an
// active Rigidbody moves with that body; solid colliders of one body form one compound shape.
// A collider without a body is static: it follows its object's transform when the game moves it
// (or a parent), checked once per physics step.
//
// Triggers take part in no collision response and report enter, stay and exit instead. A
// trigger exit is also reported when either collider is switched off or destroyed (delivered at
// once, from inside OnDisable).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderRec;
struct WorldImpl;
}  // namespace physics_detail

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  void IsTrigger(bool value);
  // Coulomb friction; two colliders in contact use the average of theirs. Default 0.6.
  float Friction() const { return friction; }
  void Friction(float value);
  // Restitution in 0..1; two colliders use the average. Default 0.
  float Bounciness() const { return bounciness; }
  void Bounciness(float value);

  // World-space box around the volume (valid whether or not the collider is enabled).
  virtual Bounds WorldBounds() const = 0;
  // The body this collider moves with; null for a static collider or when switched off.
  Rigidbody* AttachedRigidbody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  // Shape parameters changed: the volume is rebuilt before the next step or query.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::WorldImpl;
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;
  physics_detail::ColliderRec* rec = nullptr;
};

}  // namespace engine
