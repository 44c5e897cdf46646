/*
 * Builds scene objects, attaches their components, tracks whether they are active, and finds or
 * destroys them. The scene owns the objects Create makes, while Lifecycle runs the callbacks and
 * does the destruction. A change of activeSelf or of parent is passed to
 * Lifecycle::UpdateHierarchyActive, which carries the result down the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/internal/EngineState.h"

namespace engine {

Transform& Component::GetTransform() const {
  return gameObject->GetTransform();
}
const std::string& Component::Name() const {
  return gameObject->Name();
}
bool Component::CompareTag(const std::string& tag) const {
  return gameObject->CompareTag(tag);
}

GameObject::GameObject(Scene& owner, std::string objectName)
    : scene(&owner), name(std::move(objectName)), transform(*this) {}

GameObject::~GameObject() {
  // Components go in reverse creation order; their OnDestroy already ran.
  while (!components.empty()) components.pop_back();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  Scene& target = parent ? parent->GetScene() : SceneManager::TargetScene();
  auto owned = std::make_unique<GameObject>(target, std::move(name));
  GameObject& o = *owned;
  target.Adopt(std::move(owned));
  if (parent) {
    o.transform.SetParent(&parent->transform, false);
    // Copied without callbacks, as a new object has no components yet. Under an inactive parent it
    // ends with activeSelf true and activeInHierarchy false.
    o.activeInHierarchy = parent->activeInHierarchy;
  }
  return o;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject = this;
  components.push_back(std::move(component));
  // A GetComponent miss remembered from before would otherwise hide the new component.
  ForgetFoundComponents();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) Lifecycle::Register(*b);
  // Comes last because Awake may run here and needs the owner and registration set above.
  if (activeInHierarchy && !destroyed && !scene->WakeHeld()) Lifecycle::WakeComponent(c);
}

// Callbacks depend on activeInHierarchy: switching on a child of an inactive parent changes
// activeSelf alone, and the child becomes active with the parent.
void GameObject::SetActive(bool active) {
  if (destroyed || activeSelf == active) return;
  activeSelf = active;
  const bool parentActive = !Parent() || Parent()->activeInHierarchy;
  Lifecycle::UpdateHierarchyActive(*this, parentActive);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  transform.SetParent(parent ? &parent->transform : nullptr, worldPositionStays);
}

void GameObject::OnParentChanged() {
  if (Parent() && &Parent()->GetScene() != scene)
    Lifecycle::MoveToScene(*this, Parent()->GetScene());
  const bool parentActive = !Parent() || Parent()->activeInHierarchy;
  // Acts only when activity differs, so other moves skip the walk over the children. An active
  // object put under an inactive parent is deactivated with its subtree.
  if (parentActive && activeSelf) {
    if (!activeInHierarchy) Lifecycle::UpdateHierarchyActive(*this, parentActive);
  } else if (activeInHierarchy) {
    Lifecycle::UpdateHierarchyActive(*this, parentActive);
  }
  for (auto& c : components) c->OnParentChanged();
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* t = transform.Find(path);
  return t ? &t->GetGameObject() : nullptr;
}

// Visits the active scene, then the persistent one; a false from visit ends both.
void ForEachLoadedObject(const std::function<bool(GameObject&)>& visit) {
  auto& s = Lifecycle::S();
  for (Scene* scene : {s.active.get(), s.persistent.get()})
    if (scene && !scene->ForEachWhile(visit)) return;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  GameObject* found = nullptr;
  const auto slash = nameOrPath.find('/');
  // A plain name matches at any depth, but a path starts at a root: "Hud/Bar/Fill" needs a root
  // named Hud and looks up "Bar/Fill" below it. A missing or inactive result lets the search go on
  // to the next root of that name.
  const std::string_view head = nameOrPath.substr(0, slash);
  ForEachLoadedObject([&](GameObject& o) {
    if (!o.ActiveInHierarchy()) return true;
    if (slash == std::string_view::npos) {
      if (o.Name() == nameOrPath) found = &o;
    } else if (!o.Parent() && o.Name() == head) {
      found = o.FindChild(nameOrPath.substr(slash + 1));
      if (found && !found->ActiveInHierarchy()) found = nullptr;
    }
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.ActiveInHierarchy() && o.CompareTag(tag)) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.ActiveInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
    return true;
  });
  return out;
}

// Only queues: at now = 10 a delay of 2 is due at 12, and until then the object keeps running.
// RunDestroys checks the stored id before it uses the pointer, which skips entries whose object is
// already gone.
void Destroy(GameObject& object, float delay) {
  auto& s = Lifecycle::S();
  s.destroys.push_back({object.Id(), &object, nullptr, s.now + delay});
}

void Destroy(Component& component, float delay) {
  auto& s = Lifecycle::S();
  s.destroys.push_back({component.Id(), nullptr, &component, s.now + delay});
}

// Called inside another object's destroy, this waits until that one is done. The memory stays
// until Lifecycle::ReleaseDestroyed.
void DestroyImmediate(GameObject& object) {
  Lifecycle::DestroyNow(object);
}
void DestroyImmediate(Component& component) {
  Lifecycle::DestroyNow(component);
}

void DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.Root();
  // The warning does not stop the move: the root goes with its whole tree, siblings of the object
  // included.
  if (&root != &object) Debug::LogWarning("DontDestroyOnLoad only works for root objects");
  Lifecycle::MoveToScene(root, SceneManager::PersistentScene());
}

}  // namespace engine
