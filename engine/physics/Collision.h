#pragma once
// What a behaviour's OnCollisionEnter receives. Everything here is valid only for the duration
// of the callback: copy what you need, never keep the record or its contacts.
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0};
  // Points from the other body toward the receiver.
  Vec3 normal{0};
  // Negative while the shapes overlap.
  float separation = 0;
};

class Collision {
 public:
  // The other side of the contact.
  Collider* collider = nullptr;
  // The object carrying the other collider.
  GameObject* gameObject = nullptr;
  // The top of the other collider's transform chain.
  GameObject* root = nullptr;
  // The other collider's rigidbody; null for a static collider.
  Rigidbody* rigidbody = nullptr;
  // The other body's velocity minus the receiver's, taken before the step that made contact.
  Vec3 relativeVelocity{0};
  std::span<const ContactPoint> contacts;

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  // contacts[i]; a default point when out of range.
  ContactPoint GetContact(int i) const {
    return i >= 0 && i < ContactCount() ? contacts[static_cast<std::size_t>(i)] : ContactPoint{};
  }
};

}  // namespace engine
