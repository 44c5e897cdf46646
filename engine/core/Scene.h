#pragma once
// A scene owns its objects. Objects created while a scene holds its wake (during building, an
// Instantiate, or a held background load) get their Awake/OnEnable only when the hold ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name; }
  bool IsLoaded() const { return loaded; }
  // Live objects in creation order (destroyed ones are skipped).
  template <class F>
  void ForEach(F&& visit) const {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i] && !IsGone(*objects[i])) visit(*objects[i]);
  }
  // The same, stopping at the first visit that answers false; false if one did.
  template <class F>
  bool ForEachWhile(F&& visit) const {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i] && !IsGone(*objects[i]) && !visit(*objects[i])) return false;
    return true;
  }
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const;

  // Runtime use: scene switching.
  void MarkLoaded(bool value) { loaded = value; }
  void DestroyAll();

  void HoldWake() { ++wakeHolds; }
  void ReleaseWake();
  bool WakeHeld() const { return wakeHolds > 0; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class SceneManager;
  static bool IsGone(const GameObject& o);
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void Compact();

  std::string name;
  bool loaded = false;
  int wakeHolds = 0;
  std::vector<std::unique_ptr<GameObject>> objects;
  // Some entry of objects was released (is null) since the last compaction.
  bool hasGaps = false;
  std::vector<GameObject*> pendingWake;
};

}  // namespace engine
