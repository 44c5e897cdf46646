#pragma once
// A simulated body. Its colliders are the solid colliders on its object and on descendants that
// carry no nearer Rigidbody. The body follows its object's transform when the game moves it
// (a teleport that keeps the velocity), and the object follows the body after each physics step.
//
// Forces of mode Force and Acceleration act during the next step; Impulse and VelocityChange
// change the velocity at once. Drag is applied once per step as v <- v * max(0, 1 - drag * dt),
// angular drag likewise. Frozen axes are world axes and stay exactly where they were, whatever
// hits the body. A body that is switched off keeps its velocity for when it comes back.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace physics_detail {
struct BodyRec;
struct WorldImpl;
}  // namespace physics_detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) |
                                           static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) &
                                           static_cast<std::uint32_t>(b));
}
// True when every flag of `flags` is set in `value`.
constexpr bool HasFlags(RigidbodyConstraints value, RigidbodyConstraints flags) {
  return (value & flags) == flags;
}

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  // Kilograms, > 0 (smaller values are clamped to 1e-4). Default 1.
  float Mass() const { return mass; }
  void Mass(float value);
  // Per-second fraction of velocity removed each step (>= 0). Default 0.
  float Drag() const { return drag; }
  void Drag(float value);
  // Default 0.05.
  float AngularDrag() const { return angularDrag; }
  void AngularDrag(float value);
  // Radians per second. Default 7.
  float MaxAngularVelocity() const { return maxAngularVelocity; }
  void MaxAngularVelocity(float value);
  bool UseGravity() const { return useGravity; }
  void UseGravity(bool value);
  // A kinematic body is moved only by the game (transform, MovePosition, MoveRotation); it
  // pushes dynamic bodies and is not pushed.
  bool IsKinematic() const { return isKinematic; }
  void IsKinematic(bool value);
  RigidbodyConstraints Constraints() const { return constraints; }
  void Constraints(RigidbodyConstraints value);

  Vec3 Velocity() const;
  // Components on frozen position axes are dropped.
  void Velocity(const Vec3& value);
  // Radians per second, world space.
  Vec3 AngularVelocity() const;
  void AngularVelocity(const Vec3& value);

  // The body's pose; setting them teleports the body and its object.
  Vec3 Position() const;
  void Position(const Vec3& value);
  Quat Rotation() const;
  void Rotation(const Quat& value);
  // Kinematic bodies travel there during the next step (pushing what is in the way); dynamic
  // bodies are placed there at once with their object, keeping their velocity.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Force in the body's local axes.
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Force applied at a world point: also turns the body unless the point is its centre.
  void AddForceAtPosition(const Vec3& force, const Vec3& position,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::WorldImpl;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  // Kept while switched off.
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  physics_detail::BodyRec* rec = nullptr;
};

}  // namespace engine
