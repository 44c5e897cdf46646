#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/internal/EngineState.h"

namespace engine {

void Lifecycle::Register(Behaviour& b) {
  auto& s = S();
  b.sequence = s.nextSequence++;
  for (auto& list : s.callbackLists) list.push_back(&b);
}

void Lifecycle::Unregister(Behaviour& b) {
  auto& s = S();
  // Nulled even where the behaviour is about to leave a list: its memory may go before then.
  for (auto& list : s.callbackLists) {
    auto it = std::find(list.begin(), list.end(), &b);
    if (it != list.end()) *it = nullptr;
  }
  s.behavioursHaveGaps = true;
  std::replace(s.pendingStart.begin(), s.pendingStart.end(), &b, static_cast<Behaviour*>(nullptr));
}

std::vector<Ref<Component>> Lifecycle::ComponentHandles(const GameObject& o) {
  std::vector<Ref<Component>> handles;
  ComponentHandles(o, handles);
  return handles;
}

void Lifecycle::ComponentHandles(const GameObject& o, std::vector<Ref<Component>>& out) {
  out.clear();
  out.reserve(o.components.size());
  for (const auto& c : o.components) out.emplace_back(c.get());
}

void Lifecycle::WakeComponent(Component& c) {
  if (c.destroyed || !c.gameObject->activeInHierarchy) return;
  const Ref<Component> self(&c);
  if (!c.awoken) {
    c.awoken = true;
    c.Awake();
    if (!self) return;  // Awake destroyed the component or its object
  }
  if (!c.destroyed && c.gameObject->activeInHierarchy && c.EnabledSelf()) Enable(c);
}

void Lifecycle::Wake(GameObject& o) {
  // Components added during a callback are handled by their own AddComponent.
  const Ref<GameObject> object(&o);
  ScratchHandles<Component> handles(S().spareComponentLists);
  ComponentHandles(o, handles.list);
  for (const Ref<Component>& handle : handles.list) {
    if (!object || o.destroyed || !o.activeInHierarchy) return;
    if (Component* c = handle.Get()) WakeComponent(*c);
  }
}

void Lifecycle::Enable(Component& c) {
  if (c.enabledNotified || c.destroyed) return;
  c.enabledNotified = true;
  if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started && !b->queuedForStart) {
    b->queuedForStart = true;
    S().pendingStart.push_back(b);
  }
  c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
  if (!c.enabledNotified) return;
  c.enabledNotified = false;
  c.OnDisable();
}

void Lifecycle::UpdateHierarchyActive(GameObject& o, bool parentActive) {
  const Ref<GameObject> object(&o);
  const bool now = parentActive && o.activeSelf;
  const bool was = o.activeInHierarchy;
  o.activeInHierarchy = now;
  if (was != now) {
    if (now) {
      if (!o.scene->WakeHeld()) Wake(o);
    } else {
      Deactivate(o);
    }
    if (!object || o.destroyed) return;
  }
  // Handles: callbacks may re-parent, switch or destroy children. A callback that switched this
  // object again has already brought its children along, so they follow its current state.
  ScratchHandles<GameObject> children(S().spareObjectLists);
  for (Transform* child : o.transform.Children())
    children.list.emplace_back(&child->GetGameObject());
  for (const Ref<GameObject>& handle : children.list) {
    if (!object || o.destroyed) return;
    GameObject* child = handle.Get();
    if (child && !child->destroyed && child->Parent() == &o)
      UpdateHierarchyActive(*child, o.activeInHierarchy);
  }
}

void Lifecycle::Deactivate(GameObject& o) {
  const Ref<GameObject> object(&o);
  ScratchHandles<Component> handles(S().spareComponentLists);
  ComponentHandles(o, handles.list);
  for (const Ref<Component>& handle : handles.list) {
    if (!object) return;
    Component* c = handle.Get();
    if (!c) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(*b);
    Disable(*c);
  }
}

void Lifecycle::Activate(GameObject& o) {
  Wake(o);
}

namespace {
// The live objects under o that are not yet being destroyed, parents before children.
void CollectSubtree(GameObject& o, std::vector<Ref<GameObject>>& out) {
  if (!o.IsDestroyed()) out.emplace_back(&o);
  for (Transform* child : o.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}
}  // namespace

void Lifecycle::DestroyNow(GameObject& root) {
  if (root.destroyed) return;
  auto& s = S();
  // A destroy asked for from a callback of another destroy waits until that one is done, so no
  // tree is freed while an outer pass still walks it.
  if (s.destroyDepth > 0) {
    s.deferredDestroys.emplace_back(&root);
    return;
  }
  ++s.destroyDepth;
  DestroyTree(root);
  while (!s.deferredDestroys.empty()) {
    std::vector<Ref<GameObject>> next = std::move(s.deferredDestroys);
    s.deferredDestroys.clear();
    for (const Ref<GameObject>& handle : next)
      if (GameObject* o = handle.Get(); o && !o->destroyed) DestroyTree(*o);
  }
  --s.destroyDepth;
}

void Lifecycle::DestroyTree(GameObject& root) {
  const Ref<GameObject> rootHandle(&root);
  auto& s = S();
  ScratchHandles<GameObject> subtreeList(s.spareObjectLists);
  ScratchHandles<GameObject> freshList(s.spareObjectLists);
  ScratchHandles<Component> componentList(s.spareComponentLists);
  std::vector<Ref<GameObject>>& subtree = subtreeList.list;
  std::vector<Ref<Component>>& components = componentList.list;
  // Callbacks may add children or components to the dying tree: repeat until nothing is new.
  for (std::vector<Ref<GameObject>>& fresh = freshList.list;; fresh.clear()) {
    CollectSubtree(root, fresh);
    if (fresh.empty()) break;
    for (const auto& handle : fresh) handle->destroyed = true;
    for (const auto& handle : fresh) {
      ComponentHandles(*handle, components);
      for (const Ref<Component>& ch : components) {
        Component* c = ch.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
          StopRoutinesOf(*b);
          CancelInvokesOf(*b);
        }
        Disable(*c);
      }
    }
    for (const auto& handle : fresh) {
      ComponentHandles(*handle, components);
      for (const Ref<Component>& ch : components)
        if (Component* c = ch.Get(); c && c->awoken && !c->destroyed) {
          c->destroyed = true;
          handle->ForgetFoundComponents();
          c->OnDestroy();
        }
    }
    subtree.insert(subtree.end(), fresh.begin(), fresh.end());
  }
  // Marked objects cannot be freed by anyone else (their destroys return early), so the handles
  // are all alive here.
  for (const auto& handle : subtree) {
    handle->ForgetFoundComponents();
    for (auto& c : handle->components) {
      c->destroyed = true;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(*b);
    }
  }
  root.transform.DetachFromParent();
  // Retire deepest first; the memory is released at the end of the frame.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = it->Get();
    o->transform.children.clear();
    o->transform.parent = nullptr;
    for (auto& c : o->components) c->Retire();
    o->Retire();
    if (std::unique_ptr<GameObject> owned = o->scene->Release(*o))
      s.releasedObjects.push_back(std::move(owned));
  }
}

void Lifecycle::DestroyNow(Component& c) {
  // A component of a dying object goes with it.
  if (c.destroyed || c.gameObject->destroyed) return;
  const Ref<Component> self(&c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    StopRoutinesOf(*b);
    CancelInvokesOf(*b);
  }
  Disable(c);
  if (!self || c.destroyed || c.gameObject->destroyed) return;
  const bool wasAwoken = c.awoken;
  c.destroyed = true;
  c.gameObject->ForgetFoundComponents();
  if (wasAwoken) c.OnDestroy();
  if (!self || c.gameObject->destroyed) return;  // OnDestroy destroyed the object as well
  if (auto* b = dynamic_cast<Behaviour*>(&c)) Unregister(*b);
  auto& list = c.gameObject->components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it == list.end()) return;
  c.Retire();
  S().releasedComponents.push_back(std::move(*it));
  list.erase(it);
  c.gameObject->ForgetFoundComponents();
}

void Lifecycle::RunStarts() {
  auto& s = S();
  // Starts may create more behaviours; those are appended and run in this same pass.
  for (std::size_t i = 0; i < s.pendingStart.size(); ++i) {
    Behaviour* b = s.pendingStart[i];
    if (!b) continue;
    s.pendingStart[i] = nullptr;
    b->queuedForStart = false;
    if (b->started || !b->enabledNotified) continue;
    b->started = true;
    b->Start();
  }
  s.pendingStart.clear();
}

void Lifecycle::MoveToScene(GameObject& o, Scene& target) {
  if (o.scene == &target) return;
  std::unique_ptr<GameObject> owned = o.scene->Release(o);
  o.scene = &target;
  target.Adopt(std::move(owned));
  for (Transform* child : o.transform.Children()) MoveToScene(child->GetGameObject(), target);
}

void Lifecycle::RunDestroys(bool all) {
  auto& s = S();
  if (s.destroys.empty()) return;
  // The due ones leave the list in order, the others stay; the due list's room is kept for the
  // next frame (a pass started from a callback takes a list of its own).
  std::vector<Engine::State::PendingDestroy> due = std::move(s.spareDestroys);
  due.clear();
  std::size_t kept = 0;
  for (auto& d : s.destroys) {
    if (all || d.due <= s.now)
      due.push_back(d);
    else
      s.destroys[kept++] = d;
  }
  s.destroys.resize(kept);
  for (auto& d : due) {
    if (!Object::IsAlive(d.id)) continue;
    if (d.object)
      DestroyNow(*d.object);
    else
      DestroyNow(*d.component);
  }
  due.clear();
  s.spareDestroys = std::move(due);
}

void Lifecycle::ReleaseDestroyed() {
  auto& s = S();
  // Destructors may destroy more; keep going until nothing is left.
  while (!s.releasedObjects.empty() || !s.releasedComponents.empty()) {
    auto objects = std::move(s.releasedObjects);
    auto components = std::move(s.releasedComponents);
    s.releasedObjects.clear();
    s.releasedComponents.clear();
    components.clear();
    objects.clear();
  }
}

void Lifecycle::MarkEmpty(Behaviour& b, Callback c) {
  b.emptyCallbacks |= static_cast<std::uint8_t>(1u << c);
  S().behavioursHaveGaps = true;
}

void Lifecycle::Compact() {
  auto& s = S();
  if (s.behavioursHaveGaps) {
    // Before the release below: the entries still point at live memory.
    for (int c = 0; c < 3; ++c)
      std::erase_if(s.callbackLists[c],
                    [c](const Behaviour* b) { return !b || Skips(*b, static_cast<Callback>(c)); });
    s.behavioursHaveGaps = false;
  }
  ReleaseDestroyed();
  std::erase_if(s.routines, [](const auto& r) { return !r.leaf; });
  std::erase_if(s.invokes, [](const auto& r) { return r.cancelled; });
  if (s.persistent) s.persistent->Compact();
  if (s.active) s.active->Compact();
}

}  // namespace engine
