/*
 * Turns the body's velocity into a smoke on/off state each frame. Start fills in a missing body,
 * and Update does nothing without one or while time stands still. The particle systems are told
 * only when the state flips.
 */
#include "scenes/art/TyreSmoke.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace scenes::art {

void TyreSmoke::Start() {
  if (!body) body = GetComponent<engine::Rigidbody>();
}

void TyreSmoke::Update() {
  const engine::Rigidbody* rb = body.Get();
  const float dt = engine::Time::DeltaTime();
  if (!rb || dt <= 0) return;
  const engine::Vec3 velocity = rb->Velocity();
  const float forward = glm::dot(velocity, GetTransform().Forward());
  const float sideways = std::fabs(glm::dot(velocity, GetTransform().Right()));
  // Falling from 20 to 19.8 m/s within 1/60 s gives 12 m/s². The first frame has no earlier speed,
  // so it counts as no loss.
  const float lost = measured ? (std::fabs(lastForward) - std::fabs(forward)) / dt : 0;
  const bool moving = std::fabs(forward) > minSpeed || std::fabs(lastForward) > minSpeed;
  lastForward = forward;
  measured = true;
  const bool skid = moving && (sideways > slideSpeed || lost > brakeDecel);
  left = skid ? hold : std::max(0.0f, left - dt);
  if ((left > 0) == smoking) return;
  smoking = left > 0;
  for (const auto& puff : puffs)
    if (engine::ParticleSystem* p = puff.Get()) smoking ? p->Play() : p->Stop();
}

}  // namespace scenes::art
