#pragma once
// Internal to the OpenGL backend: the UI font rasterised with stb_truetype into one glyph
// atlas (a single-channel texture of coverage), glyphs baked on first use per pixel size. Its
// drawer reads the coverage as the alpha of white; the atlas keeps a small solid block so plain
// fills can be drawn from it too, in the same draw call as the texts.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {

struct Glyph {
  float advance = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box relative to the pen on the baseline, y down
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class Font {
 public:
  Font();
  ~Font();
  // False (with a warning) when the file is missing or not a font.
  bool Load(const std::string& path);
  bool Loaded() const { return loaded; }

  // The glyph of a code point at a pixel size; the atlas is refilled when it runs out.
  const Glyph& Get(std::uint32_t codePoint, int pixelSize);
  float Ascent(int pixelSize) const;
  float LineHeight(int pixelSize) const;
  float Kerning(std::uint32_t a, std::uint32_t b, int pixelSize) const;
  GLuint Texture() const { return texture; }
  // A texture coordinate inside the solid block: fully opaque white.
  float WhiteU() const { return kSolidCentre; }
  float WhiteV() const { return kSolidCentre; }
  // Bumps when the atlas was cleared: glyphs fetched before are stale.
  int Generation() const { return generation; }

 private:
  bool Bake(std::uint32_t codePoint, int pixelSize, Glyph& out);
  void ClearAtlas();

  static constexpr int kAtlas = 1024;
  static constexpr int kSolid = 4;  // the solid block's side, at (1, 1)
  static constexpr float kSolidCentre = (1 + kSolid * 0.5f) / kAtlas;
  std::vector<unsigned char> data;
  std::vector<unsigned char> info;  // stbtt_fontinfo storage
  std::vector<unsigned char> scratch;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  GLuint texture = 0;
  int penX = kSolid + 2, penY = 1, rowHeight = kSolid;
  int generation = 0;
  bool loaded = false;
  Glyph missing;
};

}  // namespace engine::gl
