/*
 * Rasterises characters of a TrueType font into one single-channel texture and answers the scaled
 * metrics that text layout needs. Load must succeed first: it keeps the file's bytes, which
 * stb_truetype goes on reading, and creates the texture. Get then serves glyphs from a map and
 * calls Bake on a miss; when the texture is full it starts over with ClearAtlas and bakes once
 * more. Each clearing raises generation, as glyph positions handed out before it no longer hold.
 */
#include "engine/gl/internal/GlFont.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {
stbtt_fontinfo* Info(std::vector<unsigned char>& storage) {
  return reinterpret_cast<stbtt_fontinfo*>(storage.data());
}
const stbtt_fontinfo* Info(const std::vector<unsigned char>& storage) {
  return reinterpret_cast<const stbtt_fontinfo*>(storage.data());
}
}  // namespace

Font::Font() : info(sizeof(stbtt_fontinfo)) {}

Font::~Font() {
  if (texture) glDeleteTextures(1, &texture);
}

bool Font::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (data.empty() ||
      stbtt_InitFont(Info(info), data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
    Debug::LogWarning("UI font \"" + path + "\" could not be read; texts are not drawn");
    data.clear();
    return false;
  }
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kAtlas) * kAtlas);
  // A block of full coverage at 1 to kSolid on both axes; the rest of the texture starts at zero.
  for (int y = 1; y <= kSolid; ++y)
    for (int x = 1; x <= kSolid; ++x) pixels[static_cast<std::size_t>(y) * kAtlas + x] = 255;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glyphs.reserve(1024);
  loaded = true;
  return true;
}

// The pen restarts to the right of the solid block, and rowHeight counts the block, so the first
// wrapped row begins below it at 1 + kSolid + 1. References that Get returned from the map dangle
// afterwards.
void Font::ClearAtlas() {
  glyphs.clear();
  penX = kSolid + 2;
  penY = 1;
  rowHeight = kSolid;
  ++generation;
}

float Font::Ascent(int px) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(Info(info), &ascent, &descent, &gap);
  return ascent * stbtt_ScaleForPixelHeight(Info(info), static_cast<float>(px));
}

float Font::LineHeight(int px) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(Info(info), &ascent, &descent, &gap);
  // descent is negative, so subtracting it adds. With ascent 1600, descent -400, gap 200 and px
  // 20, the scale is 20 / 2000 = 0.01 and the result 22.
  return (ascent - descent + gap) * stbtt_ScaleForPixelHeight(Info(info), static_cast<float>(px));
}

float Font::Kerning(std::uint32_t a, std::uint32_t b, int px) const {
  return stbtt_GetCodepointKernAdvance(Info(info), static_cast<int>(a), static_cast<int>(b)) *
         stbtt_ScaleForPixelHeight(Info(info), static_cast<float>(px));
}

const Glyph& Font::Get(std::uint32_t cp, int px) {
  if (!loaded) return missing;
  // Size and character share the key: px 16 and cp 65 give 16 * 2^32 + 65, so each size has its
  // own glyph.
  const std::uint64_t key = (static_cast<std::uint64_t>(px) << 32) | cp;
  if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
  Glyph g;
  if (!Bake(cp, px, g)) {
    ClearAtlas();
    if (!Bake(cp, px, g)) return missing;  // bigger than the whole atlas
  }
  return glyphs.emplace(key, g).first->second;
}

bool Font::Bake(std::uint32_t cp, int px, Glyph& g) {
  stbtt_fontinfo* f = Info(info);
  const float scale = stbtt_ScaleForPixelHeight(f, static_cast<float>(px));
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(f, static_cast<int>(cp), &advance, &bearing);
  g.advance = advance * scale;
  stbtt_GetCodepointBitmapBox(f, static_cast<int>(cp), scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
  const int w = g.x1 - g.x0, h = g.y1 - g.y0;
  if (w <= 0 || h <= 0) return true;  // blank, like a space
  if (penX + w + 1 > kAtlas) {
    penX = 1;
    penY += rowHeight + 1;
    rowHeight = 0;
  }
  // A glyph kAtlas - 2 wide still fits a fresh row, since 1 + w + 1 is exactly kAtlas.
  if (penY + h + 1 > kAtlas || w + 2 > kAtlas) return false;
  scratch.assign(static_cast<std::size_t>(w) * h, 0);
  stbtt_MakeCodepointBitmap(f, scratch.data(), w, h, w, scale, scale, static_cast<int>(cp));
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are w bytes with no padding; at GL's default alignment of 4, a glyph 5 wide would be read
  // 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, penX, penY, w, h, GL_RED, GL_UNSIGNED_BYTE, scratch.data());
  g.u0 = static_cast<float>(penX) / kAtlas;
  g.v0 = static_cast<float>(penY) / kAtlas;
  g.u1 = static_cast<float>(penX + w) / kAtlas;
  g.v1 = static_cast<float>(penY + h) / kAtlas;
  penX += w + 1;
  rowHeight = std::max(rowHeight, h);
  return true;
}

}  // namespace engine::gl
