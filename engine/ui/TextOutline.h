#pragma once
// The edge a text may carry (Text::Outline): each glyph is repeated in the edge's colour,
// shifted width reference units along both diagonals (at least one pixel), beneath the glyphs
// of the whole text, which reads as an outline with a slight drop toward the lower right.
#include "engine/core/Math.h"

namespace engine {

struct TextOutline {
  Color color{0, 0, 0, 0};
  float width = 0;

  bool Visible() const { return color.a > 0 && width > 0; }
  bool operator==(const TextOutline&) const = default;
};

}  // namespace engine
