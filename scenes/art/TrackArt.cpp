/*
 * Paints track pictures seen from above into RGBA images and registers them as textures by name.
 * One painter invents a loop from a seed and colours each pixel by its distance from it; the other
 * follows a circuit's real corners, stamps kerb, road and start line into a grid of marks and then
 * colours the grid. The second falls back on the first when the corners give no usable line.
 * FitTrackPicture is the one source of the scale and centre that place a circuit in its picture.
 */
#include "scenes/art/TrackArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace scenes::art {
namespace {

struct Rgb {
  float r, g, b;
};

struct Palette {
  Rgb ground, groundAlt, road;
};

// Looks for a theme word anywhere in the name, in lower case only. The first match wins, so
// \"harbour-city\" gets the harbour's colours; a name with none gets green land.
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

// Scrambles the bits so that neighbouring seeds give unrelated values, then maps the low 16 bits
// to 0 to 1, both included. The same input gives the same value, so a seed always paints the same
// loop.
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
  // Keeps the height, half the width, at 8 rows or more.
  width = std::max(width, 16);
  const int height = width / 2;
  engine::TextureImage image{
      width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  const Palette palette = PaletteFor(textureName);
  // The loop: a radius that wobbles with the angle, the wobble's shape from the seed.
  const float a2 = 0.06f + 0.08f * Hash(seed * 3 + 1), p2 = 6.2832f * Hash(seed * 3 + 2);
  // With both wobbles at their largest (0.14 and 0.10) the radius stays between 0.38 and 0.86, so
  // the loop never touches the centre.
  const float a3 = 0.04f + 0.06f * Hash(seed * 3 + 3), p3 = 6.2832f * Hash(seed * 5 + 7);
  auto radius = [&](float angle) {
    // Whole multiples of the angle make the radius meet itself where atan2 jumps from π to -π; a
    // fraction would leave a step in the road there.
    return 0.62f + a2 * std::sin(2 * angle + p2) + a3 * std::cos(3 * angle + p3);
  };
  const float pixel = 2.0f / static_cast<float>(height);  // y spans -1..1
  // Softens edges over one pixel: 1 from half a pixel inside, 0.5 on the edge, 0 from half a pixel
  // outside.
  auto cover = [pixel](float d) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); };
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      // x spans -2..2 and is squeezed back to a circle-like loop for the distance.
      const float x = (static_cast<float>(px) + 0.5f) * pixel - 2.0f;
      const float y = (static_cast<float>(py) + 0.5f) * pixel - 1.0f;
      const float lx = x / 2.2f, ly = y / 1.15f;
      const float angle = std::atan2(ly, lx);
      // Measured along the ray from the centre, not as the shortest way to the curve, then scaled
      // back to the units of y.
      const float d = std::abs(std::sqrt(lx * lx + ly * ly) - radius(angle)) * 1.15f;
      const float mottled =
          0.5f + 0.5f * std::sin(x * 7.3f + std::sin(y * 5.1f) * 2) * std::cos(y * 6.7f - x * 1.3f);
      Rgb c = Mix(palette.ground, palette.groundAlt, mottled * 0.6f);
      // The road is painted over a slightly wider kerb, which leaves a rim of 0.015 on each side:
      // about two pixels in a picture 256 high.
      c = Mix(c, {0.95f, 0.95f, 0.97f}, cover(d - 0.085f));  // kerbs
      c = Mix(c, palette.road, cover(d - 0.07f));
      // The start line across the road on the right of the loop.
      const bool onStart = std::abs(y) < 0.03f && x > 0;
      // Using the road's own coverage keeps the line off the kerbs.
      c = Mix(c, {0.95f, 0.95f, 0.97f}, onStart ? cover(d - 0.07f) : 0.0f);
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * width + px) * 4];
      out[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
      out[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
      out[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
      out[3] = 255;
    }
  return image;
}

// Boxes the line in and takes the smaller of the two scales, so the whole circuit fits with a 12%
// margin. One 400 by 100 at width 512 gets min(512 × 0.76 / 401, 256 × 0.76 / 101) = 0.97 pixels
// per unit. The line must have a length, or the box keeps its starting extremes.
TrackPictureFit FitTrackPicture(const packages::racing::CircuitLine& line, int width) {
  TrackPictureFit fit;
  fit.width = std::max(width, 16);
  fit.height = fit.width / 2;
  engine::Vec3 low(1e9f), high(-1e9f);
  for (float s = 0; s < line.Length(); s += 2) {
    low = glm::min(low, line.At(s));
    high = glm::max(high, line.At(s));
  }
  const float margin = 0.12f;
  // The added 1 keeps the division sound for a circuit without extent on one axis.
  fit.scale = std::min(static_cast<float>(fit.width) * (1 - 2 * margin) / (high.x - low.x + 1),
                       static_cast<float>(fit.height) * (1 - 2 * margin) / (high.z - low.z + 1));
  fit.cx = (low.x + high.x) / 2;
  fit.cz = (low.z + high.z) / 2;
  return fit;
}

engine::TextureImage TrackPicture(const std::vector<packages::racing::CircuitCorner>& corners,
                                  const engine::Color& road, const engine::Color& ground,
                                  int width) {
  const packages::racing::CircuitLine line(corners);
  if (!line.Usable()) return TrackPicture("", 0, width);
  const TrackPictureFit fit = FitTrackPicture(line, width);
  // The fit may have raised the width, and the grid and image must match it.
  width = fit.width;
  const int height = fit.height;
  std::vector<engine::Vec3> points;
  for (float s = 0; s < line.Length(); s += 2) points.push_back(line.At(s));
  auto toPixel = [&fit](const engine::Vec3& p) { return fit.ToPixel(p); };
  // Coverage by stamping discs along the line: kerb-wide first, road-wide inside it.
  std::vector<std::uint8_t> mark(static_cast<std::size_t>(width) * height, 0);
  // A share of the height, but at least 1.5 pixels so that the road still shows in tiny pictures.
  const float roadRadius = std::max(1.5f, static_cast<float>(height) * 0.035f);
  auto stamp = [&](const engine::Vec2& c, float radius, std::uint8_t value) {
    // Clipped to the picture; a disc wholly outside gives an empty range and writes nothing.
    const int x0 = std::max(0, static_cast<int>(c.x - radius)),
              x1 = std::min(width - 1, static_cast<int>(c.x + radius) + 1);
    const int y0 = std::max(0, static_cast<int>(c.y - radius)),
              y1 = std::min(height - 1, static_cast<int>(c.y + radius) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - c.x,
                    dy = static_cast<float>(y) + 0.5f - c.y;
        std::uint8_t& m = mark[static_cast<std::size_t>(y) * width + x];
        // The higher mark wins, so the kerb disc of the next step cannot cover road already laid
        // by the last one.
        if (dx * dx + dy * dy <= radius * radius) m = std::max(m, value);
      }
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The remainder joins the last point to the first and closes the loop.
    const engine::Vec2 a = toPixel(points[i]), b = toPixel(points[(i + 1) % points.size()]);
    // Two stamps per pixel, so a piece 10 pixels long gets 20 and shows no scallops; at least one,
    // so a very short piece is still marked.
    const int steps = std::max(1, static_cast<int>(glm::length(b - a) * 2));
    for (int k = 0; k < steps; ++k) {
      const engine::Vec2 c = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
      stamp(c, roadRadius + 1.2f, 1);
      stamp(c, roadRadius, 2);
    }
  }
  // The start line across the road.
  const engine::Vec2 start = toPixel(line.At(0));
  const engine::Vec3 right = line.Right(0);
  for (float t = -roadRadius; t <= roadRadius; t += 0.5f)
    stamp(start + engine::Vec2(right.x, -right.z) * t, 0.9f, 3);

  engine::TextureImage image{
      width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  // Brightening may push a channel above 1; the clamp on writing takes care of that.
  const Rgb groundRgb{ground.r, ground.g, ground.b},
      roadRgb{road.r * 1.3f, road.g * 1.3f, road.b * 1.3f};
  const Rgb groundAlt = Mix(groundRgb, {1, 1, 1}, 0.12f);
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      // Both are divided by the height, so the mottling keeps its shape at any picture size.
      const float x = static_cast<float>(px) / static_cast<float>(height),
                  y = static_cast<float>(py) / static_cast<float>(height);
      const float mottled = 0.5f + 0.5f * std::sin(x * 14.6f + std::sin(y * 10.2f) * 2) *
                                       std::cos(y * 13.4f - x * 2.6f);
      Rgb c = Mix(groundRgb, groundAlt, mottled * 0.6f);
      // Mark 0 keeps the mottled ground.
      switch (mark[static_cast<std::size_t>(py) * width + px]) {
        case 1:
          c = {0.95f, 0.95f, 0.97f};
          break;
        case 2:
          c = roadRgb;
          break;
        case 3:
          c = {0.97f, 0.97f, 0.97f};
          break;
        default:
          break;
      }
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * width + px) * 4];
      out[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
      out[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
      out[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
      out[3] = 255;
    }
  return image;
}

void RegisterTrackPicture(const std::string& textureName,
                          const std::vector<packages::racing::CircuitCorner>& corners,
                          const engine::Color& road, const engine::Color& ground) {
  // Painted once per name: adding a texture again makes renderers upload every texture anew.
  if (textureName.empty() || engine::Textures::Has(textureName)) return;
  // The first picture under a name stays: a later call with other corners or colours changes
  // nothing.
  engine::Textures::Add(textureName, TrackPicture(corners, road, ground));
}

void RegisterTrackPicture(const std::string& textureName, unsigned seed) {
  // Painted once per name: adding a texture again makes renderers upload every texture anew.
  if (textureName.empty() || engine::Textures::Has(textureName)) return;
  // Here the name is not only the key but also picks the palette.
  engine::Textures::Add(textureName, TrackPicture(textureName, seed));
}

}  // namespace scenes::art
