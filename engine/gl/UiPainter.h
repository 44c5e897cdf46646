#pragma once
// Draws the UI over the scene: every graphic of the canvases' draw lists, in order, in window
// pixels. Images show their colour (times the control's state tint, which gives buttons their
// pressed and disabled looks), their sprite from the texture registry and their fill; texts are
// laid out by TextLayout and drawn in the theme's font with their rich-text runs (colour, size,
// bold struck twice, italic slanted); the focused input field shows a blinking caret. Plain
// fills are drawn without a texture read, and opaque ones without blending; the vertex buffer is
// sent to the GPU only when the UI's picture changed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/gl/GlRenderer.h"

namespace engine {

class UiPainter final : public GlRenderer::Overlay {
 public:
  // Null when the shaders do not build. A missing font only leaves texts undrawn.
  static std::unique_ptr<UiPainter> Create(const std::string& fontPath);
  ~UiPainter() override;
  std::uint64_t Prepare(int width, int height) override;
  void Draw() override;

  struct Impl;

 private:
  explicit UiPainter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
