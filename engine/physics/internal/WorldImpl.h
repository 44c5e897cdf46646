#pragma once
// Internal to engine/physics: the Bullet side of the physics world. Not for use elsewhere.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/BulletMemory.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

struct BodyRec;

// User index of a Bullet collision object: which record its user pointer is.
enum RecKind : int { kBodyKind = 1, kColliderKind = 2 };

struct WorldImpl;

// Records come and go with colliders and bodies switched on and off, so they live on Bullet's
// heap (BulletMemory.h) like the Bullet objects they hold.
struct ColliderRec {
  BT_DECLARE_ALIGNED_ALLOCATOR();
  WorldImpl* world = nullptr;
  Collider* collider = nullptr;
  std::uint32_t serial = 0;
  // The body this collider belongs to: as a compound child when solid, followed when a trigger.
  BodyRec* body = nullptr;
  bool solidChild = false;
  bool resolved = false;
  // Standalone collision object (static colliders and triggers). One that rides on a body is
  // kinematic and always active, so the step refreshes its box with the bodies'; a static one
  // sleeps and has its box refreshed only when it is moved.
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btBoxShape> shape;
  std::uint32_t syncedVersion = 0;
  Vec3 syncedScale{0};
  int layer = 0;
  bool inWorld = false;
  // A trigger riding on a body was placed without refreshing its box: the next step does that,
  // and a query that may hit it before then.
  bool boxStale = false;
};

struct BodyRec {
  BT_DECLARE_ALIGNED_ALLOCATOR();
  WorldImpl* world = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btBoxShape>> childShapes;
  // Compound children in order; an entry is null once its collider is gone.
  std::vector<ColliderRec*> children;
  // Child transform version minus body transform version at build time: a change means the
  // child moved relative to the body.
  std::vector<std::int64_t> childVersionOffsets;
  bool shapeDirty = true;
  bool inWorld = false;
  std::uint32_t syncedVersion = 0;
  int layer = 0;
  Vec3 syncedScale{1};
  // The body was placed without refreshing its box (see PlaceBody).
  bool boxStale = false;
  // Kinematic MovePosition/MoveRotation target for the next step.
  bool hasTarget = false;
  btTransform target = btTransform::getIdentity();
  Vec3 preStepVelocity{0};
  btVector3 preStepPosition{0, 0, 0};
  btQuaternion preStepRotation = btQuaternion::getIdentity();
};

struct Pair {
  std::uint64_t key = 0;
  ColliderRec* a = nullptr;
  ColliderRec* b = nullptr;
  bool trigger = false;
  // Range in WorldImpl::runs, valid for the pairs of the latest scan.
  std::uint32_t firstRun = 0, runCount = 0;
};

// A run of contact points of one collider pair within one manifold, oriented for pair side a
// (normals from b toward a). Points live in WorldImpl::rawPoints.
struct RawRun {
  std::uint64_t key;
  std::uint32_t order;
  ColliderRec* a;
  ColliderRec* b;
  std::uint32_t firstPoint, pointCount;
};

enum class EventKind { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };

struct PendingEvent {
  EventKind kind;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  Vec3 velocityA{0}, velocityB{0};
  std::uint32_t firstPoint = 0, pointCount = 0;
};

struct PointRecord {
  Vec3 point, normal;
  float separation;
};

struct WorldImpl;

struct LayerFilter final : btOverlapFilterCallback {
  WorldImpl* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct WorldImpl {
  WorldImpl();
  ~WorldImpl();

  // Structure and transforms.
  ColliderRec& AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  BodyRec& AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  // A fresh record, made from one a body switched off earlier left (its lists keep their room).
  std::unique_ptr<BodyRec> NewBodyRec();
  // A body moved in the hierarchy: every collider's body is looked up again. A collider added or
  // changed on its own is flagged unresolved instead, and so are those of a moved subtree.
  void MarkStructureDirty() { structureDirty = fullResolve = true; }
  void MarkSubtreeUnresolved(const Transform& root);
  // Brings the simulation up to date with the scene. Boxes of triggers riding on bodies are left
  // to the next step, which refreshes every active object's box, except on the layers of
  // triggerLayers (those a query may hit).
  void Sync(bool beforeStep, std::uint32_t triggerLayers = 0);
  // Whether anything a query sees may have changed since the last sync.
  bool SyncNeeded(std::uint32_t triggerLayers) const;
  void ResolveStructure();
  void RebuildBody(BodyRec& b);
  void RebuildStandalone(ColliderRec& c);
  void PlaceStandalone(ColliderRec& c, bool refreshBox);
  void ApplyBodySettings(BodyRec& b);
  // Teleports the body when the game moved its object since the last sync.
  void PullBody(BodyRec& b);
  // Puts body and object at once, like a teleport, but leaves the body's box to the step or the
  // next query (a dynamic body's MovePosition and MoveRotation, called every step).
  void PlaceBody(BodyRec& b, const Vec3& position, const Quat& rotation);
  void PushBodyToObject(BodyRec& b);
  void AddToWorld(BodyRec& b);
  void RemoveFromWorld(BodyRec& b);
  void AddToWorld(ColliderRec& c);
  void RemoveFromWorld(ColliderRec& c);
  void ReAddAll();

  // Stepping and contacts.
  void Step(float dt);
  void ScanContacts();
  void DiffPairs();
  void PurgePairs(ColliderRec& c);
  void Flush();
  void Deliver(const PendingEvent& e);
  void QueueEvent(EventKind kind, const Pair& p, std::uint32_t first, std::uint32_t count);
  // Places body and object at once, keeping the velocity.
  void Teleport(BodyRec& b, const Vec3& position, const Quat& rotation);
  // The Bullet body of a switched-on Rigidbody, else null (wheel vehicles drive it).
  static btRigidBody* BodyOf(const Rigidbody& rb);

  // Filtering.
  bool LayersCollide(int a, int b) const { return (layerMasks[a & 31] >> (b & 31)) & 1u; }
  bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
  ColliderRec* ColliderFor(const btCollisionObject& o, int childIndex) const;

  // First, so Bullet's own parts below already take their blocks from it.
  struct MemoryInstaller {
    MemoryInstaller() { InstallBulletMemory(); }
  } memoryInstaller;
  // Bullet's own pools of contact manifolds and pair algorithms hold 4096 of each by default,
  // several MiB written through when the world is made; a run has a few hundred at most, and
  // any beyond the pools come from the lists above.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
  }
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  LayerFilter filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  std::vector<std::unique_ptr<ColliderRec>> colliders;  // in serial order
  std::vector<std::unique_ptr<BodyRec>> bodies;         // in creation order
  std::vector<std::unique_ptr<BodyRec>> spareBodies;
  bool sparesKept = false;
  std::uint32_t nextSerial = 1;
  bool structureDirty = false;
  bool fullResolve = false;
  // Transform::ChangeCount() at the end of the last sync.
  std::uint64_t syncedChanges = ~std::uint64_t{0};
  // Steps taken so far; caches of step results compare it.
  std::uint64_t stepCount = 0;
  // Some body's box is stale (see BodyRec::boxStale).
  bool boxesStale = false;
  // The riding triggers whose boxes are stale (see ColliderRec::boxStale).
  std::vector<ColliderRec*> staleTriggers;
  bool reAddAll = false;
  bool inStep = false;

  std::uint32_t layerMasks[32];
  Vec3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;

  std::vector<RawRun> runs;
  std::vector<PointRecord> rawPoints;
  std::vector<Pair> current, previous;
  std::vector<PendingEvent> events;
  std::vector<PointRecord> eventPoints;
  bool delivering = false;
  std::vector<ContactPoint> scratch;
  // Run after the sync and before the simulation advances, so their impulses and gravity act
  // in the same step (wheel vehicles).
  std::vector<btActionInterface*> preStepActions;
};

}  // namespace engine::physics_detail
