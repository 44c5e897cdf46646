#include "scenes/art/RoadMarkings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kDash = 5.0f;         // a streak's length, its fading ends included
constexpr float kDashPeriod = 12.5f;  // dash and gap
constexpr float kFade = 1.4f;         // each end's fade into the asphalt
constexpr float kLine = 0.14f;
constexpr float kLift = 0.012f;  // over the asphalt, never fighting it for depth
const Color kPaint{0.97f, 0.97f, 0.93f, 1};
// What the asphalt's texture and colour come to, so a fading end meets it.
const Color kAsphalt{0.22f, 0.22f, 0.24f, 1};

struct Builder {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const Vec3& p, const Vec3& n, const Color& c) {
    vertices.push_back({p, n, {0, 0}, c});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  // a, b, c, d round the edge, counter-clockwise seen from outside.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
};

}  // namespace

float FittedPeriod(float length, float wanted) {
  if (length <= 0 || wanted <= 0) return std::max(wanted, 0.1f);
  return length / std::max(1.0f, std::round(length / wanted));
}

std::shared_ptr<const engine::Mesh> LaneStreaks(float width, int lanes, float length) {
  lanes = std::clamp(lanes, 1, 16);
  const float period = FittedPeriod(length, kDashPeriod);
  const float dash = std::min(kDash, period * 0.6f), fade = std::min(kFade, dash * 0.3f);
  const Vec3 up(0, 1, 0);
  Builder b;
  for (int lane = 1; lane < lanes; ++lane) {
    const float x = -width / 2 + width * static_cast<float>(lane) / static_cast<float>(lanes);
    const float x0 = x - kLine / 2, x1 = x + kLine / 2;
    for (float z = 0; z + dash <= length + 1e-3f; z += period) {
      // Rows along the dash: faded, solid, solid, faded.
      const float rows[4] = {z, z + fade, z + dash - fade, z + dash};
      std::uint32_t row[4][2];
      for (int r = 0; r < 4; ++r) {
        const Color& c = r == 0 || r == 3 ? kAsphalt : kPaint;
        row[r][0] = b.Add({x0, kLift, rows[r]}, up, c);
        row[r][1] = b.Add({x1, kLift, rows[r]}, up, c);
      }
      for (int r = 0; r < 3; ++r) b.Quad(row[r][0], row[r + 1][0], row[r + 1][1], row[r][1]);
    }
  }
  return std::make_shared<const engine::Mesh>("LaneStreaks", std::move(b.vertices),
                                              std::move(b.indices));
}

const std::string& KerbStripes() {
  static const std::string name = [] {
    const std::string n = "kerb stripes";
    constexpr int kWidth = 8, kHeight = 64;
    engine::TextureImage image{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool red = y < kHeight / 2;
        std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * kWidth + x) * 4];
        p[0] = red ? 216 : 245;
        p[1] = red ? 31 : 245;
        p[2] = red ? 26 : 240;
        p[3] = 255;
      }
    if (!engine::Textures::Has(n)) engine::Textures::Add(n, std::move(image));
    return n;
  }();
  return name;
}

std::shared_ptr<const engine::Mesh> KerbMesh(const Vec3& size, float period) {
  const float hx = size.x / 2, h = size.y, length = size.z;
  const float v = length / std::max(period, 0.1f);
  Builder b;
  auto quad = [&b](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n, engine::Vec2 uv0, engine::Vec2 uv1) {
    const auto base = static_cast<std::uint32_t>(b.vertices.size());
    b.vertices.push_back({p0, n, {uv0.x, uv0.y}, {}});
    b.vertices.push_back({p1, n, {uv1.x, uv0.y}, {}});
    b.vertices.push_back({p2, n, {uv1.x, uv1.y}, {}});
    b.vertices.push_back({p3, n, {uv0.x, uv1.y}, {}});
    b.Quad(base, base + 1, base + 2, base + 3);
  };
  // Wound counter-clockwise seen from outside; v follows z on the top and both sides.
  quad({-hx, h, 0}, {-hx, h, length}, {hx, h, length}, {hx, h, 0}, {0, 1, 0}, {0, 0}, {v, 1});
  quad({-hx, 0, 0}, {-hx, 0, length}, {-hx, h, length}, {-hx, h, 0}, {-1, 0, 0}, {0, 0}, {v, 1});
  quad({hx, 0, 0}, {hx, h, 0}, {hx, h, length}, {hx, 0, length}, {1, 0, 0}, {0, 0}, {1, v});
  quad({-hx, 0, 0}, {hx, 0, 0}, {hx, 0, length}, {-hx, 0, length}, {0, -1, 0}, {0, 0}, {1, v});
  quad({-hx, 0, 0}, {-hx, h, 0}, {hx, h, 0}, {hx, 0, 0}, {0, 0, -1}, {0, 0}, {0, 0});
  quad({-hx, 0, length}, {hx, 0, length}, {hx, h, length}, {-hx, h, length}, {0, 0, 1}, {0, 0},
       {0, 0});
  // The first two quads run v along their first edge; swap u and v so v always follows z.
  for (std::size_t i = 0; i < 8; ++i) std::swap(b.vertices[i].uv.x, b.vertices[i].uv.y);
  return std::make_shared<const engine::Mesh>("Kerb", std::move(b.vertices), std::move(b.indices));
}

}  // namespace scenes::art
