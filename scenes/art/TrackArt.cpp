#include "scenes/art/TrackArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scenes::art {
namespace {

struct Rgb {
  float r, g, b;
};

struct Palette {
  Rgb ground, groundAlt, road;
};

Palette PaletteFor(const std::string& name) {
  auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
  if (has("harbour")) return {{0.13f, 0.33f, 0.5f}, {0.2f, 0.42f, 0.58f}, {0.24f, 0.25f, 0.3f}};
  if (has("canyon")) return {{0.55f, 0.28f, 0.16f}, {0.68f, 0.4f, 0.22f}, {0.25f, 0.22f, 0.22f}};
  if (has("city")) return {{0.08f, 0.1f, 0.2f}, {0.16f, 0.18f, 0.3f}, {0.3f, 0.3f, 0.36f}};
  if (has("desert")) return {{0.8f, 0.66f, 0.4f}, {0.88f, 0.76f, 0.5f}, {0.3f, 0.27f, 0.26f}};
  if (has("alpine")) return {{0.82f, 0.87f, 0.94f}, {0.68f, 0.76f, 0.86f}, {0.26f, 0.28f, 0.34f}};
  return {{0.22f, 0.45f, 0.2f}, {0.3f, 0.55f, 0.26f}, {0.25f, 0.26f, 0.3f}};
}

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float Hash(unsigned x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return static_cast<float>(x & 0xffff) / 65535.0f;
}

}  // namespace

engine::TextureImage TrackPicture(const std::string& textureName, unsigned seed, int width) {
  width = std::max(width, 16);
  const int height = width / 2;
  engine::TextureImage image{
      width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  const Palette palette = PaletteFor(textureName);
  // The loop: a radius that wobbles with the angle, the wobble's shape from the seed.
  const float a2 = 0.06f + 0.08f * Hash(seed * 3 + 1), p2 = 6.2832f * Hash(seed * 3 + 2);
  const float a3 = 0.04f + 0.06f * Hash(seed * 3 + 3), p3 = 6.2832f * Hash(seed * 5 + 7);
  auto radius = [&](float angle) {
    return 0.62f + a2 * std::sin(2 * angle + p2) + a3 * std::cos(3 * angle + p3);
  };
  const float pixel = 2.0f / static_cast<float>(height);  // y spans -1..1
  auto cover = [pixel](float d) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); };
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      // x spans -2..2 and is squeezed back to a circle-like loop for the distance.
      const float x = (static_cast<float>(px) + 0.5f) * pixel - 2.0f;
      const float y = (static_cast<float>(py) + 0.5f) * pixel - 1.0f;
      const float lx = x / 2.2f, ly = y / 1.15f;
      const float angle = std::atan2(ly, lx);
      const float d = std::abs(std::sqrt(lx * lx + ly * ly) - radius(angle)) * 1.15f;
      const float mottled =
          0.5f + 0.5f * std::sin(x * 7.3f + std::sin(y * 5.1f) * 2) * std::cos(y * 6.7f - x * 1.3f);
      Rgb c = Mix(palette.ground, palette.groundAlt, mottled * 0.6f);
      c = Mix(c, {0.95f, 0.95f, 0.97f}, cover(d - 0.085f));  // kerbs
      c = Mix(c, palette.road, cover(d - 0.07f));
      // The start line across the road on the right of the loop.
      const bool onStart = std::abs(y) < 0.03f && x > 0;
      c = Mix(c, {0.95f, 0.95f, 0.97f}, onStart ? cover(d - 0.07f) : 0.0f);
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * width + px) * 4];
      out[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
      out[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
      out[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
      out[3] = 255;
    }
  return image;
}

void RegisterTrackPicture(const std::string& textureName, unsigned seed) {
  // Painted once per name: adding a texture again makes renderers upload every texture anew.
  if (textureName.empty() || engine::Textures::Has(textureName)) return;
  engine::Textures::Add(textureName, TrackPicture(textureName, seed));
}

}  // namespace scenes::art
