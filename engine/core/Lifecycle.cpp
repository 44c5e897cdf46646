#include <algorithm>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {

void Lifecycle::Register(Behaviour& b) {
  auto& s = S();
  b.sequence = s.nextSequence++;
  s.behaviours.push_back(&b);
}

void Lifecycle::Unregister(Behaviour& b) {
  auto& s = S();
  auto it = std::find(s.behaviours.begin(), s.behaviours.end(), &b);
  if (it != s.behaviours.end()) {
    *it = nullptr;
    s.behavioursHaveGaps = true;
  }
  std::replace(s.pendingStart.begin(), s.pendingStart.end(), &b, static_cast<Behaviour*>(nullptr));
}

void Lifecycle::WakeComponent(Component& c) {
  if (c.destroyed || !c.gameObject->activeInHierarchy) return;
  if (!c.awoken) {
    c.awoken = true;
    c.Awake();
  }
  if (!c.destroyed && c.gameObject->activeInHierarchy && c.EnabledSelf()) Enable(c);
}

void Lifecycle::Wake(GameObject& o) {
  // Components added during a callback are handled by their own AddComponent.
  const std::size_t count = o.components.size();
  for (std::size_t i = 0; i < count && i < o.components.size(); ++i) {
    Component* c = o.components[i].get();
    if (!o.activeInHierarchy || o.destroyed) return;
    WakeComponent(*c);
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
  const bool now = parentActive && o.activeSelf;
  const bool was = o.activeInHierarchy;
  o.activeInHierarchy = now;
  if (was != now) {
    if (now) {
      if (!o.scene->WakeHeld()) Wake(o);
    } else {
      Deactivate(o);
    }
  }
  // Copy: callbacks may re-parent children.
  std::vector<Transform*> children = o.transform.Children();
  for (Transform* child : children) UpdateHierarchyActive(child->GetGameObject(), now);
}

void Lifecycle::Deactivate(GameObject& o) {
  const std::size_t count = o.components.size();
  for (std::size_t i = 0; i < count && i < o.components.size(); ++i) {
    Component* c = o.components[i].get();
    if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(*b);
    Disable(*c);
  }
}

void Lifecycle::Activate(GameObject& o) {
  Wake(o);
}

namespace {
void CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* child : o.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}
}  // namespace

void Lifecycle::DestroyNow(GameObject& root) {
  if (root.destroyed) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->destroyed = true;
  for (GameObject* o : subtree)
    for (auto& c : o->components) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        StopRoutinesOf(*b);
        CancelInvokesOf(*b);
      }
      Disable(*c);
    }
  for (GameObject* o : subtree)
    for (auto& c : o->components)
      if (c->awoken && !c->destroyed) {
        c->destroyed = true;
        c->OnDestroy();
      }
  for (GameObject* o : subtree)
    for (auto& c : o->components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(*b);
  root.transform.DetachFromParent();
  // Free deepest first so no transform outlives its parent link.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    o->transform.children.clear();
    o->transform.parent = nullptr;
    std::unique_ptr<GameObject> owned = o->scene->Release(*o);
    owned.reset();
  }
}

void Lifecycle::DestroyNow(Component& c) {
  if (c.destroyed) return;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    StopRoutinesOf(*b);
    CancelInvokesOf(*b);
  }
  Disable(c);
  const bool wasAwoken = c.awoken;
  c.destroyed = true;
  if (wasAwoken) c.OnDestroy();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) Unregister(*b);
  auto& list = c.gameObject->components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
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
  std::vector<Engine::State::PendingDestroy> due;
  std::vector<Engine::State::PendingDestroy> later;
  for (auto& d : s.destroys) (all || d.due <= s.now ? due : later).push_back(d);
  s.destroys = std::move(later);
  for (auto& d : due) {
    if (!Object::IsAlive(d.id)) continue;
    if (d.object)
      DestroyNow(*d.object);
    else
      DestroyNow(*d.component);
  }
}

void Lifecycle::Compact() {
  auto& s = S();
  if (s.behavioursHaveGaps) {
    std::erase(s.behaviours, nullptr);
    s.behavioursHaveGaps = false;
  }
  std::erase_if(s.routines, [](const auto& r) { return !r.leaf; });
  std::erase_if(s.invokes, [](const auto& r) { return r.cancelled; });
  if (s.persistent) s.persistent->Compact();
  if (s.active) s.active->Compact();
}

}  // namespace engine
