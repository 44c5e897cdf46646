#include "game/endless/PatchEndTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void PatchEndTrigger::Start() {
  environmentRegenerator = GetGameObject().GetComponentInParent<EnvironmentRegenerator>();
}

void PatchEndTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.GetGameObject().Root().CompareTag("Player")) return;
  if (EnvironmentRegenerator* ring = environmentRegenerator.Get()) ring->Regenerate();
}
