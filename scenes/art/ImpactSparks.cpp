/*
 * Turns a fresh collision into sparks by moving one reusable burst to the place of contact and
 * restarting it, once the speed and tag checks have passed.
 */
#include "scenes/art/ImpactSparks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace scenes::art {
namespace {

bool Tagged(const engine::Collision& collision, const std::string& tag) {
  return (collision.gameObject && collision.gameObject->CompareTag(tag)) ||
         (collision.root && collision.root->CompareTag(tag));
}

}  // namespace

void ImpactSparks::OnCollisionEnter(const engine::Collision& collision) {
  engine::ParticleSystem* burst = sparks.Get();
  if (!burst || glm::length(collision.relativeVelocity) < minImpactSpeed) return;
  bool struck = false;
  for (const std::string& tag : tags) struck = struck || Tagged(collision, tag);
  if (!struck) return;
  // A collision without contact points falls back to this object's own position.
  burst->GetTransform().Position(collision.contacts.empty() ? GetTransform().Position()
                                                            : collision.contacts[0].point);
  // Stopping first lets a burst still playing from an earlier hit begin again.
  burst->Stop();
  burst->Play();
  ++bursts;
}

}  // namespace scenes::art
