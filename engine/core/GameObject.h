#pragma once
// A named node of a scene: owns its components and a Transform. Create objects with
// GameObject::Create; the scene owns them. Destroy takes effect at the end of the frame (or
// after a delay in scaled time); DestroyImmediate at once.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  // Creates an object in the parent's scene, else in the scene being built, else in the active
  // scene.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);

  const std::string& Name() const { return name; }
  void Name(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void Tag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }
  int Layer() const { return layer; }
  void Layer(int value) { layer = value; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }
  GameObject& Root() { return transform.Root().GetGameObject(); }
  GameObject* Parent() const {
    return transform.Parent() ? &transform.Parent()->GetGameObject() : nullptr;
  }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Descendant by name or "a/b" path.
  GameObject* FindChild(std::string_view path) const;
  Scene& GetScene() const { return *scene; }
  bool IsDestroyed() const { return destroyed; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  // The first live component that is a T. Answers (a miss too) are kept for the next asks
  // until the object's components change, so a look-up in every step costs no casts.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const FoundComponent& f : found)
      if (f.type == type) return static_cast<T*>(f.component);
    T* first = nullptr;
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) {
        first = t;
        break;
      }
    found[nextFound] = {type, const_cast<std::remove_const_t<T>*>(first)};
    nextFound = static_cast<std::uint8_t>((nextFound + 1) % found.size());
    return first;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) out.push_back(t);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->Parent())
      if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform.Children())
      if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
        return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Look-ups among active objects of the loaded scenes.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Transform;
  friend class Lifecycle;
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (const Transform* child : transform.Children())
      child->GetGameObject().CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  // Called whenever a component is added, destroyed or removed.
  void ForgetFoundComponents() const {
    found = {};
    nextFound = 0;
  }

  Scene* scene;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool destroyed = false;
  Transform transform;
  std::vector<std::unique_ptr<Component>> components;
  struct FoundComponent {
    const std::type_info* type = nullptr;
    void* component = nullptr;
  };
  mutable std::array<FoundComponent, 8> found{};
  mutable std::uint8_t nextFound = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}

// Every active component of type T in the loaded scenes, in creation order of their objects.
template <class T>
std::vector<T*> FindObjectsOfType();
template <class T>
T* FindObjectOfType();

void ForEachLoadedObject(const std::function<bool(GameObject&)>& visit);

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.ActiveInHierarchy())
      for (T* c : o.GetComponents<T>()) out.push_back(c);
    return true;
  });
  return out;
}
template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.ActiveInHierarchy()) found = o.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Moves the object's root to the persistent scene, which is never unloaded.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
