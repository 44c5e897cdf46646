#pragma once
// The runtime's frame loop and the home of its state. One Engine exists at a time (tests make a
// fresh one per case). Per frame:
//   systems' BeginFrame (input, UI pointer events and clicks)
//   → Start of new behaviours → fixed steps (FixedUpdate, then systems' FixedStep: physics and
//   its callbacks) → Update → due routines and delayed calls → LateUpdate → systems' LateFrame
//   → end-of-frame destruction and scene loads → systems' Render.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/ServiceRegistry.h"

namespace engine {

class Scene;

class System {
 public:
  virtual ~System() = default;
  // Lower runs first in every stage.
  virtual int Order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void FixedStep(float dt) {}
  virtual void LateFrame() {}
  virtual void Render() {}
  // A scene is about to be unloaded (its objects still exist).
  virtual void SceneUnloading(Scene& scene) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  static Engine& Get();

  // Runs one frame; realDelta is the wall time since the previous frame (capped at 1/3 s).
  void Frame(float realDelta);
  void RunFrames(int count, float delta);

  void AddSystem(std::unique_ptr<System> system);
  // The system of type T, created on first request.
  template <class T>
  T& GetSystem() {
    if (T* t = FindSystem<T>()) return *t;
    auto created = std::make_unique<T>();
    T& ref = *created;
    AddSystem(std::move(created));
    return ref;
  }
  // Systems are looked up many times a frame: the exact type is compared first, which costs
  // far less than a cast, and a system of a derived type is still found by the cast after it.
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems)
      if (const System& system = *s; typeid(system) == typeid(T)) return static_cast<T*>(s.get());
    for (auto& s : systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Engine-scoped objects that take no part in the frame (ServiceRegistry.h).
  ServiceRegistry& Services() { return services; }

  void NotifySceneUnloading(Scene& scene);

  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  struct State;
  State& GetState() { return *state; }

 private:
  void ForEachSystem(void (System::*stage)());
  std::unique_ptr<State> state;
  std::vector<std::unique_ptr<System>> systems;
  // A member, so it ends after the destructor's body: after the scenes and the systems.
  ServiceRegistry services;
  bool quitRequested = false;
};

}  // namespace engine
