#pragma once
// The OpenGL render backend: draws every camera's view of the scene (lit, textured, fogged
// meshes, blob shadows, particles, lamp glows and lens flares) and then the UI on top. Create it
// with a current OpenGL 3.3 core or OpenGL ES 3.0 context and install it in the render system;
// it must be destroyed while that context is still current.
#include <memory>

#include "engine/render/RenderSystem.h"

namespace engine {

class GlRenderer final : public RenderBackend {
 public:
  // Null (with a line on the error log) when the shaders do not build. es selects the
  // OpenGL ES shading language version.
  static std::unique_ptr<GlRenderer> Create(bool es);
  ~GlRenderer() override;

  void Draw(const RenderSystem& world) override;

  // Something drawn over the scene in window pixels after every camera (the UI).
  class Overlay {
   public:
    virtual ~Overlay() = default;
    virtual void Draw(int width, int height) = 0;
  };
  void SetOverlay(std::unique_ptr<Overlay> overlay);

  struct Impl;

 private:
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
  std::unique_ptr<Overlay> overlay;
};

}  // namespace engine
