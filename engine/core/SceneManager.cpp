/*
 * Replaces the active scene with one made by a builder registered under its name. LoadScene and
 * LoadSceneAsync only record a request in the engine state; ProcessLoads carries it out through
 * Build, which fills a scene while its wake is held, and Activate, which ends the old scene before
 * the new one wakes. A plain load goes first and discards a background one.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/internal/EngineState.h"

namespace engine {
namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
  static std::map<std::string, SceneBuilder, std::less<>> builders;
  return builders;
}

// Builds a scene with its wake held; the caller releases the hold on activation.
std::unique_ptr<Scene> Build(const std::string& name) {
  auto& s = Lifecycle::S();
  auto scene = std::make_unique<Scene>(name);
  scene->HoldWake();
  // Saved and put back below, so a build started from inside another builder leaves the outer
  // one's target intact.
  Scene* previous = s.building;
  s.building = scene.get();
  auto it = Builders().find(name);
  if (it != Builders().end() && it->second) it->second(*scene);
  s.building = previous;
  return scene;
}

void Activate(std::unique_ptr<Scene> scene) {
  auto& s = Lifecycle::S();
  if (s.active) {
    Engine::Get().NotifySceneUnloading(*s.active);
    // Taken out of the state first: while the old objects are destroyed there is no active scene,
    // so TargetScene falls back to the persistent one.
    std::unique_ptr<Scene> old = std::move(s.active);
    old->MarkLoaded(false);
    old->DestroyAll();
  }
  s.active = std::move(scene);
  s.active->MarkLoaded(true);
  // One scene's frame rate never carries into the next; the new one's components (woken just
  // below) may set their own.
  s.targetFrameRate = -1;
  s.active->ReleaseWake();
}
}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) {
  Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  return Builders().count(name) > 0;
}

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return false;
  }
  Lifecycle::S().pendingLoad = std::string(name);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return nullptr;
  }
  auto& s = Lifecycle::S();
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  // The latest request wins: a pending one is dropped with any scene built for it, and its
  // operation never reports done.
  s.pendingAsync = op;
  s.asyncScene.reset();
  return op;
}

std::string SceneManager::ActiveSceneName() {
  auto& s = Lifecycle::S();
  return s.active ? s.active->Name() : std::string();
}

Scene* SceneManager::ActiveScene() {
  return Lifecycle::S().active.get();
}

Scene& SceneManager::PersistentScene() {
  return *Lifecycle::S().persistent;
}

Scene& SceneManager::TargetScene() {
  auto& s = Lifecycle::S();
  if (s.building) return *s.building;
  if (s.active) return *s.active;
  return *s.persistent;
}

void SceneManager::ProcessLoads() {
  auto& s = Lifecycle::S();
  if (!s.pendingLoad.empty()) {
    const std::string name = std::move(s.pendingLoad);
    // Cleared before building, so a LoadScene made by the builder or a waking component stays
    // queued for the next call.
    s.pendingLoad.clear();
    s.pendingAsync.reset();
    s.asyncScene.reset();
    Activate(Build(name));
    return;
  }
  if (!s.pendingAsync) return;
  AsyncOperation& op = *s.pendingAsync;
  // Progress rises over a few frames, as a real background load would, and rests at 0.9
  // with the scene built until activation is allowed.
  if (op.progress < 0.9f) {
    // Steps of 0.15 reach 0.9 on the sixth call, which also builds the scene; the switch comes on
    // the seventh at the earliest.
    op.progress = std::min(0.9f, op.progress + 0.15f);
    if (op.progress >= 0.9f && !op.built) {
      s.asyncScene = Build(op.sceneName);
      op.built = true;
    }
    return;
  }
  if (!op.allowActivation) return;
  // Holds the operation that op refers to, since the reset below may drop the last other owner.
  std::shared_ptr<AsyncOperation> keep = s.pendingAsync;
  s.pendingAsync.reset();
  std::unique_ptr<Scene> scene = std::move(s.asyncScene);
  if (!scene) scene = Build(op.sceneName);
  Activate(std::move(scene));
  keep->progress = 1;
  keep->done = true;
}

}  // namespace engine
