#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {
namespace {

constexpr float kLongestRay = 1e6f;

// Nearest hit among the colliders that pass the mask, judged per compound child.
struct NearestHit final : btCollisionWorld::RayResultCallback {
  const physics_detail::WorldImpl* world = nullptr;
  int layerMask = ~0;
  bool hitTriggers = true;
  physics_detail::ColliderRec* collider = nullptr;
  btVector3 normal{0, 0, 0};

  bool Passes(const physics_detail::ColliderRec& c) const {
    if (!((layerMask >> (c.collider->GetGameObject().Layer() & 31)) & 1)) return false;
    return hitTriggers || !c.collider->IsTrigger();
  }

  // Objects no hit on them could count are left out before the exact ray test, which is the
  // costly part; a body counts if any of its children may.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o.getUserIndex() == physics_detail::kColliderKind)
      return Passes(*static_cast<const physics_detail::ColliderRec*>(o.getUserPointer()));
    const auto& body = *static_cast<const physics_detail::BodyRec*>(o.getUserPointer());
    for (const physics_detail::ColliderRec* c : body.children)
      if (c && Passes(*c)) return true;
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    physics_detail::ColliderRec* c = world->ColliderFor(*r.m_collisionObject, child);
    if (!c || r.m_hitFraction > m_closestHitFraction || !Passes(*c)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit* hit, int layerMask) {
  const float length = glm::length(direction);
  if (!(length > 1e-8f) || !(maxDistance > 0)) return false;
  const float reach = std::isfinite(maxDistance) ? std::min(maxDistance, kLongestRay) : kLongestRay;
  const Vec3 dir = direction / length;
  const auto triggerLayers = impl->queriesHitTriggers ? static_cast<std::uint32_t>(layerMask) : 0u;
  if (impl->SyncNeeded(triggerLayers)) impl->Sync(false, triggerLayers);
  NearestHit cb;
  cb.world = impl.get();
  cb.layerMask = layerMask;
  cb.hitTriggers = impl->queriesHitTriggers;
  // The default sub-simplex cast is off by centimetres at road distances.
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  const btVector3 from = physics_detail::ToBt(origin);
  const btVector3 to = physics_detail::ToBt(origin + dir * reach);
  impl->world->rayTest(from, to, cb);
  if (!cb.collider) return false;
  if (hit) {
    const float distance = cb.m_closestHitFraction * reach;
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
