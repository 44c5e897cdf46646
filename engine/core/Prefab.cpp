/*
 * Builds a prefab's tree with waking held back, so no component wakes beside half-built siblings.
 * The parent's scene is used when there is one, otherwise the target scene.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                        GameObject* parent) {
  Scene& scene = parent ? parent->GetScene() : SceneManager::TargetScene();
  // Must come before Create, so that the root is queued too. Holds are counted: a nested
  // Instantiate in the same scene goes 1, 2, 1, 0 and wakes at 0.
  scene.HoldWake();
  GameObject& root = GameObject::Create(prefab.name, parent);
  root.GetTransform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(root);
  // The template may have moved its root while building; the placement wins.
  root.GetTransform().SetPositionAndRotation(position, rotation);
  scene.ReleaseWake();
  return root;
}

GameObject& Instantiate(const Prefab& prefab, GameObject* parent) {
  return Instantiate(prefab, prefab.position, prefab.rotation, parent);
}

}  // namespace engine
