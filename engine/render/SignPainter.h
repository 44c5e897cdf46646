#pragma once
// Short texts painted into a texture image for signs in the world (a time gate's board, a
// banner over the road), on the CPU and without a font file: a built-in stroke font of bold,
// rounded strokes in the style of road signs. It knows the digits, A to Z (lower-case letters
// are drawn as small capitals), space and + - . : ! / ; any other character leaves the gap of
// a space. The result is an ordinary TextureImage, so a material takes it by name once it is
// added to Textures.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct SignStyle {
  // Height of a capital letter in pixels; the image grows with it.
  int capHeight = 64;
  // Clear space around the text, in pixels.
  int padding = 16;
  // Stroke width as a share of the capital height.
  float strokeWidth = 0.16f;
  // Width of the outline drawn around every stroke, in pixels; 0 draws none.
  float outlineWidth = 0;
  Color ink{1, 1, 1, 1};
  Color outline{0, 0, 0, 1};
  Color background{0, 0, 0, 0};
};

// The text on the background, centred: the image is as wide as the text plus its padding and
// as high as a capital plus the padding (never under 1 × 1 pixel).
TextureImage PaintSign(std::string_view text, const SignStyle& style = {});

// The width in pixels the text's glyphs take at this capital height, without padding.
int SignTextWidth(std::string_view text, int capHeight);

// Whether the stroke font draws this character (rather than leaving a gap for it).
bool SignFontHas(char c);

}  // namespace engine
