/*
 * Passes a component's settings, pose changes and forces to the Bullet body in its record `rec`,
 * which is set by OnEnable and cleared by OnDisable. While `rec` is null, the pose is read from
 * and written to the transform, velocities live in the component's own fields, and forces are
 * dropped. Reads of the pose first pull in any move the game made through the transform. A
 * kinematic body ignores velocity and force calls and instead collects a target pose through
 * MovePosition and MoveRotation.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

Rigidbody::~Rigidbody() {
  if (!rec) return;
  // Find can return null when no world is left; then there is nothing to remove the body from, and
  // clearing the pointer is enough.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Impl().RemoveBody(*this);
  rec = nullptr;
}

// The pointer is borrowed from the record, so callers should fetch it again after the component
// has been switched off and on.
btRigidBody* physics_detail::WorldImpl::BodyOf(const Rigidbody& rb) {
  return rb.rec ? rb.rec->body.get() : nullptr;
}

void Rigidbody::OnEnable() {
  rec = &PhysicsWorld::Get().Impl().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (!rec) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Impl().RemoveBody(*this);
  rec = nullptr;
}

void Rigidbody::OnParentChanged() {
  // A new parent can change which body is the nearest one above a collider, so ownership has to be
  // looked up again.
  if (rec) rec->world->MarkStructureDirty();
}

void Rigidbody::Mass(float value) {
  // The bound comes first so that NaN, which compares false, also ends up as the minimum: Mass(0)
  // and Mass(NaN) both store 0.0001.
  mass = std::max(1e-4f, value);
  if (rec) rec->world->ApplyBodySettings(*rec);
}

void Rigidbody::Drag(float value) {
  drag = std::max(0.0f, value);
}

void Rigidbody::AngularDrag(float value) {
  angularDrag = std::max(0.0f, value);
}

void Rigidbody::MaxAngularVelocity(float value) {
  maxAngularVelocity = std::max(0.0f, value);
}

void Rigidbody::UseGravity(bool value) {
  useGravity = value;
  if (rec) rec->world->ApplyBodySettings(*rec);
}

void Rigidbody::IsKinematic(bool value) {
  // Without this return, setting the same value again would wipe the body's velocity and pending
  // target below.
  if (isKinematic == value) return;
  isKinematic = value;
  if (!rec) return;
  auto& w = *rec->world;
  // Bullet sorts bodies into static and dynamic lists when they are added.
  const bool wasIn = rec->inWorld;
  w.RemoveFromWorld(*rec);
  rec->body->setLinearVelocity(btVector3(0, 0, 0));
  rec->body->setAngularVelocity(btVector3(0, 0, 0));
  // Bullet works out a kinematic body's velocity from the gap between this transform and the
  // current one, so a leftover gap would count as motion.
  rec->body->setInterpolationWorldTransform(rec->body->getWorldTransform());
  rec->hasTarget = false;
  w.ApplyBodySettings(*rec);
  if (wasIn) w.AddToWorld(*rec);
}

void Rigidbody::Constraints(RigidbodyConstraints value) {
  constraints = value;
  if (rec) rec->world->ApplyBodySettings(*rec);
}

Vec3 Rigidbody::Velocity() const {
  return rec ? FromBt(rec->body->getLinearVelocity()) : velocity;
}

void Rigidbody::Velocity(const Vec3& value) {
  if (!rec) {
    velocity = value;
    return;
  }
  if (isKinematic) return;
  // The factor scales each axis: with (1, 0, 1), a velocity of (3, 4, 5) is stored as (3, 0, 5).
  rec->body->setLinearVelocity(ToBt(value) * rec->body->getLinearFactor());
}

Vec3 Rigidbody::AngularVelocity() const {
  return rec ? FromBt(rec->body->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::AngularVelocity(const Vec3& value) {
  if (!rec) {
    angularVelocity = value;
    return;
  }
  if (isKinematic) return;
  rec->body->setAngularVelocity(ToBt(value) * rec->body->getAngularFactor());
}

Vec3 Rigidbody::Position() const {
  if (!rec) return GetTransform().Position();
  rec->world->PullBody(*rec);
  return FromBt(rec->body->getWorldTransform().getOrigin());
}

void Rigidbody::Position(const Vec3& value) {
  if (!rec) {
    GetTransform().Position(value);
    return;
  }
  // Rotation() pulls a pending transform move first, so a rotation the game has just set survives
  // a change of position alone.
  rec->world->Teleport(*rec, value, Rotation());
}

Quat Rigidbody::Rotation() const {
  if (!rec) return GetTransform().Rotation();
  rec->world->PullBody(*rec);
  return glm::normalize(FromBt(rec->body->getWorldTransform().getRotation()));
}

void Rigidbody::Rotation(const Quat& value) {
  if (!rec) {
    GetTransform().Rotation(value);
    return;
  }
  rec->world->Teleport(*rec, Position(), glm::normalize(value));
}

void Rigidbody::MovePosition(const Vec3& position) {
  if (!rec) {
    Position(position);
    return;
  }
  if (!isKinematic) {
    rec->world->PlaceBody(*rec, position, Rotation());
    return;
  }
  rec->world->PullBody(*rec);
  // Only the first call seeds the target from the current pose; a MoveRotation after a
  // MovePosition then replaces the rotation and keeps the position already asked for.
  if (!rec->hasTarget) rec->target = rec->body->getWorldTransform();
  rec->target.setOrigin(ToBt(position));
  rec->hasTarget = true;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  if (!rec) {
    Rotation(rotation);
    return;
  }
  if (!isKinematic) {
    rec->world->PlaceBody(*rec, Position(), glm::normalize(rotation));
    return;
  }
  rec->world->PullBody(*rec);
  if (!rec->hasTarget) rec->target = rec->body->getWorldTransform();
  rec->target.setRotation(ToBt(glm::normalize(rotation)));
  rec->hasTarget = true;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!rec || isKinematic) return;
  btRigidBody& b = *rec->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Multiplying by mass cancels Bullet's division by it: 3 m/s² on a 2 kg body becomes 6 N.
      b.applyCentralForce(ToBt(force * mass));
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      // Bullet's force and impulse calls apply the linear factor themselves, but setting the
      // velocity does not, so it is applied here.
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
  AddForce(Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  if (!rec || isKinematic) return;
  btRigidBody& b = *rec->body;
  // Bullet expects the point as a world-space offset from the body's centre, not as a world
  // position.
  const btVector3 arm = ToBt(position - Position());
  switch (mode) {
    case ForceMode::Force:
      b.applyForce(ToBt(force), arm);
      break;
    case ForceMode::Acceleration:
      b.applyForce(ToBt(force * mass), arm);
      break;
    case ForceMode::Impulse:
      b.applyImpulse(ToBt(force), arm);
      break;
    case ForceMode::VelocityChange:
      b.applyImpulse(ToBt(force * mass), arm);
      break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!rec || isKinematic) return;
  btRigidBody& b = *rec->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(t);
      break;
    case ForceMode::Acceleration: {
      // Torque is inertia times angular acceleration, and Bullet keeps the inverse inertia. With
      // 0.5 about an axis the inertia is 2, so 3 rad/s² takes a torque of 6.
      const btMatrix3x3& inv = b.getInvInertiaTensorWorld();
      if (std::abs(inv.determinant()) > 1e-12f) b.applyTorque(inv.inverse() * t);
      break;
    }
    case ForceMode::Impulse:
      b.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
      break;
  }
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
  AddTorque(Rotation() * torque, mode);
}

}  // namespace engine
