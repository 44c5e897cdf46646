#pragma once
// The OpenGL render backend: draws every camera's view of the scene (lit, textured, fogged
// meshes, blob shadows, particles, lamp glows and lens flares) and then the UI on top. Create it
// with a current OpenGL 3.3 core or OpenGL ES 3.0 context and install it in the render system;
// it must be destroyed while that context is still current.
//
// Each Draw first works out the whole frame (what every camera sees, the sprites, the UI) and
// leaves the GL untouched when that equals the last frame drawn: a picture that did not change
// is not drawn again. The window then keeps showing it, so the caller swaps only when Drew().
#include <cstdint>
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
  // Whether the last Draw drew a new picture into the back buffer.
  bool Drew() const;
  // The next Draw draws even an unchanged picture: after the window was uncovered, or before
  // the back buffer is read.
  void Invalidate();

  // What the last drawn frame sent to the GL, pass by pass: draw calls and vertices (a vertex
  // of an instanced mesh counts once for every instance). The UI over it is not counted.
  struct PassCount {
    long calls = 0;
    long vertices = 0;
  };
  struct DrawCounts {
    PassCount opaque, shadows, blended, sprites;
  };
  const DrawCounts& LastDrawCounts() const;

  // Something drawn over the scene in window pixels after every camera (the UI).
  class Overlay {
   public:
    virtual ~Overlay() = default;
    // Works out what the overlay will draw over a window of that size and returns a digest of
    // it: two equal digests draw the same pixels. Called every frame, before Draw.
    virtual std::uint64_t Prepare(int width, int height) = 0;
    // Draws what the last Prepare worked out.
    virtual void Draw() = 0;
  };
  void SetOverlay(std::unique_ptr<Overlay> overlay);

  struct Impl;

 private:
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
  std::unique_ptr<Overlay> overlay;
  bool drew = false;
};

}  // namespace engine
