#pragma once
// Internal to engine/core: the engine's mutable state and the lifecycle operations that need
// access to the private parts of objects and components. Not for use outside engine/core.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

struct Engine::State {
  // Time.
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDelta = 0.02f;
  float timeScale = 1;
  double now = 0;
  double unscaledNow = 0;
  double fixedAccumulator = 0;
  std::int64_t frame = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;

  // Scenes.
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> active;
  Scene* building = nullptr;
  std::string pendingLoad;
  std::shared_ptr<AsyncOperation> pendingAsync;
  std::unique_ptr<Scene> asyncScene;

  // Behaviours in creation order, one list per per-frame callback. Destroyed entries are null,
  // and behaviours whose callback turned out to be the empty base one are dropped from its list,
  // both when the list is compacted.
  std::vector<Behaviour*> callbackLists[3];
  std::uint64_t nextSequence = 1;
  bool behavioursHaveGaps = false;
  std::vector<Behaviour*> pendingStart;

  struct RoutineRecord {
    std::uint64_t id;
    Behaviour* owner;
    ObjectId ownerId;
    Routine::Handle leaf;
    bool running = false;  // being driven right now: a stop only marks it
    bool stopRequested = false;
  };
  std::vector<RoutineRecord> routines;
  std::uint64_t nextRoutineId = 1;

  struct InvokeRecord {
    Behaviour* owner;
    ObjectId ownerId;
    std::string name;
    double due;
    float every;
    bool repeating;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<InvokeRecord> invokes;

  struct PendingDestroy {
    ObjectId id;
    GameObject* object;
    Component* component;
    double due;
  };
  std::vector<PendingDestroy> destroys;
  std::vector<PendingDestroy> spareDestroys;
  // Immediate destroys asked for while one is being carried out.
  int destroyDepth = 0;
  std::vector<Ref<GameObject>> deferredDestroys;
  // Destroyed objects and components, retired and waiting for the end of the frame.
  std::vector<std::unique_ptr<GameObject>> releasedObjects;
  std::vector<std::unique_ptr<Component>> releasedComponents;

  // Handle lists given back by finished passes (see ScratchHandles).
  std::vector<std::vector<Ref<Component>>> spareComponentLists;
  std::vector<std::vector<Ref<GameObject>>> spareObjectLists;
};

// A handle list for one pass that walks objects or components while its callbacks may change
// them (wake, switch on, switch off). Taken from the engine's spares and given back when the pass
// ends, nested passes each taking their own, so passes that run every frame (a pool switching its
// objects on and off) allocate nothing once the lists have grown.
template <class T>
class ScratchHandles {
 public:
  explicit ScratchHandles(std::vector<std::vector<Ref<T>>>& spares) : spares(spares) {
    if (!spares.empty()) {
      list = std::move(spares.back());
      spares.pop_back();
    }
  }
  ~ScratchHandles() {
    list.clear();
    spares.push_back(std::move(list));
  }
  ScratchHandles(const ScratchHandles&) = delete;
  ScratchHandles& operator=(const ScratchHandles&) = delete;

  std::vector<Ref<T>> list;

 private:
  std::vector<std::vector<Ref<T>>>& spares;
};

class Lifecycle {
 public:
  static Engine::State& S() { return Engine::Get().GetState(); }

  enum Callback : int { kFixedUpdate, kUpdate, kLateUpdate };
  static std::vector<Behaviour*>& CallbackList(Callback c) { return S().callbackLists[c]; }
  // Runs from the base (empty) callback: the behaviour leaves that callback's list.
  static void MarkEmpty(Behaviour& b, Callback c);
  static bool Skips(const Behaviour& b, Callback c) { return (b.emptyCallbacks >> c) & 1u; }

  static void Register(Behaviour& b);
  static void Unregister(Behaviour& b);
  static void Wake(GameObject& o);
  static void WakeComponent(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
  static void Activate(GameObject& o);
  static void Deactivate(GameObject& o);
  static void UpdateHierarchyActive(GameObject& o, bool parentActive);
  static void DestroyNow(GameObject& o);
  static void DestroyNow(Component& c);
  static void DestroyTree(GameObject& root);
  // Handles to the object's components, for loops whose callbacks may change the list.
  static std::vector<Ref<Component>> ComponentHandles(const GameObject& o);
  static void ComponentHandles(const GameObject& o, std::vector<Ref<Component>>& out);
  static void RunStarts();
  static void StopRoutinesOf(Behaviour& b);
  static void CancelInvokesOf(Behaviour& b);
  static void RunRoutines();
  static void RunInvokes();
  static void RunDestroys(bool all);
  static void Compact();
  // Frees what destroys retired.
  static void ReleaseDestroyed();
  static bool Started(const Behaviour& b) { return b.started; }
  static bool Active(const Component& c) { return c.enabledNotified; }
  static void MoveToScene(GameObject& o, Scene& target);
  static void Drive(Engine::State::RoutineRecord& r);
  // Drives the record at index i, honouring stops requested from inside the routine.
  static void DriveAt(std::size_t i);
  static void Stop(Engine::State::RoutineRecord& r);
  static void DestroyChain(Routine::Handle leaf);
};

}  // namespace engine
