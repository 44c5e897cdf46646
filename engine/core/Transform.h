#pragma once
// Position, rotation and scale of one GameObject, relative to its parent. World values are
// derived and cached; setting a value that differs from the current one marks this transform and
// its descendants changed (setting the same value again changes nothing).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *owner; }

  // World space.
  Vec3 Position() const;
  void Position(const Vec3& world);
  Quat Rotation() const;
  void Rotation(const Quat& world);
  void SetPositionAndRotation(const Vec3& world, const Quat& rotation);
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  void EulerAngles(const Vec3& deg) { Rotation(Euler(deg)); }
  Vec3 LossyScale() const;

  // Parent space.
  const Vec3& LocalPosition() const { return localPosition; }
  void LocalPosition(const Vec3& p);
  const Quat& LocalRotation() const { return localRotation; }
  void LocalRotation(const Quat& q);
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
  void LocalEulerAngles(const Vec3& deg) { LocalRotation(Euler(deg)); }
  const Vec3& LocalScale() const { return localScale; }
  void LocalScale(const Vec3& s);

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  void Translate(const Vec3& worldOffset) { Position(Position() + worldOffset); }
  // Rotates by Euler angles about the local axes.
  void Rotate(const Vec3& deg) { LocalRotation(localRotation * Euler(deg)); }

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
  }

  // Hierarchy. A parent must not be this transform or one of its descendants (ignored if so).
  Transform* Parent() const { return parent; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform& Root();
  const std::vector<Transform*>& Children() const { return children; }
  std::size_t ChildCount() const { return children.size(); }
  Transform* GetChild(std::size_t i) const { return i < children.size() ? children[i] : nullptr; }
  // Finds a descendant by name, or by a "a/b/c" path of names.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  int SiblingIndex() const;
  void SetAsLastSibling();

  // Grows whenever this transform's world pose may have changed (set here or on an ancestor).
  std::uint32_t Version() const { return version; }
  // Grows whenever any transform of the process is marked changed, so a cache built from many
  // transforms can tell at a glance that none of them moved.
  static std::uint64_t ChangeCount() { return changeCount; }
  // Grows whenever any parent or sibling order of the process changes, so a cache that follows
  // hierarchy order (a canvas's draw list) knows when to rebuild.
  static std::uint64_t HierarchyChanges() { return hierarchyChanges; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  void MarkChanged();
  void MarkSubtreeChanged();
  void Refresh() const;
  void DetachFromParent();

  GameObject* owner;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  std::uint32_t version = 1;
  mutable bool dirty = true;
  // The inverse of world, worked out on the first InverseTransformPoint after a change.
  mutable bool inverseStale = true;
  mutable Mat4 world{1};
  mutable Mat4 worldInverse{1};
  mutable Quat worldRotation{1, 0, 0, 0};
  mutable Vec3 worldPosition{0};
  static inline std::uint64_t changeCount = 0;
  static inline std::uint64_t hierarchyChanges = 0;
};

}  // namespace engine
