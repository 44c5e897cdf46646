#pragma once
// The render model's engine system: knows every live camera, renderer, light, flare and
// particle system, advances particles each frame, and hands the frame to a backend when one is
// installed. Without a backend (headless runs and tests) Render does nothing and every
// component keeps its state.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class MeshRenderer;
class Light;
class LensFlare;
class ParticleSystem;

struct FogSettings {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float start = 0;
  float end = 300;
};

struct SceneLook {
  FogSettings fog;
  Color ambient{0.35f, 0.37f, 0.42f, 1};
};

class RenderSystem;

// Draws one frame from the render system's lists. Implementations live outside the model.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Draw(const RenderSystem& world) = 0;
};

class RenderSystem final : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The running engine's render system (created on first use).
  static RenderSystem& Get();
  // Null when there is no engine or the system was never created.
  static RenderSystem* Find();

  // Runs after the other systems: sees the frame's final transforms.
  int Order() const override { return 1000; }
  void LateFrame() override;
  void Render() override;

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend* Backend() const { return backend.get(); }

  // Drawable size in pixels; cameras take their aspect from it.
  int ScreenWidth() const { return screenWidth; }
  int ScreenHeight() const { return screenHeight; }
  void ScreenSize(int width, int height);

  SceneLook& Look() { return look; }
  const SceneLook& Look() const { return look; }

  // Live components (awoken and not destroyed), in registration order; callers check activity.
  const std::vector<Camera*>& Cameras() const { return cameras; }
  const std::vector<MeshRenderer*>& Renderers() const { return renderers; }
  const std::vector<Light*>& Lights() const { return lights; }
  const std::vector<LensFlare*>& Flares() const { return flares; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return particleSystems; }

  // Component registration (their Awake and OnDestroy).
  void Add(Camera* c) { cameras.push_back(c); }
  void Add(MeshRenderer* r) { renderers.push_back(r); }
  void Add(Light* l) { lights.push_back(l); }
  void Add(LensFlare* f) { flares.push_back(f); }
  void Add(ParticleSystem* p) { particleSystems.push_back(p); }
  static void Remove(Camera* c);
  static void Remove(MeshRenderer* r);
  static void Remove(Light* l);
  static void Remove(LensFlare* f);
  static void Remove(ParticleSystem* p);

 private:
  std::unique_ptr<RenderBackend> backend;
  int screenWidth = 1280;
  int screenHeight = 720;
  SceneLook look;
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<Light*> lights;
  std::vector<LensFlare*> flares;
  std::vector<ParticleSystem*> particleSystems;
};

}  // namespace engine
