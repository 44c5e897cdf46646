/*
 * Casts rays against the boxes of the physics world and forwards the Physics calls to the running
 * PhysicsWorld. A raycast first syncs the simulation if the scene has changed, then has the
 * broadphase pass the objects near the ray to a callback, which tests the real boxes and keeps the
 * nearest hit. The callback measures in fractions of the ray, and the raycast turns the winning
 * fraction into a point and a distance at the end.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/RayBox.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {
namespace {

// Replaces an infinite distance, so that the ray has a finite end point to measure fractions
// against.
constexpr float kLongestRay = 1e6f;

// The nearest hit among the colliders that pass the mask, judged per compound child: every
// collider is a box, tested exactly once it passes. Boxes are met in the broadphase's order and a
// later one must be strictly nearer, so ties go to the first; a ray that starts inside a box
// passes through it.
struct NearestHit final : btBroadphaseRayCallback {
  NearestHit(const btVector3& from, const btVector3& to, const physics_detail::WorldImpl& world,
             int layerMask, bool hitTriggers)
      : from(from), to(to), world(world), layerMask(layerMask), hitTriggers(hitTriggers) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // A zero component would divide by zero, so it gets a huge inverse: direction (0, -1, 0)
      // gives (large, -1, large), with a sign of 1 on Y alone.
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The ray's length, as dir is a unit vector. It is not shortened after a hit, so farther boxes
    // still arrive and Test turns them down.
    m_lambda_max = dir.dot(to - from);
  }

  bool Passes(const physics_detail::ColliderRec& c) const {
    // The layer is wrapped to 0..31 to keep the shift in range; a mask of -1 has every bit set and
    // lets any layer through.
    if (!((layerMask >> (c.collider->GetGameObject().Layer() & 31)) & 1)) return false;
    return hitTriggers || !c.collider->IsTrigger();
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (fraction == 0) return false;  // nothing can be nearer
    const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = o.getCollisionShape();
    if (o.getUserIndex() == physics_detail::kColliderKind) {
      auto& c = *static_cast<physics_detail::ColliderRec*>(o.getUserPointer());
      if (Passes(c) && shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        Test(c, o.getWorldTransform(), *static_cast<const btBoxShape*>(shape));
      return true;
    }
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return true;
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    const int count = compound.getNumChildShapes();
    for (int i = 0; i < count; ++i) {
      // The child's index leads to its record, so each box in a body is judged by its own layer
      // and trigger flag.
      physics_detail::ColliderRec* c = world.ColliderFor(o, i);
      if (c && Passes(*c) && compound.getChildShape(i)->getShapeType() == BOX_SHAPE_PROXYTYPE)
        Test(*c, o.getWorldTransform() * compound.getChildTransform(i),
             *static_cast<const btBoxShape*>(compound.getChildShape(i)));
    }
    return true;
  }

  void Test(physics_detail::ColliderRec& c, const btTransform& x, const btBoxShape& box) {
    physics_detail::RayBoxHit hit;
    if (!physics_detail::RayBox(x, box.getHalfExtentsWithMargin(), from, to, hit) ||
        hit.startsInside || !(hit.fraction < fraction))
      return;
    fraction = hit.fraction;
    normal = hit.normal;
    collider = &c;
  }

  btVector3 from, to;
  const physics_detail::WorldImpl& world;
  int layerMask;
  bool hitTriggers;
  // Starting at 1 with a strict comparison means a box met exactly at the ray's end is not a hit.
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
  physics_detail::ColliderRec* collider = nullptr;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit* hit, int layerMask) {
  const float length = glm::length(direction);
  // The negated tests also turn away NaN, and a zero direction could not be normalized.
  if (!(length > 1e-8f) || !(maxDistance > 0)) return false;
  const float reach = std::isfinite(maxDistance) ? std::min(maxDistance, kLongestRay) : kLongestRay;
  const Vec3 dir = direction / length;
  // With triggers left out of queries the mask is 0, so their stale boxes cannot force a sync.
  const auto triggerLayers = impl->queriesHitTriggers ? static_cast<std::uint32_t>(layerMask) : 0u;
  if (impl->SyncNeeded(triggerLayers)) impl->Sync(false, triggerLayers);
  const btVector3 from = physics_detail::ToBt(origin);
  const btVector3 to = physics_detail::ToBt(origin + dir * reach);
  NearestHit cb(from, to, *impl, layerMask, impl->queriesHitTriggers);
  impl->world->getBroadphase()->rayTest(from, to, cb);
  if (!cb.collider) return false;
  if (hit) {
    // dir has length 1, so the fraction scales straight to a distance: 0.25 of a reach of 50 is
    // 12.5.
    const float distance = cb.fraction * reach;
    hit->point = origin + dir * distance;
    hit->normal = glm::normalize(physics_detail::FromBt(cb.normal));
    hit->distance = distance;
    hit->collider = cb.collider->collider;
    hit->rigidbody = cb.collider->body ? cb.collider->body->rigidbody : nullptr;
  }
  return true;
}

Vec3 Physics::Gravity() {
  return PhysicsWorld::Get().Gravity();
}
void Physics::Gravity(const Vec3& value) {
  PhysicsWorld::Get().Gravity(value);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b);
}
bool Physics::QueriesHitTriggers() {
  return PhysicsWorld::Get().QueriesHitTriggers();
}
void Physics::QueriesHitTriggers(bool value) {
  PhysicsWorld::Get().QueriesHitTriggers(value);
}
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                      int layerMask) {
  return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, hit, layerMask);
}

}  // namespace engine
