/*
 * Stores each pose relative to its parent and works out world values on demand. Setters compare,
 * store and call MarkChanged, which flags the whole subtree; the next world getter runs Refresh,
 * which brings the ancestors up to date first. World setters convert into parent space before
 * storing. Hierarchy edits keep the parent pointer and the parent's child list in step, and raise
 * a process-wide counter for caches that follow the order.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::MarkChanged() {
  ++changeCount;
  MarkSubtreeChanged();
}

void Transform::MarkSubtreeChanged() {
  ++version;
  dirty = true;
  // Goes down even into children that are already dirty, because their Version must grow with
  // every change.
  for (Transform* child : children) child->MarkSubtreeChanged();
}

void Transform::Refresh() const {
  if (!dirty) return;
  // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
  // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
  Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
               glm::scale(Mat4(1), localScale);
  if (parent) {
    world = parent->LocalToWorld() * local;
    worldRotation = parent->Rotation() * localRotation;
  } else {
    world = local;
    worldRotation = localRotation;
  }
  worldPosition = Vec3(world[3]);
  dirty = false;
  inverseStale = true;
}

const Mat4& Transform::LocalToWorld() const {
  Refresh();
  return world;
}

Vec3 Transform::Position() const {
  Refresh();
  return worldPosition;
}

Quat Transform::Rotation() const {
  Refresh();
  return worldRotation;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale;
  for (Transform* p = parent; p; p = p->parent) s *= p->localScale;
  return s;
}

void Transform::Position(const Vec3& p) {
  LocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::Rotation(const Quat& q) {
  LocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * q) : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  const Vec3 position = parent ? parent->InverseTransformPoint(p) : p;
  const Quat rotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * q) : q;
  // Both parts are stored before a single MarkChanged, so the subtree is walked once rather than
  // twice.
  if (position == localPosition && rotation == localRotation) return;
  localPosition = position;
  localRotation = rotation;
  MarkChanged();
}

void Transform::LocalPosition(const Vec3& p) {
  if (p == localPosition) return;
  localPosition = p;
  MarkChanged();
}

void Transform::LocalRotation(const Quat& q) {
  if (q == localRotation) return;
  localRotation = q;
  MarkChanged();
}

void Transform::LocalScale(const Vec3& s) {
  if (s == localScale) return;
  localScale = s;
  MarkChanged();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  Refresh();
  if (inverseStale) {
    worldInverse = glm::inverse(world);
    inverseStale = false;
  }
  return Vec3(worldInverse * Vec4(p, 1));
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent)
    if (t == &other) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!parent) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent = nullptr;
  ++hierarchyChanges;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent) return;
  // IsChildOf also answers true for the transform itself, so this one test refuses both
  // self-parenting and cycles, which would make the recursive walks endless.
  if (newParent && newParent->IsChildOf(*this)) return;
  if (owner->IsDestroyed()) return;  // a dying object goes with the tree it is in
  // The world pose has to be read while the old parent is still linked.
  const Vec3 p = Position();
  const Quat q = Rotation();
  const Vec3 s = LossyScale();
  DetachFromParent();
  parent = newParent;
  if (parent) parent->children.push_back(this);
  ++hierarchyChanges;
  if (worldPositionStays) {
    if (parent) {
      localPosition = parent->InverseTransformPoint(p);
      localRotation = glm::normalize(glm::inverse(parent->Rotation()) * q);
      const Vec3 ps = parent->LossyScale();
      // Divides the parent's scale out: a world scale of 6 under a parent of 2 becomes 3. An axis
      // where the parent's scale is 0 keeps the world value, avoiding a division by zero.
      localScale = Vec3(ps.x ? s.x / ps.x : s.x, ps.y ? s.y / ps.y : s.y, ps.z ? s.z / ps.z : s.z);
    } else {
      localPosition = p;
      localRotation = q;
      localScale = s;
    }
  }
  // Needed even when the world pose is kept, since the cached values came from the old parent.
  MarkChanged();
  owner->OnParentChanged();
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent) t = t->parent;
  return *t;
}

// The first name of a path must be a direct child, and same-named siblings are tried in turn until
// the rest matches. The last name may lie deeper: "a/b" also finds a "b" further down inside "a".
// Direct children win over deeper matches.
Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children) {
    if (child->owner->Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  if (slash == std::string_view::npos) {
    // A plain name also matches deeper descendants, depth first.
    for (Transform* child : children)
      if (Transform* found = child->Find(path)) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!parent) return 0;
  const auto& s = parent->children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent) return;
  auto& s = parent->children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
  ++hierarchyChanges;
}

}  // namespace engine
