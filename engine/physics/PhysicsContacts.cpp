// Contact and trigger bookkeeping: which collider pairs touch after a step, what changed since
// the step before, and delivering that to behaviours.
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine::physics_detail {
namespace {

// Points farther apart than this are Bullet's look-ahead, not touching.
constexpr float kTouchDistance = 0.005f;

// What the pair filter needs to know about one Bullet object. owner is the body it moves with, or
// null when it is static.
struct SideInfo {
  int layer = 0;
  const BodyRec* owner = nullptr;
  bool trigger = false;
  bool dynamic = false;
};

SideInfo Describe(const btCollisionObject& o) {
  SideInfo s;
  // The user index tells which record type the user pointer holds, so it must be tested before the
  // cast. A collider's own object can have an owner, yet dynamic stays false for it.
  if (o.getUserIndex() == kBodyKind) {
    const auto* b = static_cast<const BodyRec*>(o.getUserPointer());
    s.layer = b->layer;
    s.owner = b;
    s.dynamic = !b->rigidbody->IsKinematic();
  } else {
    const auto* c = static_cast<const ColliderRec*>(o.getUserPointer());
    s.layer = c->layer;
    s.owner = c->body;
    s.trigger = c->collider->IsTrigger();
  }
  return s;
}

bool OnDynamicBody(const ColliderRec& c) {
  return c.body && c.solidChild && !c.body->rigidbody->IsKinematic();
}

// Callers pass the lower serial first, so a pair has one key whichever way round Bullet reports
// it. Serials 3 and 7 give 3 * 2^32 + 7 = 12884901895.
std::uint64_t PairKey(const ColliderRec& a, const ColliderRec& b) {
  return (static_cast<std::uint64_t>(a.serial) << 32) | b.serial;
}

// Calls fn on every awoken behaviour of the collider's object and, if different, of its body's
// object. Objects are re-checked after each call: a callback may switch them off or destroy them.
template <class F>
void ForEachReceiver(Collider& self, Rigidbody* body, F&& fn) {
  Ref<GameObject> objects[2] = {&self.GetGameObject(), body ? &body->GetGameObject() : nullptr};
  // When the collider sits on the body's own object, the second entry is dropped so its behaviours
  // are not called twice.
  if (objects[1] == objects[0].Get()) objects[1].Reset();
  for (auto& ref : objects) {
    // Indexed, with the component list fetched again each round, because a callback may change
    // that list and invalidate iterators.
    for (std::size_t i = 0;; ++i) {
      GameObject* o = ref.Get();
      if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) break;
      const auto& comps = o->Components();
      if (i >= comps.size()) break;
      if (auto* b = dynamic_cast<Behaviour*>(comps[i].get()); b && b->Awoken()) fn(*b);
    }
  }
}

}  // namespace

// Rejects colliders of the same body, ignored layers and two static sides, then asks for a dynamic
// body or a trigger. A kinematic body against a static wall therefore does not pair, but against a
// static trigger it does.
bool WorldImpl::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
  const SideInfo sa = Describe(a), sb = Describe(b);
  if (sa.owner && sa.owner == sb.owner) return false;
  if (!LayersCollide(sa.layer, sb.layer)) return false;
  if (!sa.owner && !sb.owner) return false;
  return sa.dynamic || sb.dynamic || sa.trigger || sb.trigger;
}

ColliderRec* WorldImpl::ColliderFor(const btCollisionObject& o, int childIndex) const {
  if (o.getUserIndex() == kColliderKind) return static_cast<ColliderRec*>(o.getUserPointer());
  const auto* b = static_cast<const BodyRec*>(o.getUserPointer());
  // The child index is usable just for a compound shape. Otherwise a body with a single child is
  // unambiguous, and with several the result is null and ScanContacts skips the point.
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->children.size())
    return b->children[static_cast<std::size_t>(childIndex)];
  return b->children.size() == 1 ? b->children[0] : nullptr;
}

// Reduces Bullet's manifolds to one Pair per touching collider pair, left in current in ascending
// key order for DiffPairs. Points are first grouped into runs, since one pair may appear in
// several places.
void WorldImpl::ScanContacts() {
  runs.clear();
  rawPoints.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    const std::size_t manifoldRuns = runs.size();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > kTouchDistance) continue;
      ColliderRec* c0 = ColliderFor(o0, p.m_index0);
      ColliderRec* c1 = ColliderFor(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool c0First = c0->serial < c1->serial;
      ColliderRec* a = c0First ? c0 : c1;
      ColliderRec* b = c0First ? c1 : c0;
      const std::uint64_t key = PairKey(*a, *b);
      // A run is extended only if it is the latest one and began in this manifold, which keeps its
      // points contiguous in rawPoints.
      RawRun* run = runs.size() > manifoldRuns && runs.back().key == key ? &runs.back() : nullptr;
      if (!run) {
        // For a body, ShouldPair compared the body's layer; its child colliders may sit on other
        // layers, so theirs are checked here.
        if (!LayersCollide(c0->collider->GetGameObject().Layer(),
                           c1->collider->GetGameObject().Layer()))
          continue;
        const bool trigger = c0->collider->IsTrigger() || c1->collider->IsTrigger();
        if (!trigger && !OnDynamicBody(*c0) && !OnDynamicBody(*c1)) continue;
        runs.push_back({key, static_cast<std::uint32_t>(runs.size()), a, b,
                        static_cast<std::uint32_t>(rawPoints.size()), 0});
        run = &runs.back();
      } else if (a->collider->IsTrigger() || b->collider->IsTrigger()) {
        continue;  // a trigger needs no points
      }
      // Bullet's normal on B points from body 1 toward body 0.
      const Vec3 normal = FromBt(p.m_normalWorldOnB);
      const Vec3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
      // Stored normals point from b toward a, so the sign flips when body 0 is b.
      rawPoints.push_back({point, c0First ? normal : -normal, p.getDistance()});
      run->pointCount++;
    }
  }
  // std::sort is not stable, so order breaks ties and keeps runs of one pair in the sequence they
  // were found.
  std::sort(runs.begin(), runs.end(), [](const RawRun& x, const RawRun& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });
  current.clear();
  // Equal keys are now adjacent and fold into one pair: keys 5, 5, 9 give a pair with firstRun 0
  // and runCount 2, then one with firstRun 2 and runCount 1.
  for (std::uint32_t i = 0; i < runs.size(); ++i) {
    if (!current.empty() && current.back().key == runs[i].key) {
      current.back().runCount++;
      continue;
    }
    Pair p;
    p.key = runs[i].key;
    p.a = runs[i].a;
    p.b = runs[i].b;
    p.trigger = p.a->collider->IsTrigger() || p.b->collider->IsTrigger();
    p.firstRun = i;
    p.runCount = 1;
    current.push_back(p);
  }
}

// Bodies and pre-step velocities are captured now, so callbacks that run before this event is
// delivered cannot alter what it reports.
void WorldImpl::QueueEvent(EventKind kind, const Pair& p, std::uint32_t first,
                           std::uint32_t count) {
  PendingEvent e;
  e.kind = kind;
  e.a = p.a->collider;
  e.b = p.b->collider;
  if (p.a->body) {
    e.bodyA = p.a->body->rigidbody;
    e.velocityA = p.a->body->preStepVelocity;
  }
  if (p.b->body) {
    e.bodyB = p.b->body->rigidbody;
    e.velocityB = p.b->body->preStepVelocity;
  }
  e.firstPoint = first;
  e.pointCount = count;
  events.push_back(e);
}

// Merges two key-sorted lists. With previous {2, 5} and current {5, 8}, pair 2 leaves, 5 persists
// and 8 enters. Both lists must be sorted, or a lasting contact would look like an exit and a new
// enter.
void WorldImpl::DiffPairs() {
  auto enter = [&](const Pair& p) {
    if (p.trigger) {
      QueueEvent(EventKind::TriggerEnter, p, 0, 0);
      return;
    }
    const auto first = static_cast<std::uint32_t>(eventPoints.size());
    // Points are copied because rawPoints is cleared by the next scan, while events refer to
    // eventPoints by index until Flush empties both.
    for (std::uint32_t k = 0; k < p.runCount; ++k) {
      const RawRun& run = runs[p.firstRun + k];
      eventPoints.insert(eventPoints.end(), rawPoints.begin() + run.firstPoint,
                         rawPoints.begin() + run.firstPoint + run.pointCount);
    }
    QueueEvent(EventKind::CollisionEnter, p, first,
               static_cast<std::uint32_t>(eventPoints.size()) - first);
  };
  auto leave = [&](const Pair& p) {
    if (p.trigger) QueueEvent(EventKind::TriggerExit, p, 0, 0);
  };
  std::size_t i = 0, j = 0;
  while (i < current.size() || j < previous.size()) {
    if (j == previous.size() || (i < current.size() && current[i].key < previous[j].key)) {
      enter(current[i++]);
    } else if (i == current.size() || previous[j].key < current[i].key) {
      leave(previous[j++]);
    } else {
      const Pair& now = current[i++];
      const Pair& before = previous[j++];
      // IsTrigger was switched while the two touched. Going from solid to trigger queues just an
      // enter, as leave ignores solid pairs.
      if (now.trigger != before.trigger) {
        leave(before);
        enter(now);
      } else if (now.trigger) {
        QueueEvent(EventKind::TriggerStay, now, 0, 0);
      }
    }
  }
  std::swap(previous, current);
}

// Pairs hold plain record pointers, so those naming c must go before the record does. Erasing them
// also keeps the next DiffPairs from queuing a second exit, and leaves the rest sorted.
void WorldImpl::PurgePairs(ColliderRec& c) {
  for (std::size_t i = 0; i < previous.size();) {
    const Pair& p = previous[i];
    if (p.a != &c && p.b != &c) {
      ++i;
      continue;
    }
    if (p.trigger) QueueEvent(EventKind::TriggerExit, p, 0, 0);
    previous.erase(previous.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void WorldImpl::Flush() {
  // A nested call returns at once and leaves its events to the outer loop, which reads the size
  // afresh each round.
  if (delivering || inStep) return;
  delivering = true;
  // Callbacks may queue more events (exits of colliders they switch off); those run here too.
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Copied, because a callback can make events grow and move its elements.
    const PendingEvent e = events[i];
    Deliver(e);
  }
  events.clear();
  eventPoints.clear();
  delivering = false;
}

void WorldImpl::Deliver(const PendingEvent& e) {
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  if (!a || !b) return;
  // An enter or stay queued this step is stale once a callback switched a side off.
  if (e.kind != EventKind::TriggerExit && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()))
    return;
  if (e.kind == EventKind::CollisionEnter) {
    scratch.clear();
    for (std::uint32_t k = 0; k < e.pointCount; ++k) {
      const PointRecord& r = eventPoints[e.firstPoint + k];
      scratch.push_back({r.point, r.normal, r.separation});
    }
    Collision toA;
    toA.collider = b;
    toA.gameObject = &b->GetGameObject();
    toA.root = &b->GetGameObject().Root();
    toA.rigidbody = e.bodyB.Get();
    toA.relativeVelocity = e.velocityB - e.velocityA;
    toA.contacts = scratch;
    ForEachReceiver(*a, e.bodyA.Get(), [&](Behaviour& r) { r.OnCollisionEnter(toA); });
    // The callbacks above may have destroyed either collider, so both are looked up again before
    // the second side is told.
    a = e.a.Get();
    b = e.b.Get();
    if (!a || !b) return;
    // Flipped in place for the other receiver. toA.contacts views the same storage, so this must
    // wait until A's callbacks are done.
    for (auto& p : scratch) p.normal = -p.normal;
    Collision toB;
    toB.collider = a;
    toB.gameObject = &a->GetGameObject();
    toB.root = &a->GetGameObject().Root();
    toB.rigidbody = e.bodyA.Get();
    toB.relativeVelocity = e.velocityA - e.velocityB;
    toB.contacts = scratch;
    ForEachReceiver(*b, e.bodyB.Get(), [&](Behaviour& r) { r.OnCollisionEnter(toB); });
    return;
  }
  auto call = [&](Behaviour& r, Collider& other) {
    switch (e.kind) {
      case EventKind::TriggerEnter:
        r.OnTriggerEnter(other);
        break;
      case EventKind::TriggerStay:
        r.OnTriggerStay(other);
        break;
      default:
        r.OnTriggerExit(other);
        break;
    }
  };
  ForEachReceiver(*a, e.bodyA.Get(), [&](Behaviour& r) {
    // Looked up for each receiver, since an earlier one may have destroyed the other collider.
    if (Collider* other = e.b.Get()) call(r, *other);
  });
  a = e.a.Get();
  b = e.b.Get();
  if (!a || !b) return;
  ForEachReceiver(*b, e.bodyB.Get(), [&](Behaviour& r) {
    if (Collider* other = e.a.Get()) call(r, *other);
  });
}

}  // namespace engine::physics_detail
