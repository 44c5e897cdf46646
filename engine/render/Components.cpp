// Registration and visibility of the simple render components.
#include "engine/core/GameObject.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// The copy leaves other holders of the shared material untouched. SharedMaterial(value) clears
// ownsCopy, so the next call here copies the new material.
const std::shared_ptr<Material>& MeshRenderer::MaterialInstance() {
  if (!ownsCopy) {
    // Without a material a default one is made, so the result is never null.
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    ownsCopy = true;
  }
  return material;
}

bool MeshRenderer::Visible() const {
  // Checking mesh and material here lets a caller dereference both once this returns true.
  return enabled && mesh && material && GetGameObject().ActiveInHierarchy();
}

void MeshRenderer::Awake() {
  // Registered whatever its enabled flag says; Visible applies that flag when asked.
  RenderSystem::Get().Add(this);
}
void MeshRenderer::OnDestroy() {
  RenderSystem::Remove(this);
}

bool Light::ActiveAndEnabled() const {
  return enabled && GetGameObject().ActiveInHierarchy();
}
void Light::Awake() {
  RenderSystem::Get().Add(this);
}
void Light::OnDestroy() {
  RenderSystem::Remove(this);
}

bool LensFlare::ActiveAndEnabled() const {
  return enabled && GetGameObject().ActiveInHierarchy();
}
void LensFlare::Awake() {
  RenderSystem::Get().Add(this);
}
void LensFlare::OnDestroy() {
  RenderSystem::Remove(this);
}

}  // namespace engine
