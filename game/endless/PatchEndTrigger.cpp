#include "game/endless/PatchEndTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/endless/GameplayController.h"

void PatchEndTrigger::Start() {
  environmentRegenerator = GetGameObject().GetComponentInParent<EnvironmentRegenerator>();
}

void PatchEndTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.GetGameObject().Root().CompareTag("Player")) return;
  // After the end the camera stands still while the car coasts on; moving the patches on with
  // the car would leave the camera over empty ground.
  if (GameplayController::RunIsOver()) return;
  // A car has several colliders; the first one out advances the ring, the rest would move the
  // patch under the car ahead. The patch moves on before the car can reach this trigger again.
  const engine::Vec3 here = GetTransform().Position();
  if (passed && here == passedAt) return;
  passed = true;
  passedAt = here;
  if (EnvironmentRegenerator* ring = environmentRegenerator.Get()) ring->Regenerate();
}
