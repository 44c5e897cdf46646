/*
 * Owns a scene's objects and decides when new ones wake. Adopt takes ownership and, during a hold,
 * also queues the object; the last ReleaseWake wakes the queue once the scene is loaded. Release
 * hands an object out and leaves a null slot, which Compact removes later.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/internal/EngineState.h"

namespace engine {

Scene::~Scene() {
  DestroyAll();
}

bool Scene::IsGone(const GameObject& o) {
  return o.IsDestroyed();
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  ForEach([&](GameObject& o) {
    if (!o.Parent()) roots.push_back(&o);
  });
  return roots;
}

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  ForEach([&](GameObject&) { ++n; });
  return n;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  if (WakeHeld()) pendingWake.push_back(object.get());
  objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  for (auto& slot : objects)
    if (slot.get() == &object) {
      // The queue holds raw pointers, so the leaving object's entry is nulled; ReleaseWake skips
      // nulls.
      std::replace(pendingWake.begin(), pendingWake.end(), &object,
                   static_cast<GameObject*>(nullptr));
      // Emptying the slot instead of erasing it keeps the other objects' indices unchanged until
      // Compact.
      hasGaps = true;
      return std::move(slot);
    }
  return nullptr;
}

void Scene::Compact() {
  if (!hasGaps) return;
  std::erase(objects, nullptr);
  hasGaps = false;
}

void Scene::ReleaseWake() {
  if (wakeHolds > 0) --wakeHolds;
  // Before loading, the queue is kept for a later call.
  if (wakeHolds > 0 || !loaded) return;
  // Wake in creation order; objects created meanwhile wake through their own path.
  // Handles: an Awake may destroy objects that are still waiting.
  std::vector<Ref<GameObject>> pending(pendingWake.begin(), pendingWake.end());
  // Cleared before waking, so a nested hold and release inside an Awake starts with an empty
  // queue.
  pendingWake.clear();
  for (const Ref<GameObject>& handle : pending)
    if (GameObject* o = handle.Get(); o && !o->IsDestroyed() && o->ActiveInHierarchy())
      Lifecycle::Wake(*o);
}

void Scene::DestroyAll() {
  const std::vector<GameObject*> roots = RootObjects();
  // Destroying one root may destroy another, so each is looked up again through its handle.
  const std::vector<Ref<GameObject>> handles(roots.begin(), roots.end());
  for (const Ref<GameObject>& handle : handles)
    if (GameObject* root = handle.Get()) Lifecycle::DestroyNow(*root);
  objects.clear();
  pendingWake.clear();
}

}  // namespace engine
