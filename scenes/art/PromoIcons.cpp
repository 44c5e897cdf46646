/*
 * Paints square RGBA icons by formula, with no image files, and registers them as textures under
 * the names the catalogue gives. PromoIcon visits the pixels one by one, maps a pixel's centre
 * into a -1..1 square with y upwards, and asks Motif how strongly the light mark covers that
 * point. Coverage, not a yes or no, passes between them, which is what smooths the edges.
 */
#include "scenes/art/PromoIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/monetization/CrossPromotionCatalogue.h"

namespace scenes::art {
namespace {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// How much of the motif covers the point (x, y), both in -1..1 with y growing upwards.
float Motif(int motif, float x, float y, float pixel) {
  // Turns a signed distance, negative inside, into coverage over one pixel's width: d = 0 gives
  // 0.5, half a pixel inside gives 1, half a pixel outside gives 0.
  auto edge = [pixel](float d) { return Clamp01(0.5f - d / pixel); };
  switch (motif % 4) {
    case 0: {  // a road narrowing towards the horizon, with a dashed middle line
      if (y > 0.35f || y < -0.8f) return 0;
      const float half = 0.12f + (0.35f - y) * 0.45f;
      const float road = edge(std::abs(x) - half);
      const float rim = edge(std::abs(std::abs(x) - half) - 0.03f);
      // The 2 keeps fmod's argument positive, since y goes down to -0.8 here and fmod keeps the
      // sign of its first argument; without it the dashes below zero would merge into one line.
      const bool dash = std::fmod(y + 2.0f, 0.3f) < 0.16f;
      const float middle = dash ? edge(std::abs(x) - 0.025f - (0.35f - y) * 0.02f) : 0;
      return std::max(rim, middle) * road + 0.25f * road;
    }
    case 1: {  // a sun sitting on the horizon, with the ground below
      const float sun = edge(std::sqrt(x * x + (y + 0.05f) * (y + 0.05f)) - 0.45f);
      const float ground = y < -0.1f ? 1.0f : 0.0f;
      return std::max(sun * (y > -0.1f ? 1.0f : 0.0f), ground * 0.35f);
    }
    case 2: {  // two chevrons pointing up
      float best = 0;
      for (float top : {0.45f, 0.0f}) {
        const float d = std::abs(y - (top - std::abs(x) * 0.8f)) - 0.09f;
        best = std::max(best, edge(d) * (std::abs(x) < 0.6f ? 1.0f : 0.0f));
      }
      return best;
    }
    default: {  // three diamonds stacked on a slant
      float best = 0;
      for (int i = 0; i < 3; ++i) {
        const float cx = -0.35f + 0.35f * float(i), cy = -0.3f + 0.3f * float(i);
        best = std::max(best, edge(std::abs(x - cx) + std::abs(y - cy) - 0.25f));
      }
      return best;
    }
  }
}

}  // namespace

engine::TextureImage PromoIcon(engine::Color top, engine::Color bottom, int motif, int size) {
  size = std::max(size, 16);
  engine::TextureImage image{size, size,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  const float pixel = 2.0f / static_cast<float>(size);
  auto edge = [pixel](float d) { return Clamp01(0.5f - d / pixel); };
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * pixel - 1;
      const float y = 1 - (static_cast<float>(py) + 0.5f) * pixel;
      // Rounded tile: distance to a square of half-size 0.72 with corners rounded by 0.25.
      const float qx = std::max(std::abs(x) - 0.72f, 0.0f),
                  qy = std::max(std::abs(y) - 0.72f, 0.0f);
      // The tile ends at 0.72 + 0.25 = 0.97, which leaves a thin transparent margin inside the
      // image.
      const float tile = edge(std::sqrt(qx * qx + qy * qy) - 0.25f);
      const float t = Clamp01((1 - y) / 2);
      float r = top.r + (bottom.r - top.r) * t;
      float g = top.g + (bottom.g - top.g) * t;
      float b = top.b + (bottom.b - top.b) * t;
      const float mark = Clamp01(Motif(motif, x, y, pixel));
      r += (0.98f - r) * mark;
      g += (0.96f - g) * mark;
      b += (0.9f - b) * mark;
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      out[0] = static_cast<std::uint8_t>(Clamp01(r) * 255 + 0.5f);
      out[1] = static_cast<std::uint8_t>(Clamp01(g) * 255 + 0.5f);
      out[2] = static_cast<std::uint8_t>(Clamp01(b) * 255 + 0.5f);
      // Coverage goes into alpha alone: the colours are written outside the tile too,
      // unmultiplied, so filtering at its edge doesn't pull in black.
      out[3] = static_cast<std::uint8_t>(tile * 255 + 0.5f);
    }
  return image;
}

void RegisterPromoIcons(const CrossPromotionCatalogue& catalogue) {
  for (std::size_t i = 0; i < catalogue.games.size(); ++i) {
    const PromotedGame& game = catalogue.games[i];
    // The Has test comes first, so a second call repaints nothing; an entry with an empty icon
    // name gets no texture.
    if (!game.icon.empty() && !engine::Textures::Has(game.icon))
      engine::Textures::Add(game.icon,
                            PromoIcon(game.primary, game.secondary, static_cast<int>(i)));
  }
}

}  // namespace scenes::art
