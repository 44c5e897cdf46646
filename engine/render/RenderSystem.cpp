/*
 * Keeps raw pointers to the live render components, steps the particle systems late in the frame
 * and passes itself to the backend for drawing. The lists own nothing: a component adds its
 * pointer when it wakes and must remove it before it dies, or the list would dangle.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {
template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // Erasing shifts rather than swaps, which keeps registration order; an item not listed is
  // ignored.
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}
}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() {
  return Engine::Get().GetSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::LateFrame() {
  const float dt = Time::DeltaTime();
  // Simulating may not add or remove systems, so indexing stays valid.
  for (ParticleSystem* p : particleSystems)
    if (p->GetGameObject().ActiveInHierarchy()) p->Simulate(dt);
}

void RenderSystem::Render() {
  if (backend) backend->Draw(*this);
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> value) {
  backend = std::move(value);
}

void RenderSystem::ScreenSize(int width, int height) {
  // At least one pixel, so an aspect ratio never divides by zero.
  screenWidth = std::max(1, width);
  screenHeight = std::max(1, height);
}

// Find rather than Get: removal must not create a render system just to take a pointer out of it,
// and there is none once the engine is gone.
void RenderSystem::Remove(Camera* c) {
  if (RenderSystem* s = Find()) Erase(s->cameras, c);
}
void RenderSystem::Remove(MeshRenderer* r) {
  if (RenderSystem* s = Find()) Erase(s->renderers, r);
}
void RenderSystem::Remove(Light* l) {
  if (RenderSystem* s = Find()) Erase(s->lights, l);
}
void RenderSystem::Remove(LensFlare* f) {
  if (RenderSystem* s = Find()) Erase(s->flares, f);
}
void RenderSystem::Remove(ParticleSystem* p) {
  if (RenderSystem* s = Find()) Erase(s->particleSystems, p);
}

}  // namespace engine
