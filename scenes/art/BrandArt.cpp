#include "scenes/art/BrandArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scenes::art {
namespace {

struct Rgb {
  float r, g, b;
};

constexpr Rgb kNavy{0.07f, 0.09f, 0.17f};
constexpr Rgb kOrange{0.95f, 0.62f, 0.1f};
constexpr Rgb kAmber{1.0f, 0.82f, 0.3f};
constexpr Rgb kAsphalt{0.2f, 0.22f, 0.3f};
constexpr Rgb kPaint{0.95f, 0.95f, 0.97f};

// Signed distance to a rounded box centred at the origin (half extents h, corner radius r).
float RoundedBox(float x, float y, float h, float r) {
  const float qx = std::abs(x) - h + r, qy = std::abs(y) - h + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance to the segment from (ax, ay) to (bx, by).
float Segment(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  const float ex = px - dx * t, ey = py - dy * t;
  return std::sqrt(ex * ex + ey * ey);
}

// An upward chevron with its tip at (0.5, tipY), arms reaching down to either side.
float Chevron(float x, float y, float tipY, float halfWidth, float drop, float thickness) {
  return std::min(Segment(x, y, 0.5f - halfWidth, tipY + drop, 0.5f, tipY),
                  Segment(x, y, 0.5f, tipY, 0.5f + halfWidth, tipY + drop)) -
         thickness;
}

// The road narrows from the badge's foot towards a horizon; with it, lines and dashes narrow.
constexpr float kHorizon = 0.47f, kFoot = 0.86f;
float RoadHalfWidth(float y) {
  const float t = (y - kHorizon) / (kFoot - kHorizon);
  return 0.03f + 0.29f * t;
}

float Road(float x, float y) {
  const float across = std::abs(x - 0.5f) - RoadHalfWidth(y);
  const float along = std::max(kHorizon - y, y - kFoot);
  return std::max(across, along);
}

// Centre dashes, longer as they come nearer.
float Dashes(float x, float y) {
  constexpr float spans[][2] = {{0.50f, 0.54f}, {0.59f, 0.66f}, {0.72f, 0.84f}};
  float d = 1;
  for (const auto& s : spans) {
    const float half = RoadHalfWidth(y) * 0.07f;
    d = std::min(d, std::max(std::abs(x - 0.5f) - half, std::max(s[0] - y, y - s[1])));
  }
  return d;
}

float EdgeLines(float x, float y) {
  const float hw = RoadHalfWidth(y);
  const float line = std::abs(std::abs(x - 0.5f) - hw * 0.88f) - hw * 0.035f;
  return std::max(line, std::max(kHorizon + 0.02f - y, y - kFoot));
}

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

engine::TextureImage BrandLogo(int size) {
  size = std::max(size, 16);
  engine::TextureImage image{size, size,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  const float pixel = 1.0f / static_cast<float>(size);
  // Coverage of a shape at this signed distance, smoothed over about one pixel.
  auto cover = [pixel](float d) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); };
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * pixel;
      const float y = (static_cast<float>(py) + 0.5f) * pixel;  // down the picture
      const float badge = RoundedBox(x - 0.5f, y - 0.5f, 0.47f, 0.16f);
      const float alpha = cover(badge);
      // Rim, then the sky fading to the ground, then road, paint and chevrons on top.
      Rgb c = kOrange;
      const float inner = cover(badge + 0.035f);
      c = Mix(c, Mix(kNavy, {0.11f, 0.14f, 0.25f}, std::clamp((y - 0.1f) / 0.8f, 0.0f, 1.0f)),
              inner);
      c = Mix(c, kAsphalt, cover(Road(x, y)) * inner);
      c = Mix(c, kPaint, cover(EdgeLines(x, y)) * inner);
      c = Mix(c, kPaint, cover(Dashes(x, y)) * inner);
      c = Mix(c, kAmber, cover(Chevron(x, y, 0.33f, 0.13f, 0.1f, 0.025f)) * inner);
      c = Mix(c, kOrange, cover(Chevron(x, y, 0.19f, 0.17f, 0.12f, 0.03f)) * inner);
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      out[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
      out[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
      out[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
      out[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
    }
  return image;
}

void RegisterBrandLogo(const std::string& textureName) {
  // Painted once per name: adding a texture again makes renderers upload every texture anew.
  if (textureName.empty() || engine::Textures::Has(textureName)) return;
  engine::Textures::Add(textureName, BrandLogo());
}

}  // namespace scenes::art
