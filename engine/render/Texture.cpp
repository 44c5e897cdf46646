/*
 * Keeps a process-wide store of named pictures and makes the built-in ones from noise and simple
 * arithmetic on first request. Find looks in the store, then asks Generate, and stores what it
 * gets, so a picture added under a built-in name takes precedence. Pictures are shared and
 * immutable: Add replaces the entry and raises the version, while holders of the earlier picture
 * keep it intact. The store has no lock, so calls from several threads need one outside.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Rgb {
  float r, g, b;
};

// Mixes the bits so that neighbouring inputs give unrelated outputs. It has no state: a picture
// comes out the same on every run.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}
// Hashes the pixel position and seed and maps the low 16 bits to 0 to 1, both ends included.
float Noise(int x, int y, std::uint32_t seed) {
  return static_cast<float>(Hash(static_cast<std::uint32_t>(x) * 73856093u ^
                                 static_cast<std::uint32_t>(y) * 19349663u ^ seed) &
                            0xffff) /
         65535.0f;
}
// Value noise on a grid of `cell` pixels, wrapping at `period` cells so textures tile.
float Smooth(int x, int y, int cell, int period, std::uint32_t seed) {
  const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const float tx = fx - x0, ty = fy - y0;
  // With cells of 16 and a period of 8, the column x = 127 lies in cell 7 and blends towards cell
  // 8, which wraps to 0, the left edge of the next tile. cell * period must equal the image size
  // for this to meet.
  auto n = [&](int a, int b) { return Noise(a % period, b % period, seed); };
  const float top = n(x0, y0) + (n(x0 + 1, y0) - n(x0, y0)) * tx;
  const float bottom = n(x0, y0 + 1) + (n(x0 + 1, y0 + 1) - n(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

// Calls pixel(x, y) for each pixel, row by row, and stores four bytes of RGBA. Colours outside 0
// to 1 are clamped here, so generators may overshoot.
template <class F>
TextureImage Paint(int w, int h, F&& pixel) {
  TextureImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto [c, a] = pixel(x, y);
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
      p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
      p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
    }
  return image;
}

struct Px {
  Rgb c;
  float a = 1;
};

Px Ground(int x, int y, Rgb base, Rgb alt, std::uint32_t seed) {
  // Cells of 16 pixels times 8 match the 128-pixel pictures. The next seed keeps the fine grain
  // independent of the broad patches.
  const float big = Smooth(x, y, 16, 8, seed), fine = Noise(x, y, seed + 1);
  const float k = big * 0.7f + fine * 0.3f;
  return {{base.r + (alt.r - base.r) * k, base.g + (alt.g - base.g) * k,
           base.b + (alt.b - base.b) * k}};
}

float Asphalt(int x, int y) {
  // Stays between 0.85 and 1, a light grey with faint grain; 8 * 16 again gives 128 pixels.
  return 0.85f + 0.15f * (Noise(x, y, 7) * 0.6f + Smooth(x, y, 8, 16, 9) * 0.4f);
}

TextureImage Generate(std::string_view name) {
  if (name == "white") return Paint(1, 1, [](int, int) { return Px{{1, 1, 1}}; });
  if (name == "asphalt")
    return Paint(128, 128, [](int x, int y) {
      const float v = Asphalt(x, y);
      return Px{{v, v, v}};
    });
  if (name == "road")
    return Paint(128, 128, [](int x, int y) {
      const float v = Asphalt(x, y);
      const bool edge = (x >= 4 && x < 8) || (x >= 120 && x < 124);
      // Paint on the first half of the rows only: repeated along the road, the tile yields dashes
      // as long as the gaps.
      const bool centre = x >= 62 && x < 66 && y < 64;
      if (edge || centre) return Px{{1, 1, 0.96f}};
      return Px{{v, v, v}};
    });
  if (name == "grass")
    return Paint(128, 128, [](int x, int y) {
      return Ground(x, y, {0.75f, 0.95f, 0.6f}, {1.0f, 1.05f, 0.75f}, 11);
    });
  if (name == "sand")
    return Paint(128, 128, [](int x, int y) {
      return Ground(x, y, {0.9f, 0.85f, 0.7f}, {1.0f, 0.95f, 0.82f}, 21);
    });
  if (name == "snow")
    return Paint(128, 128, [](int x, int y) {
      return Ground(x, y, {0.86f, 0.9f, 1.0f}, {1, 1, 1}, 31);
    });
  if (name == "concrete")
    return Paint(128, 128, [](int x, int y) {
      // Two dark pixels at the start of every 64 divide the tile into four slabs; the next tile's
      // seam closes the far edge.
      const bool seam = x % 64 < 2 || y % 64 < 2;
      const float v = (seam ? 0.7f : 0.92f) + 0.08f * Noise(x, y, 41);
      return Px{{v, v, v}};
    });
  if (name == "windows")
    return Paint(128, 128, [](int x, int y) {
      // 8 x 8 windows per tile; about a third lit.
      const int cx = x / 16, cy = y / 16, ix = x % 16, iy = y % 16;
      const bool glass = ix >= 3 && ix < 13 && iy >= 4 && iy < 13;
      if (!glass) return Px{{0.95f, 0.95f, 0.95f}};
      // Noise is taken per window, not per pixel, so a whole pane is either lit or dark.
      const bool lit = Noise(cx, cy, 51) > 0.62f;
      return lit ? Px{{1.0f, 0.9f, 0.6f}} : Px{{0.25f, 0.3f, 0.38f}};
    });
  if (name == "glow" || name == "blob" || name == "flare")
    return Paint(64, 64, [name](int x, int y) {
      // Pixel centres mapped to -1 to 1, so the picture is symmetric about its middle and alpha
      // reaches 0 at the rim, corners included.
      const float dx = (x + 0.5f - 32) / 32, dy = (y + 0.5f - 32) / 32;
      const float d = std::sqrt(dx * dx + dy * dy);
      float a = std::max(0.0f, 1 - d);
      // The blob is fully opaque out to a distance of 0.375, where 0.625 * 1.6 reaches 1; the
      // others fade faster, to 0.25 halfway out.
      a = name == "blob" ? std::min(1.0f, a * 1.6f) : a * a;
      if (name == "flare") {
        // Each ray is a thin band along an axis, fading out at 1/12 of the half-size, under 3
        // pixels from the centre line.
        const float rays =
            std::max(0.0f, 1 - std::abs(dx) * 12) + std::max(0.0f, 1 - std::abs(dy) * 12);
        a = std::min(1.0f, a + rays * std::max(0.0f, 1 - d) * 0.6f);
      }
      return name == "blob" ? Px{{0, 0, 0}, a} : Px{{1, 1, 1}, a};
    });
  // Find recognises an unknown name by the zero width of this empty image.
  return {};
}

struct Store {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_ptr<const TextureImage>, std::less<>> images;
  std::set<std::string, std::less<>> missing;  // unknown names already reported
  std::uint64_t version = 1;
};
Store& GetStore() {
  static Store store;
  return store;
}
}  // namespace

const std::vector<std::string>& Textures::BuiltInNames() {
  // These names must match those Generate handles: Has answers from this list without painting
  // anything, so a new built-in belongs in both places.
  static const std::vector<std::string> names = {"asphalt", "road",    "grass",    "sand",
                                                 "snow",    "windows", "concrete", "glow",
                                                 "flare",   "blob",    "white"};
  return names;
}

std::shared_ptr<const TextureImage> Textures::Find(std::string_view name) {
  Store& store = GetStore();
  if (auto it = store.images.find(name); it != store.images.end()) return it->second;
  TextureImage image = Generate(name);
  if (image.width == 0) {
    // Renderers draw plain white in its place; say so once, or a missing picture goes unseen.
    if (!name.empty() && store.missing.emplace(name).second)
      Debug::LogWarning("texture \"" + std::string(name) +
                        "\" is not registered; drawn plain white");
    // The failure is not stored as a picture, so a later Add under this name is found.
    return nullptr;
  }
  auto shared = std::make_shared<const TextureImage>(std::move(image));
  store.images.emplace(std::string(name), shared);
  return shared;
}

bool Textures::Has(std::string_view name) {
  if (GetStore().images.count(name)) return true;
  const auto& builtIns = BuiltInNames();
  return std::find(builtIns.begin(), builtIns.end(), name) != builtIns.end();
}

void Textures::Add(std::string name, TextureImage image) {
  Store& store = GetStore();
  // A rejected image leaves an earlier one of that name, and the version, unchanged. Four bytes
  // are needed per pixel: 2 by 2 takes 16.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Debug::LogWarning("texture \"" + name + "\" ignored: its pixel data does not match its size");
    return;
  }
  store.images[std::move(name)] = std::make_shared<const TextureImage>(std::move(image));
  // Lets callers that keep textures notice a change by comparing numbers. Find does not raise it,
  // as painting a built-in replaces nothing.
  ++store.version;
}

std::uint64_t Textures::Version() {
  return GetStore().version;
}

}  // namespace engine
