/*
 * Paints the menu's button marks from formulas instead of picture files. Distance describes each
 * mark as a signed distance built from simple shapes, joined with Union and carved with Cut, and
 * MenuIconImage samples it at every pixel centre to get the opacity. The enum, the switch in
 * Distance, the name table and kMenuIconCount have to stay in step when a mark is added.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Units.h"
#include "scenes/art/MenuIcons.h"

namespace scenes::art {
namespace {

// Signed distances in the icon's square from -1 to 1, y up: negative inside.
struct P {
  float x, y;
};

float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

float Circle(P p, P c, float r) {
  return Length(p.x - c.x, p.y - c.y) - r;
}

// Taking the absolute value measures from the circle's line on both sides, so radius 0.74 and
// width 0.14 cover 0.67 to 0.81.
float Ring(P p, P c, float r, float width) {
  return std::abs(Circle(p, c, r)) - width * 0.5f;
}

// The box is shrunk by `round`, measured, then grown again, which rounds the corners while the
// sides stay at lo and hi. `round` must not exceed half the shorter side.
float Box(P p, P lo, P hi, float round) {
  const float cx = (lo.x + hi.x) * 0.5f, cy = (lo.y + hi.y) * 0.5f;
  const float hx = (hi.x - lo.x) * 0.5f - round, hy = (hi.y - lo.y) * 0.5f - round;
  const float qx = std::abs(p.x - cx) - hx, qy = std::abs(p.y - cy) - hy;
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}

float Segment(P p, P a, P b, float width) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  // The nearest place along the line, held between its ends, which gives the stroke round caps.
  // The ends must differ, or this divides by zero.
  const float t =
      std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Length(p.x - a.x - dx * t, p.y - a.y - dy * t) - width * 0.5f;
}

// A convex polygon given counter-clockwise: the farthest of its edges' lines (exact on the
// edges, where the coverage is worked out).
float Convex(P p, std::initializer_list<P> corners) {
  float d = -1e9f;
  const P* v = corners.begin();
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P a = v[i], b = v[(i + 1) % n];
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float len = Length(ex, ey);
    // Positive to the right of the edge, hence the counter-clockwise order: clockwise corners
    // would turn the shape inside out. Two equal corners in a row would give a zero length to
    // divide by.
    d = std::max(d, ((p.x - a.x) * ey - (p.y - a.y) * ex) / len);
  }
  return d;
}

float Union(float a, float b) {
  return std::min(a, b);
}
float Cut(float a, float b) {
  return std::max(a, -b);
}

float Star(P p, float outer, float inner) {
  const float angle = std::atan2(p.x, p.y);  // 0 straight up
  const float sector = 2 * engine::kPi / 5;
  // Folds the five points onto one. The added ten turns keep fmod's input positive, and the extra
  // half sector centres the fold on a point: straight up gives 756° mod 72° − 36° = 0, the outer
  // radius.
  float a = std::fmod(angle + sector * 10.5f, sector) - sector * 0.5f;
  a = std::abs(a) / (sector * 0.5f);  // 0 at a point, 1 between two
  const float edge = outer + (inner - outer) * a;
  // A radial difference overstates the distance to a slanted edge, so it is scaled down to keep
  // the soft edge near one pixel wide.
  return (Length(p.x, p.y) - edge) * 0.7f;
}

float Gear(P p) {
  const float angle = std::atan2(p.y, p.x);
  // Eight teeth around the circle. The gain and clamp flatten the wave into tops and gaps, moving
  // the radius between 0.56 and 0.76.
  const float teeth = std::clamp(std::cos(angle * 8) * 2.2f, -1.0f, 1.0f) * 0.5f + 0.5f;
  const float body = (Length(p.x, p.y) - (0.56f + 0.2f * teeth)) * 0.8f;
  return Cut(body, Circle(p, {0, 0}, 0.24f));
}

float Distance(MenuIcon icon, P p) {
  switch (icon) {
    case MenuIcon::Play:
      return Convex(p, {{-0.45f, 0.68f}, {-0.45f, -0.68f}, {0.72f, 0}});
    case MenuIcon::Garage: {
      float car = Box(p, {-0.9f, -0.3f}, {0.9f, 0.18f}, 0.14f);
      car = Union(car, Convex(p, {{-0.52f, 0.1f}, {0.5f, 0.1f}, {0.3f, 0.55f}, {-0.34f, 0.55f}}));
      car = Cut(car, Convex(p, {{-0.34f, 0.2f}, {-0.04f, 0.2f}, {-0.04f, 0.45f}, {-0.24f, 0.45f}}));
      car = Cut(car, Convex(p, {{0.04f, 0.2f}, {0.36f, 0.2f}, {0.24f, 0.45f}, {0.04f, 0.45f}}));
      for (float x : {-0.5f, 0.5f}) {
        // The wheel arch has to be cut before the wheel is added, or the cut would remove the
        // wheel too. The two radii leave a gap of 0.09 around it.
        car = Cut(car, Circle(p, {x, -0.32f}, 0.3f));
        car = Union(car, Circle(p, {x, -0.32f}, 0.21f));
      }
      return car;
    }
    case MenuIcon::Store: {
      const float bag = Box(p, {-0.62f, -0.72f}, {0.62f, 0.28f}, 0.12f);
      // The second term is positive below the bag's top edge, so only the upper half of the ring
      // remains.
      const float handle = std::max(Ring(p, {0, 0.28f}, 0.3f, 0.12f), 0.28f - p.y);
      return Union(bag, handle);
    }
    case MenuIcon::FreeCoins:
      return Union(Ring(p, {0, 0}, 0.74f, 0.14f),
                   Convex(p, {{-0.22f, 0.38f}, {-0.22f, -0.38f}, {0.42f, 0}}));
    case MenuIcon::NoAds:
      return Union(Ring(p, {0, 0}, 0.68f, 0.16f),
                   Segment(p, {-0.48f, 0.48f}, {0.48f, -0.48f}, 0.16f));
    case MenuIcon::Settings:
      return Gear(p);
    case MenuIcon::RateUs:
      return Star(p, 0.88f, 0.38f);
    case MenuIcon::Privacy: {
      const float shield =
          Convex(p, {{-0.6f, 0.72f}, {-0.6f, 0.05f}, {0, -0.8f}, {0.6f, 0.05f}, {0.6f, 0.72f}});
      const float tick = Union(Segment(p, {-0.26f, 0.06f}, {-0.06f, -0.16f}, 0.14f),
                               Segment(p, {-0.06f, -0.16f}, {0.3f, 0.36f}, 0.14f));
      return Cut(shield, tick);
    }
    case MenuIcon::MoreGames: {
      float d = 1e9f;
      for (float x : {-0.42f, 0.42f})
        for (float y : {-0.42f, 0.42f})
          d = Union(d, Box(p, {x - 0.34f, y - 0.34f}, {x + 0.34f, y + 0.34f}, 0.1f));
      return d;
    }
    case MenuIcon::Exit: {
      // A power mark: a ring open at the top and a bar through the gap.
      const float ring =
          std::max(Ring(p, {0, -0.06f}, 0.58f, 0.15f),
                   -Convex(p, {{-0.3f, 1}, {-0.05f, -0.06f}, {0.05f, -0.06f}, {0.3f, 1}}));
      return Union(ring, Segment(p, {0, 0.02f}, {0, 0.72f}, 0.15f));
    }
  }
  // A value outside the enum counts as outside the shape everywhere and paints a blank image.
  return 1;
}

}  // namespace

std::string MenuIconName(MenuIcon icon) {
  static const char* const kNames[kMenuIconCount] = {
      "play",     "garage",  "store",   "free_coins", "no_ads",
      "settings", "rate_us", "privacy", "more_games", "exit"};
  // The enum's value is the index, so the names must follow its order.
  return std::string("menu_icon_") + kNames[static_cast<int>(icon)];
}

engine::TextureImage MenuIconImage(MenuIcon icon, int size) {
  // Zero, negative and tiny sizes become 8, so the image can be larger than requested.
  size = std::max(size, 8);
  engine::TextureImage image{size, size,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  const float pixel = 2.0f / static_cast<float>(size);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      // Samples at the pixel's centre. Rows run downwards while y points up, so row 0 lies near y
      // = 1.
      const P p{(static_cast<float>(px) + 0.5f) * pixel - 1,
                1 - (static_cast<float>(py) + 0.5f) * pixel};
      // Opacity ramps across one pixel: half a pixel inside gives 1, on the edge 0.5, half a pixel
      // outside 0.
      const float cover = std::clamp(0.5f - Distance(icon, p) / pixel, 0.0f, 1.0f);
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      out[0] = out[1] = out[2] = 255;
      out[3] = static_cast<std::uint8_t>(cover * 255 + 0.5f);
    }
  return image;
}

}  // namespace scenes::art
