/*
 * Builds one mesh for the whole horizon out of vertex-coloured bands and boxes, then hangs it on
 * an object that follows the camera. The builder for the chosen kind fills a RingMesh: hills,
 * mesas and peaks stack a far band and a nearer one from rows of heights, while the skyline places
 * boxes with window strips round the circle. All of them draw on one dice sequence. The finished
 * arrays are moved into the mesh, so the geometry is fixed once built.
 */
#include "scenes/art/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Units.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/Dice.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Inside the race camera's far plane (700 m) from anywhere on the ring's centre.
constexpr float kNear = 540;
constexpr float kFar = 620;
// Each segment spans 6 degrees. Peaks relies on this number being even, and every row of heights
// must have exactly this length.
constexpr int kSegments = 60;
// The ring's foot, below the ground so no gap shows under it.
constexpr float kFoot = -8;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Factors above 1 are used for sunlit tops, hence the cap on each channel.
Color Scaled(const Color& c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1};
}

Vec3 OnRing(float radius, int i, float y) {
  const float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

struct RingMesh {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Vertex(const Vec3& p, const Color& c) {
    // The normal points level toward the ring's axis. A point on the axis itself has no such
    // direction, so p must lie off it.
    vertices.push_back({p, glm::normalize(Vec3(-p.x, 0, -p.z)), {0, 0}, c});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }

  // A band around the ring through rows of heights (each kSegments long, the first row the
  // lowest), coloured by row.
  void Band(float radius, const std::vector<std::vector<float>>& rows,
            const std::vector<Color>& colours) {
    // Indices count from the vertices already present, since a second band or box is added to the
    // same mesh.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto width = static_cast<std::uint32_t>(kSegments + 1);
    // Each row has 61 vertices for 60 segments: the last repeats the first height through the
    // modulo, which closes the ring without a gap.
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int i = 0; i <= kSegments; ++i)
        Vertex(OnRing(radius, i, rows[r][static_cast<std::size_t>(i % kSegments)]), colours[r]);
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r)
      for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kSegments); ++i) {
        // If a two-row band came first it took 122 vertices, so the next band's first quad is 122,
        // 123, 184, 183: two neighbours in one row and the two above them.
        const std::uint32_t a = first + r * width + i;
        Quad(a, a + 1, a + width + 1, a + width);
      }
  }

  // A box standing on the ground, its faces in one colour.
  void Box(const Vec3& centre, const Vec3& size, float yaw, const Color& c) {
    const Vec3 half = size * 0.5f;
    const float cs = std::cos(yaw), sn = std::sin(yaw);
    auto at = [&](float x, float y, float z) {
      return centre + Vec3(x * cs - z * sn, y, x * sn + z * cs);
    };
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    // Corners go round the footprint, base to base + 3 below and base + 4 to base + 7 above, so
    // corner k and its top differ by 4. The sides and roof below depend on this order; no
    // underside is made.
    for (float y : {-half.y, half.y})
      for (auto [x, z] : {std::pair{-half.x, -half.z}, std::pair{half.x, -half.z},
                          std::pair{half.x, half.z}, std::pair{-half.x, half.z}})
        Vertex(at(x, y, z), c);
    for (std::uint32_t k = 0; k < 4; ++k) {
      const std::uint32_t n = (k + 1) % 4;
      Quad(base + k, base + n, base + 4 + n, base + 4 + k);
    }
    Quad(base + 4, base + 5, base + 6, base + 7);
  }
};

// Heights round the ring: a sum of waves that close on themselves, plus a little noise.
std::vector<float> Ridge(Dice& dice, float base, float swing, float noise) {
  std::vector<float> h(kSegments);
  const float p1 = dice.Range(0, 6.3f), p2 = dice.Range(0, 6.3f), p3 = dice.Range(0, 6.3f);
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
    // Whole numbers of waves (3, 7 and 13) fit the circle, so the ridge meets itself at the seam.
    // The weights add up to 1, which keeps the wave within -1 to 1: base 85, swing 60 and noise 6
    // give heights from 19 to 151.
    const float wave =
        0.5f * std::sin(3 * a + p1) + 0.3f * std::sin(7 * a + p2) + 0.2f * std::sin(13 * a + p3);
    h[static_cast<std::size_t>(i)] = base + swing * wave + dice.Range(-noise, noise);
  }
  return h;
}

std::vector<float> Flat(float y) {
  return std::vector<float>(kSegments, y);
}

// Rows made as a fraction of the ridge let a colour boundary rise and fall with the outline
// instead of running level.
std::vector<float> Share(const std::vector<float>& h, float k) {
  std::vector<float> out(h.size());
  for (std::size_t i = 0; i < h.size(); ++i) out[i] = h[i] * k;
  return out;
}

void Hills(RingMesh& m, Dice& dice, const Color& tint, const Color& sky) {
  const Color farTop = Mix(tint, sky, 0.6f), farFoot = Mix(tint, sky, 0.45f);
  m.Band(kFar, {Flat(kFoot), Ridge(dice, 85, 60, 6)}, {farFoot, farTop});
  const std::vector<float> near = Ridge(dice, 40, 34, 4);
  m.Band(kNear, {Flat(kFoot), Share(near, 0.6f), near},
         {Scaled(tint, 0.7f), Scaled(tint, 0.85f), Mix(Scaled(tint, 1.1f), sky, 0.2f)});
}

// Flat-topped rocks with sheer sides: plateaus a few segments wide with low ground between.
void Mesas(RingMesh& m, Dice& dice, const Color& tint, const Color& sky) {
  const Color farTop = Mix(tint, sky, 0.55f);
  m.Band(kFar, {Flat(kFoot), Ridge(dice, 30, 20, 3)}, {Mix(tint, sky, 0.5f), farTop});
  std::vector<float> h(kSegments, 4);
  // The inner loop advances i, so the outer one has no step of its own. Its bound check cuts short
  // a last run that would pass the end of h.
  for (int i = 0; i < kSegments;) {
    const int run = static_cast<int>(dice.Range(3, 8));
    const bool plateau = dice.Next() < 0.6f;
    const float top = plateau ? dice.Range(45, 95) : dice.Range(2, 10);
    for (int k = 0; k < run && i < kSegments; ++k, ++i) h[static_cast<std::size_t>(i)] = top;
  }
  // The rows at 0.55 and 0.62 lie close together and make a darker stripe: on an 80 m plateau it
  // runs from 44 m to about 50 m.
  m.Band(kNear, {Flat(kFoot), Share(h, 0.55f), Share(h, 0.62f), h},
         {Scaled(tint, 0.65f), Scaled(tint, 0.8f), Scaled(tint, 0.62f), Scaled(tint, 1.05f)});
}

// Jagged peaks: rock below, snow above a line that follows each peak's height.
void Peaks(RingMesh& m, Dice& dice, const Color& tint, const Color& sky) {
  const Color snow{0.96f, 0.97f, 1, 1};
  m.Band(kFar, {Flat(kFoot), Ridge(dice, 110, 70, 25)},
         {Mix(tint, sky, 0.5f), Mix(snow, sky, 0.4f)});
  std::vector<float> h(kSegments);
  // Even points are summits and odd ones the saddles between them. Point 59 is a saddle next to
  // summit 0, so the pattern holds across the seam.
  for (int i = 0; i < kSegments; ++i)
    h[static_cast<std::size_t>(i)] = (i % 2 ? dice.Range(35, 70) : dice.Range(70, 140));
  // On a 100 m summit the rock reaches 55 m, then blends into near-snow by 72 m and full snow at
  // the top.
  m.Band(kNear, {Flat(kFoot), Share(h, 0.55f), Share(h, 0.72f), h},
         {Scaled(tint, 0.6f), Scaled(tint, 0.75f), Mix(tint, snow, 0.7f), snow});
}

void Skyline(RingMesh& m, Dice& dice, const Color& tint, const Color& sky) {
  const Color lit{1, 0.85f, 0.5f, 1};
  for (float a = 0; a < 2 * engine::kPi;) {
    const float radius = dice.Range(kNear - 40, kFar - 40);
    const float width = dice.Range(18, 45), height = dice.Range(25, 150);
    const Vec3 centre(radius * std::cos(a), height / 2 + kFoot, radius * std::sin(a));
    const float yaw = -a;
    m.Box(centre, {width, height - kFoot, width * 0.8f}, yaw, Mix(tint, sky, dice.Range(0, 0.3f)));
    // Lit runs of windows, floor by floor, on the face toward the ring's centre: at this
    // distance a run of lit rooms reads as a row of windows.
    const Vec3 inward = glm::normalize(Vec3(-centre.x, 0, -centre.z));
    // The inward direction turned a quarter turn on the ground. It has unit length, so the offsets
    // along it below are in metres.
    const Vec3 across(-inward.z, 0, inward.x);
    const Vec3 face = Vec3(centre.x, 0, centre.z) + inward * (width * 0.4f + 0.5f);
    for (float y = 8; y < height - 4; y += 6)
      for (float x = -width / 2 + 2; x < width / 2 - 2;) {
        // Cut to the room left, so a strip ends at least 2 m short of the half width.
        const float run = std::min(dice.Range(3, 10), width / 2 - 2 - x);
        if (dice.Next() < 0.45f) {
          const Vec3 c = face + across * x + Vec3(0, y, 0);
          const std::uint32_t v0 = m.Vertex(c, lit);
          const std::uint32_t v1 = m.Vertex(c + across * run, lit);
          const std::uint32_t v2 = m.Vertex(c + across * run + Vec3(0, 2.2f, 0), lit);
          const std::uint32_t v3 = m.Vertex(c + Vec3(0, 2.2f, 0), lit);
          m.Quad(v0, v1, v2, v3);
        }
        // Dark runs move x on as well, which leaves the irregular gaps between lit ones.
        x += run + dice.Range(1, 4);
      }
    // Arc length over radius gives the angle: a 30 m building with a 10 m gap at radius 500 moves
    // on by 0.08 radians.
    a += (width + dice.Range(2, 14)) / radius;
  }
}

}  // namespace

GameObject& Backdrop(GameObject& parent, BackdropKind kind, const Color& tint, const Color& sky,
                     std::uint32_t seed) {
  GameObject& root = GameObject::Create("Backdrop", &parent);
  // Adding, dropping or reordering a draw in a builder shifts every later figure, and so changes
  // the scenery a given seed produces.
  Dice dice(seed, 374761393u, 2246822519u);
  RingMesh m;
  switch (kind) {
    case BackdropKind::Hills:
      Hills(m, dice, tint, sky);
      break;
    case BackdropKind::Mesas:
      Mesas(m, dice, tint, sky);
      break;
    case BackdropKind::Peaks:
      Peaks(m, dice, tint, sky);
      break;
    case BackdropKind::Skyline:
      Skyline(m, dice, tint, sky);
      break;
  }
  auto material = engine::Material::Create({1, 1, 1, 1});
  material->Unlit(true);
  root.AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>("Backdrop", std::move(m.vertices), std::move(m.indices)),
      material);
  root.AddComponent<BackdropFollow>();
  return root;
}

void BackdropFollow::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the ring stays where it was last put.
  if (!camera) return;
  const Vec3 at = camera->GetTransform().Position();
  // Height is left at 0 so a climbing camera doesn't lift the ring's foot out of the ground.
  GetTransform().Position(Vec3(at.x, 0, at.z));
}

}  // namespace scenes::art
