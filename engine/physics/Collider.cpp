/*
 * Registers a collider with the physics world while it is enabled and marks its record stale when
 * a setting changes. rec is the link: OnEnable sets it, and OnDisable or the destructor clears it.
 * Setters called while it is null just store the value, since there is no record to refresh.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {

Collider::~Collider() {
  if (!rec) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Impl().RemoveCollider(*this);
  rec = nullptr;
}

void Collider::IsTrigger(bool value) {
  if (isTrigger == value) return;
  isTrigger = value;
  ShapeChanged();
}

void Collider::Friction(float value) {
  friction = std::max(0.0f, value);
  ShapeChanged();
}

void Collider::Bounciness(float value) {
  bounciness = std::clamp(value, 0.0f, 1.0f);
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  if (!rec) return nullptr;
  Rigidbody* rb = GetGameObject().GetComponentInParent<Rigidbody>();
  return rb && rb->IsActiveAndEnabled() ? rb : nullptr;
}

void Collider::OnEnable() {
  rec = &PhysicsWorld::Get().Impl().AddCollider(*this);
}

void Collider::OnDisable() {
  if (!rec) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Impl().RemoveCollider(*this);
  rec = nullptr;
}

void Collider::OnParentChanged() {
  // Colliders below this object may have changed body as well.
  if (rec) rec->world->MarkSubtreeUnresolved(GetTransform());
}

void Collider::ShapeChanged() {
  if (!rec) return;
  // Nothing is rebuilt here; the two flags tell the world that this record and its overall
  // structure are out of date.
  rec->resolved = false;
  rec->world->structureDirty = true;
}

}  // namespace engine
