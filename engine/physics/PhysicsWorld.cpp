/*
 * Mirrors the scene's colliders and bodies in a Bullet world and advances it in fixed steps. Solid
 * colliders under a body become children of that body's compound shape, while triggers and
 * colliders without a body get a collision object of their own. Most changes just set a flag or
 * raise a transform's version; Sync compares these before a step or a query and repairs what
 * differs. Step syncs, applies drag, simulates, writes the poses back to the objects and only then
 * scans contacts and flushes events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {
namespace physics_detail {
namespace {

// Boxes a body's record has room for from the start.
constexpr std::size_t kBodyChildrenRoom = 8;
constexpr std::size_t kSpareBodiesAtStart = 24;

// A record with room for a car's boxes, so building its shape in play grows no list.
std::unique_ptr<BodyRec> FreshBodyRec() {
  auto rec = std::make_unique<BodyRec>();
  rec->childShapes.reserve(kBodyChildrenRoom);
  rec->children.reserve(kBodyChildrenRoom);
  rec->childVersionOffsets.reserve(kBodyChildrenRoom);
  return rec;
}

// Takes the place of Bullet's default product: 0.6 against 0.2 gives 0.4, not 0.12.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Bullet keeps its margin inside the box, so thin boxes need a thinner one.
void FitMargin(btBoxShape& shape, const Vec3& half) {
  // The margin is at most half the thinnest half extent: a half of 0.5 keeps 0.04, a half of 0.01
  // gets 0.005.
  const float smallest = std::min({half.x, half.y, half.z});
  shape.setMargin(std::min(0.04f, smallest * 0.5f));
}

Vec3 HalfExtents(const Collider& c, const Vec3& scale) {
  Vec3 size{1};
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) size = box->Size();
  // The absolute value copes with mirrored scales and the floor of 0.001 with flat ones: size 1 at
  // scale -2 gives 1, at scale 0 gives 0.001. A collider that is not a box counts as a unit cube.
  return glm::max(glm::abs(size * scale) * 0.5f, Vec3(1e-3f));
}

Vec3 LocalCenter(const Collider& c) {
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) return box->Center();
  return Vec3(0);
}

// The tolerance keeps rounding in a recomputed scale from forcing a rebuild.
bool SameScale(const Vec3& a, const Vec3& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-6f)));
}

}  // namespace

// Bullet asks this when a pair is about to enter its cache, not again while the pair stays there.
// That is why a change of layer or layer mask has to take objects out of the world and add them
// again.
bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  return world->ShouldPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                           *static_cast<const btCollisionObject*>(p1->m_clientObject));
}

WorldImpl::WorldImpl() {
  filter.world = this;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
  // Bodies get their gravity one by one; static objects' boxes are refreshed when they move.
  world->setGravity(btVector3(0, 0, 0));
  world->setForceUpdateAllAabbs(false);
  // New pairs are looked for once per step, tree against tree, not each time a box moves.
  broadphase.m_deferedcollide = true;
  // These two callbacks are Bullet globals, shared by any other Bullet world in the process.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  // Bit y of entry x says whether layers x and y collide, so at first every layer meets every
  // other.
  std::fill(std::begin(layerMasks), std::end(layerMasks), 0xffffffffu);
  runs.reserve(128);
  rawPoints.reserve(512);
  current.reserve(128);
  previous.reserve(128);
  events.reserve(64);
  eventPoints.reserve(64);
  scratch.reserve(16);
  // Room for a full scene's records, so objects switched on in play do not grow the lists.
  colliders.reserve(2048);
  bodies.reserve(256);
  spareBodies.reserve(256);
  staleTriggers.reserve(256);
  // A few records ready for bodies switched on in play beyond the scene's own.
  for (std::size_t i = 0; i < kSpareBodiesAtStart; ++i) spareBodies.push_back(FreshBodyRec());
}

// Objects leave the Bullet world before the records that own them are destroyed, and the
// components' back pointers are cleared so that a component outliving the world holds no dangling
// record.
WorldImpl::~WorldImpl() {
  for (auto& c : colliders) {
    if (c->inWorld) RemoveFromWorld(*c);
    c->collider->rec = nullptr;
  }
  for (auto& b : bodies) {
    if (b->inWorld) RemoveFromWorld(*b);
    b->rigidbody->rec = nullptr;
  }
}

// Only registers the collider; its Bullet object or its place in a body's shape is made by the
// next Sync. The returned reference survives growth of the list, since the records are held by
// pointer.
ColliderRec& WorldImpl::AddCollider(Collider& c) {
  auto rec = std::make_unique<ColliderRec>();
  rec->world = this;
  rec->collider = &c;
  rec->serial = nextSerial++;
  rec->layer = c.GetGameObject().Layer();
  colliders.push_back(std::move(rec));
  structureDirty = true;
  return *colliders.back();
}

void WorldImpl::RemoveCollider(Collider& c) {
  ColliderRec* rec = c.rec;
  if (!rec) return;
  // This list holds raw pointers, so the record must be out of it before it is freed below.
  std::erase(staleTriggers, rec);
  PurgePairs(*rec);
  if (rec->inWorld) RemoveFromWorld(*rec);
  if (rec->solidChild && rec->body) {
    auto& kids = rec->body->children;
    // The slot is blanked, not erased, so that the later entries keep the same index as their
    // compound children and version offsets until the body is rebuilt.
    std::replace(kids.begin(), kids.end(), rec, static_cast<ColliderRec*>(nullptr));
    rec->body->shapeDirty = true;
  }
  c.rec = nullptr;
  auto it = std::find_if(colliders.begin(), colliders.end(),
                         [&](const auto& p) { return p.get() == rec; });
  if (it != colliders.end()) colliders.erase(it);
  structureDirty = true;
  // Comes last, when the record is out of the lists and the collider no longer points to it.
  Flush();
}

std::unique_ptr<BodyRec> WorldImpl::NewBodyRec() {
  if (spareBodies.empty()) return FreshBodyRec();
  std::unique_ptr<BodyRec> rec = std::move(spareBodies.back());
  spareBodies.pop_back();
  // The lists are set aside while the record returns to its defaults, then put back empty: nothing
  // of the former body survives except the lists' capacity.
  auto shapes = std::move(rec->childShapes);
  auto children = std::move(rec->children);
  auto offsets = std::move(rec->childVersionOffsets);
  *rec = BodyRec{};
  shapes.clear();
  children.clear();
  offsets.clear();
  rec->childShapes = std::move(shapes);
  rec->children = std::move(children);
  rec->childVersionOffsets = std::move(offsets);
  return rec;
}

// The body starts with an empty compound; its boxes arrive with the next Sync. It has no motion
// state, so poses are copied by hand in PullBody and PushBodyToObject.
BodyRec& WorldImpl::AddBody(Rigidbody& rb) {
  auto rec = NewBodyRec();
  rec->world = this;
  rec->rigidbody = &rb;
  rec->compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), nullptr, rec->compound.get(),
                                                btVector3(1, 1, 1));
  rec->body = std::make_unique<btRigidBody>(info);
  rec->body->setUserPointer(rec.get());
  rec->body->setUserIndex(kBodyKind);
  Transform& t = rb.GetTransform();
  const btTransform x(ToBt(t.Rotation()), ToBt(t.Position()));
  rec->body->setWorldTransform(x);
  rec->body->setInterpolationWorldTransform(x);
  rec->syncedVersion = t.Version();
  rec->syncedScale = t.LossyScale();
  rec->layer = rb.GetGameObject().Layer();
  ApplyBodySettings(*rec);
  if (!rb.IsKinematic()) {
    // Must follow ApplyBodySettings, which sets the factors; a frozen axis then starts with no
    // speed.
    rec->body->setLinearVelocity(ToBt(rb.velocity) * rec->body->getLinearFactor());
    rec->body->setAngularVelocity(ToBt(rb.angularVelocity) * rec->body->getAngularFactor());
  }
  AddToWorld(*rec);
  bodies.push_back(std::move(rec));
  // Colliders on the body's object and below may belong to it now.
  MarkSubtreeUnresolved(t);
  return *bodies.back();
}

void WorldImpl::MarkSubtreeUnresolved(const Transform& root) {
  for (auto& c : colliders)
    if (c->collider->GetTransform().IsChildOf(root)) c->resolved = false;
  structureDirty = true;
}

void WorldImpl::RemoveBody(Rigidbody& rb) {
  BodyRec* rec = rb.rec;
  if (!rec) return;
  // Kept on the component so that AddBody can give the body the same motion when it is switched on
  // again.
  rb.velocity = FromBt(rec->body->getLinearVelocity());
  rb.angularVelocity = FromBt(rec->body->getAngularVelocity());
  if (rec->inWorld) RemoveFromWorld(*rec);
  for (auto& c : colliders)
    if (c->body == rec) {
      // Without an owner and unresolved, the collider is looked at again by ResolveStructure,
      // which gives it to another body or makes it standalone.
      c->body = nullptr;
      c->solidChild = false;
      c->resolved = false;
    }
  rb.rec = nullptr;
  auto it =
      std::find_if(bodies.begin(), bodies.end(), [&](const auto& p) { return p.get() == rec; });
  if (it != bodies.end()) {
    // The body points to the compound and the compound to the boxes, so they are freed in that
    // order. The emptied record then goes back to the spares with its lists' room.
    rec->body.reset();
    rec->compound.reset();
    rec->childShapes.clear();
    spareBodies.push_back(std::move(*it));
    bodies.erase(it);
  }
  structureDirty = true;
}

// The inWorld flag makes these four calls harmless to repeat, so callers need not check first.
void WorldImpl::AddToWorld(BodyRec& b) {
  if (b.inWorld) return;
  world->addRigidBody(b.body.get());
  b.inWorld = true;
}
void WorldImpl::RemoveFromWorld(BodyRec& b) {
  if (!b.inWorld) return;
  world->removeRigidBody(b.body.get());
  b.inWorld = false;
}
void WorldImpl::AddToWorld(ColliderRec& c) {
  // A solid child of a body has no object of its own, so there is nothing to add.
  if (c.inWorld || !c.object) return;
  world->addCollisionObject(c.object.get());
  c.inWorld = true;
}
void WorldImpl::RemoveFromWorld(ColliderRec& c) {
  if (!c.inWorld) return;
  world->removeCollisionObject(c.object.get());
  c.inWorld = false;
}

// Removing an object drops its cached pairs, and adding it back has new ones pass through
// LayerFilter, so a changed layer matrix also reaches pairs that already overlap.
void WorldImpl::ReAddAll() {
  reAddAll = false;
  for (auto& b : bodies)
    if (b->inWorld) {
      RemoveFromWorld(*b);
      AddToWorld(*b);
    }
  for (auto& c : colliders)
    if (c->inWorld) {
      RemoveFromWorld(*c);
      AddToWorld(*c);
    }
}

void WorldImpl::ApplyBodySettings(BodyRec& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  // Read before setMassProps and written back after it, because Bullet marks a body of zero mass
  // as static there; a kinematic body must end up with the kinematic flag alone.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.IsKinematic()) {
    body.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Inertia comes from the boxes once there are some; until then a body of mass 3 gets 0.5 on
    // each axis.
    btVector3 inertia(1, 1, 1);
    if (b.compound->getNumChildShapes() > 0)
      b.compound->calculateLocalInertia(rb.Mass(), inertia);
    else
      inertia *= rb.Mass() / 6.0f;  // a unit cube
    body.setMassProps(rb.Mass(), inertia);
  }
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  // Bullet's own damping stays off because Step applies the drag itself.
  body.setDamping(0, 0);
  // Must be set before the body is added to the world, or Bullet would overwrite its gravity with
  // the world's zero.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(rb.UseGravity() && !rb.IsKinematic() ? ToBt(gravity) : btVector3(0, 0, 0));
  // Bodies do not fall asleep, so Bullet refreshes their boxes in every step, which Step counts on
  // when it clears the stale flags.
  body.forceActivationState(DISABLE_DEACTIVATION);
  const auto c = rb.Constraints();
  auto free = [&](RigidbodyConstraints f) { return HasFlags(c, f) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
  // A newly frozen axis loses its speed at once: (3, 2, 0) with Y frozen becomes (3, 0, 0).
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void WorldImpl::ResolveStructure() {
  const bool all = fullResolve;
  structureDirty = fullResolve = false;
  for (auto& owned : colliders) {
    ColliderRec& c = *owned;
    if (c.resolved && !all) continue;
    Collider& col = *c.collider;
    Rigidbody* rb = col.GetGameObject().GetComponentInParent<Rigidbody>();
    // A Rigidbody without a record counts as no body, which leaves the collider static.
    BodyRec* want = rb ? rb->rec : nullptr;
    const bool wantSolid = want && !col.IsTrigger();
    // The owner and the role are unchanged, so the existing Bullet object or child shape can stay.
    if (c.resolved && c.body == want && c.solidChild == wantSolid) continue;
    // The former body must drop this box as well as the new one gaining it. The flag is enough:
    // Sync rebuilds each marked body once, however many of its colliders changed.
    if (c.solidChild && c.body) c.body->shapeDirty = true;
    if (c.inWorld) RemoveFromWorld(c);
    // The object points to the shape, so it goes first.
    c.object.reset();
    c.shape.reset();
    c.body = want;
    c.solidChild = wantSolid;
    c.resolved = true;
    if (wantSolid)
      want->shapeDirty = true;
    else
      RebuildStandalone(c);
  }
}

void WorldImpl::RebuildBody(BodyRec& b) {
  RemoveFromWorld(b);
  Transform& bt = b.rigidbody->GetTransform();
  const Vec3 bodyPos = bt.Position();
  const Quat invRot = glm::inverse(bt.Rotation());
  auto compound = std::make_unique<btCompoundShape>(false);
  // The old shapes go now (the body is out of the world until its new compound is in); their
  // list's room is kept for the new ones.
  std::vector<std::unique_ptr<btBoxShape>> shapes = std::move(b.childShapes);
  shapes.clear();
  b.children.clear();
  b.childVersionOffsets.clear();
  // Used when the body has no solid colliders. Otherwise the first child sets both values, as the
  // compound carries a single friction and bounciness.
  float friction = 0.6f, restitution = 0;
  for (auto& owned : colliders) {
    ColliderRec& c = *owned;
    if (c.body != &b || !c.solidChild) continue;
    Transform& ct = c.collider->GetTransform();
    const Vec3 half = HalfExtents(*c.collider, ct.LossyScale());
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    FitMargin(*shape, half);
    // The pose is relative to the body's position and rotation, without its scale, which is
    // already in the box's size and offset. A body at (10, 0, 0) without rotation and a box
    // centred at (11, 0, 0) give (1, 0, 0).
    const Vec3 localPos = invRot * (ct.TransformPoint(LocalCenter(*c.collider)) - bodyPos);
    const Quat localRot = glm::normalize(invRot * ct.Rotation());
    compound->addChildShape(btTransform(ToBt(localRot), ToBt(localPos)), shape.get());
    if (b.children.empty()) {
      friction = c.collider->Friction();
      restitution = c.collider->Bounciness();
    }
    // The records, offsets and shapes are appended together with the compound's children, so index
    // i means the same collider in each.
    b.children.push_back(&c);
    // Sync rebuilds the shape when this difference changes. Versions 12 and 5 store 7; if the
    // child alone goes to 13, the difference becomes 8. It is signed because a child's version may
    // be below its body's.
    b.childVersionOffsets.push_back(static_cast<std::int64_t>(ct.Version()) -
                                    static_cast<std::int64_t>(bt.Version()));
    shapes.push_back(std::move(shape));
  }
  // The body must switch to the new compound before the next line frees the old one.
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  b.childShapes = std::move(shapes);
  b.body->setFriction(friction);
  b.body->setRestitution(restitution);
  b.syncedScale = bt.LossyScale();
  // Needs the new compound in place, since the inertia is worked out from its children.
  ApplyBodySettings(b);
  b.shapeDirty = false;
  AddToWorld(b);
}

void WorldImpl::RebuildStandalone(ColliderRec& c) {
  // Bullet holds a raw pointer to the object, so it must leave the world before the shape and
  // object are replaced.
  RemoveFromWorld(c);
  Collider& col = *c.collider;
  Transform& t = col.GetTransform();
  const Vec3 scale = t.LossyScale();
  const Vec3 half = HalfExtents(col, scale);
  c.shape = std::make_unique<btBoxShape>(ToBt(half));
  FitMargin(*c.shape, half);
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c);
  c.object->setUserIndex(kColliderKind);
  // Only triggers ride on a body as objects of their own.
  int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // A trigger still reports its overlaps but pushes nothing.
  if (col.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  // Bullet refreshes the boxes of active objects every step; a static one is refreshed when it
  // moves. A pair needs one active side, which the body (or the trigger riding on it) is.
  if (c.body)
    c.object->forceActivationState(DISABLE_DEACTIVATION);
  else
    c.object->setActivationState(ISLAND_SLEEPING);
  c.object->setFriction(col.Friction());
  c.object->setRestitution(col.Bounciness());
  c.syncedScale = scale;
  c.layer = col.GetGameObject().Layer();
  c.boxStale = false;
  // No box refresh is needed here, because adding the object to the world computes its box.
  PlaceStandalone(c, false);
  AddToWorld(c);
}

void WorldImpl::PlaceStandalone(ColliderRec& c, bool refreshBox) {
  Transform& t = c.collider->GetTransform();
  c.object->setWorldTransform(
      btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(LocalCenter(*c.collider)))));
  if (c.inWorld && refreshBox) world->updateSingleAabb(c.object.get());
  c.syncedVersion = t.Version();
}

// Takes a pose set by the game into Bullet. Equal versions mean the object has not changed since
// the last copy in either direction; the velocity is left alone.
void WorldImpl::PullBody(BodyRec& b) {
  Transform& t = b.rigidbody->GetTransform();
  if (t.Version() == b.syncedVersion) return;
  const btTransform x(ToBt(t.Rotation()), ToBt(t.Position()));
  b.body->setWorldTransform(x);
  // Bullet derives a kinematic body's velocity from the gap between its two poses, so moving both
  // makes this a jump without speed.
  b.body->setInterpolationWorldTransform(x);
  if (b.inWorld) world->updateSingleAabb(b.body.get());
  b.boxStale = false;
  b.syncedVersion = t.Version();
  // Sizes are baked into the boxes, so a new scale needs a new shape, not just a new pose.
  if (!SameScale(t.LossyScale(), b.syncedScale)) b.shapeDirty = true;
}

void WorldImpl::PlaceBody(BodyRec& b, const Vec3& position, const Quat& rotation) {
  // Picks up pending changes first: the version is overwritten below without a look at the scale,
  // and a resize by the game would be lost.
  PullBody(b);
  Transform& t = b.rigidbody->GetTransform();
  t.SetPositionAndRotation(position, rotation);
  if (t.Version() == b.syncedVersion) return;
  const btTransform x(ToBt(t.Rotation()), ToBt(t.Position()));
  b.body->setWorldTransform(x);
  b.body->setInterpolationWorldTransform(x);
  b.syncedVersion = t.Version();
  // Unlike Teleport, this leaves the bounding box to the next query or step, so repeated
  // placements cost one refresh.
  b.boxStale = boxesStale = true;
}

void WorldImpl::PushBodyToObject(BodyRec& b) {
  Transform& t = b.rigidbody->GetTransform();
  const btTransform& x = b.body->getWorldTransform();
  t.SetPositionAndRotation(FromBt(x.getOrigin()), glm::normalize(FromBt(x.getRotation())));
  // Records the write as already known, or the next PullBody would take it for a move by the game.
  b.syncedVersion = t.Version();
}

void WorldImpl::Teleport(BodyRec& b, const Vec3& position, const Quat& rotation) {
  Transform& t = b.rigidbody->GetTransform();
  t.SetPositionAndRotation(position, rotation);
  PullBody(b);
}

// Compares flags and one change count instead of walking the lists, so repeated queries in an
// unchanged scene stay cheap.
bool WorldImpl::SyncNeeded(std::uint32_t triggerLayers) const {
  if (structureDirty || reAddAll || boxesStale || syncedChanges != Transform::ChangeCount())
    return true;
  // Layers need no sync for a query, which reads them from the objects; a stale box does if the
  // query may hit its trigger on the layer it has now.
  for (const ColliderRec* c : staleTriggers)
    if ((triggerLayers >> (c->collider->GetGameObject().Layer() & 31)) & 1u) return true;
  return false;
}

void WorldImpl::Sync(bool beforeStep, std::uint32_t triggerLayers) {
  if (reAddAll) ReAddAll();
  // Comes before the body loop because it only marks bodies whose set of colliders changed; the
  // loop then rebuilds them.
  if (structureDirty) ResolveStructure();
  // Wheel rays run before the step and see boxes.
  const bool refreshStale = !beforeStep || !preStepActions.empty();
  for (auto& owned : bodies) {
    BodyRec& b = *owned;
    GameObject& o = b.rigidbody->GetGameObject();
    if (o.Layer() != b.layer) {
      b.layer = o.Layer();
      RemoveFromWorld(b);
      AddToWorld(b);
    }
    PullBody(b);
    if (b.boxStale && refreshStale) {
      if (b.inWorld) world->updateSingleAabb(b.body.get());
      b.boxStale = false;
    }
    const auto bodyVersion = static_cast<std::int64_t>(b.rigidbody->GetTransform().Version());
    // Stops at the first child that moved relative to the body. Blank slots belong to removed
    // colliders, which have marked the shape already.
    for (std::size_t i = 0; i < b.children.size() && !b.shapeDirty; ++i)
      if (ColliderRec* c = b.children[i];
          c && static_cast<std::int64_t>(c->collider->GetTransform().Version()) - bodyVersion !=
                   b.childVersionOffsets[i])
        b.shapeDirty = true;
    if (b.shapeDirty) RebuildBody(b);
  }
  staleTriggers.clear();
  for (auto& owned : colliders) {
    ColliderRec& c = *owned;
    // Solid children have no object and were handled through their body above.
    if (!c.object) continue;
    const int layer = c.collider->GetGameObject().Layer();
    if (layer != c.layer) {
      c.layer = layer;
      RemoveFromWorld(c);
      AddToWorld(c);
      c.boxStale = false;
    }
    Transform& t = c.collider->GetTransform();
    if (t.Version() != c.syncedVersion) {
      if (!SameScale(t.LossyScale(), c.syncedScale)) {
        RebuildStandalone(c);
        continue;
      }
      // A collider without a body is static and Bullet will not refresh its box, so that happens
      // now. A trigger riding on a body moves often and is active, so its box can wait for the
      // step or for a query that may hit it.
      PlaceStandalone(c, !c.body);
      c.boxStale = c.body != nullptr;
    }
    if (!c.boxStale) continue;
    // With bit 3 set, a stale trigger on layer 3 is refreshed now; the others are listed so that
    // SyncNeeded can find them for a later query.
    if ((triggerLayers >> (c.layer & 31)) & 1u) {
      if (c.inWorld) world->updateSingleAabb(c.object.get());
      c.boxStale = false;
    } else {
      staleTriggers.push_back(&c);
    }
  }
  if (refreshStale) boxesStale = false;
  syncedChanges = Transform::ChangeCount();
}

void WorldImpl::Step(float dt) {
  inStep = true;
  Sync(true);
  if (!sparesKept) {
    // The scene is in: what play adds beyond it takes Bullet's blocks from the spares.
    sparesKept = true;
    KeepSpareBulletBlocks();
  }
  for (auto& owned : bodies) {
    BodyRec& b = *owned;
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (rb.IsKinematic()) {
      btVector3 moved(0, 0, 0);
      if (b.hasTarget) {
        moved = b.target.getOrigin() - body.getWorldTransform().getOrigin();
        // Only the world pose moves, so Bullet sees the gap to the former pose and gives the body
        // the speed with which it pushes others.
        body.setWorldTransform(b.target);
        b.hasTarget = false;
      }
      // A move of 0.1 in a step of 0.02 gives 5; without a target the result is zero.
      b.preStepVelocity = FromBt(moved / dt);
      continue;
    }
    // Drag 2 at a dt of 0.02 keeps 0.96 of the speed. The floor at 0 stops a large drag from
    // reversing the motion.
    btVector3 v = body.getLinearVelocity() * std::max(0.0f, 1.0f - rb.Drag() * dt);
    btVector3 w = body.getAngularVelocity() * std::max(0.0f, 1.0f - rb.AngularDrag() * dt);
    // Scaling the whole vector keeps the axis of spin: a length of 10 with a limit of 7 is
    // multiplied by 0.7.
    if (const float len = w.length(); len > rb.MaxAngularVelocity() && len > 0)
      w *= rb.MaxAngularVelocity() / len;
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    b.preStepVelocity = FromBt(v);
    b.preStepPosition = body.getWorldTransform().getOrigin();
    b.preStepRotation = body.getWorldTransform().getRotation();
  }
  // These run after drag, so the speed they add is not damped until the next step.
  for (std::size_t i = 0; i < preStepActions.size(); ++i)
    preStepActions[i]->updateAction(world.get(), dt);
  // Zero substeps makes Bullet take a single step of exactly dt, with no time carried over and no
  // interpolation.
  world->stepSimulation(dt, 0, dt);
  ++stepCount;
  // The step refreshed every active object's box.
  boxesStale = false;
  for (ColliderRec* c : staleTriggers) c->boxStale = false;
  staleTriggers.clear();
  for (auto& owned : bodies) {
    BodyRec& b = *owned;
    b.boxStale = false;
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (!rb.IsKinematic() && rb.Constraints() != RigidbodyConstraints::None) {
      // The solver only approximately respects the factors; frozen means exactly frozen.
      const auto c = rb.Constraints();
      btTransform x = body.getWorldTransform();
      btVector3 p = x.getOrigin(), v = body.getLinearVelocity(), w = body.getAngularVelocity();
      for (int axis = 0; axis < 3; ++axis) {
        // The shifts assume consecutive flag bits for X, Y and Z: 2, 4, 8 for position and 16, 32,
        // 64 for rotation.
        if (HasFlags(c, static_cast<RigidbodyConstraints>(2u << axis))) {
          p[axis] = b.preStepPosition[axis];
          v[axis] = 0;
        }
        if (HasFlags(c, static_cast<RigidbodyConstraints>(16u << axis))) w[axis] = 0;
      }
      x.setOrigin(p);
      if (HasFlags(c, RigidbodyConstraints::FreezeRotation)) x.setRotation(b.preStepRotation);
      body.setWorldTransform(x);
      body.setInterpolationWorldTransform(x);
      body.setLinearVelocity(v);
      body.setAngularVelocity(w);
    }
    // Comes after the frozen axes are restored, so objects receive the corrected pose.
    PushBodyToObject(b);
  }
  ScanContacts();
  DiffPairs();
  // Cleared before the flush, so callbacks run when the step is over and the bodies' poses are
  // written.
  inStep = false;
  Flush();
}

}  // namespace physics_detail

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<physics_detail::WorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
  return Engine::Get().GetSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float dt) {
  // Step divides by dt, so zero, negative and NaN values are dropped here.
  if (dt > 0) impl->Step(dt);
}

Vec3 PhysicsWorld::Gravity() const {
  return impl->gravity;
}

void PhysicsWorld::Gravity(const Vec3& value) {
  impl->gravity = value;
  // Bullet's world gravity is zero and each body carries its own, so a new value has to be handed
  // to them one by one.
  for (auto& b : impl->bodies) impl->ApplyBodySettings(*b);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Also keeps the shifts below within 32 bits.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Called both ways round to keep the matrix symmetric: ignoring 8 and 3 clears bit 3 of entry 8
  // and bit 8 of entry 3.
  auto set = [&](int x, int y) {
    if (ignore)
      impl->layerMasks[x] &= ~(1u << y);
    else
      impl->layerMasks[x] |= 1u << y;
  };
  set(a, b);
  set(b, a);
  // Left to the next Sync, so setting many pairs in a row costs one pass.
  impl->reAddAll = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !impl->LayersCollide(a, b);
}

bool PhysicsWorld::QueriesHitTriggers() const {
  return impl->queriesHitTriggers;
}

void PhysicsWorld::QueriesHitTriggers(bool value) {
  // Takes effect without a sync, since Raycast reads it on each call.
  impl->queriesHitTriggers = value;
}

}  // namespace engine
