/*
 * GetDamage turns a crash into one lost life, then a respawn or the revive panel; separately,
 * BallGroundBalancing turns a body's motion along the ground below it.
 */
#include "game/levels/internal/BallHealth.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/MVL_GamePlay.h"

void BallHealth::GetDamage() {
  if (IsDone) return;
  IsDone = true;
  // A hit at 0 gives -1, which leads to the revive panel, and the count goes no lower.
  if (LifeCount >= 0) --LifeCount;
  MVL_GamePlay* level = MVL_GamePlay::Instance();
  if (!level) return;
  if (level->IsGameFinish || LifeCount < 0) {
    level->UpdateLifeCount(0);
    level->ShowRevivePanel();
    return;
  }
  level->UpdateLifeCount(LifeCount);
  level->RespawnVehicle();
}

void BallHealth::ResetCollision() {
  Invoke("ResetDone", 2, [this] { ResetDone(); });
}

void BallGroundBalancing::Start() {
  rigidbody = GetComponent<engine::Rigidbody>();
}

void BallGroundBalancing::FixedUpdate() {
  engine::Rigidbody* body = rigidbody.Get();
  if (!body) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(GetTransform().Position(), engine::Vec3(0, -1, 0), 25, &hit,
                                GroundMask))
    return;
  const engine::Vec3 velocity = body->Velocity();
  if (hit.distance <= distanceToDetect || glm::dot(velocity, hit.normal) <= distanceToDetect)
    return;
  const engine::Vec3 along = velocity - glm::dot(velocity, hit.normal) * hit.normal;
  const float speed = glm::length(velocity);
  const float rest = glm::length(along);
  // Over flat ground (3, 4, 0) becomes (5, 0, 0), so the speed is kept; a purely vertical velocity
  // has no direction left and becomes zero.
  body->Velocity(rest > 1e-6f ? along / rest * speed : engine::Vec3(0));
}
