/*
 * Builds trackside objects as small groups of scene objects hung under a parent, and returns the
 * root of each. Larger pieces are put together from boxes in the root's own frame, which `Placed`
 * turns so that +z runs along the heading; trees and rocks are one cached mesh, scaled and turned.
 * Fine detail is gathered into a single vertex-coloured mesh: pieces are added first, then the
 * arrays are moved out once. Most fixed colours sit in function-local statics, made on first use
 * and shared from then on. Seeded functions draw from their own `Dice`, so adding, dropping or
 * moving a draw changes what follows for the same seed.
 */
#include "scenes/art/TrackProps.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/Dice.h"
#include "scenes/art/MeshPart.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vec3;

// Picked with `Next() * 5.99f` cut to a whole number: a draw of 0.5 gives 2.995, so entry 2, and
// even a draw of 1 stays at entry 5. Change that factor wherever it is used if the number of
// colours changes.
const std::array<Color, 6> kBrightColours = {
    Color{0.9f, 0.2f, 0.15f, 1}, Color{0.15f, 0.45f, 0.9f, 1},  Color{0.95f, 0.8f, 0.1f, 1},
    Color{0.2f, 0.7f, 0.3f, 1},  Color{0.95f, 0.95f, 0.95f, 1}, Color{0.9f, 0.45f, 0.1f, 1}};

// Calls `Create` each time, so a colour meant to be shared has to be held by the caller, as the
// statics below do.
std::shared_ptr<Material> Plain(const Color& c) {
  return Material::Create(c);
}

const std::shared_ptr<Material>& Steel() {
  static const auto m = Plain({0.55f, 0.57f, 0.6f, 1});
  return m;
}

const std::shared_ptr<Material>& Concrete() {
  static const auto m = Material::Create({0.78f, 0.78f, 0.76f, 1}, "concrete");
  return m;
}

// A root placed at position in its parent's frame, its +z along heading across the ground.
GameObject& Placed(const char* name, GameObject& parent, const Vec3& position,
                   const Vec3& heading) {
  GameObject& o = GameObject::Create(name, &parent);
  Vec3 flat(heading.x, 0, heading.z);
  // A heading that is zero or points straight up has no direction left on the ground, and
  // normalising it would divide by zero; such an object faces +z instead.
  if (glm::length(flat) < 1e-4f) flat = Vec3(0, 0, 1);
  o.GetTransform().LocalPosition(position);
  o.GetTransform().LocalRotation(engine::LookRotation(glm::normalize(flat)));
  return o;
}

// `at` is the middle of the box and `size` its full extent: a tower 8 high is put at y 4 to stand
// on the ground.
GameObject& Box(GameObject& parent, const char* name, const std::shared_ptr<Material>& m,
                const Vec3& at, const Vec3& size) {
  return Part(parent, name, engine::Mesh::Box(), m, at, size);
}

// Flat coloured quads gathered into one mesh: many small pieces seen from one side, one draw.
struct QuadMesh {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // A rectangle around centre, spanning `across` and `up`, facing `facing`.
  void Add(const Vec3& centre, const Vec3& across, const Vec3& up, const Vec3& facing,
           const Color& color) {
    // Taken before the corners are pushed, so the indices point at this quad's own four: the
    // second quad has base 4 and uses 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Vec3 a = across * 0.5f, u = up * 0.5f;
    for (const Vec3& p : {centre - a - u, centre + a - u, centre + a + u, centre - a + u})
      vertices.push_back({p, facing, {0, 0}, color});
    // An open mesh is drawn from both sides, so the winding does not matter.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  // Call once, after the last `Add`: the arrays are moved into the mesh. With nothing added, no
  // object is made. The white material leaves the colouring to the vertices.
  void Draw(GameObject& parent, const char* name) {
    if (indices.empty()) return;
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(name, std::move(vertices), std::move(indices)),
        Plain({1, 1, 1, 1}));
  }
};

// An irregular twenty-sided stone, flat shaded, closed.
std::shared_ptr<const engine::Mesh> RockMesh() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    // The golden ratio, about 1.618, which makes these twelve points the corners of a regular
    // icosahedron.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> p = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                           {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                           {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    // A fixed seed gives one shape for all rocks; `Rock` varies them by scale and turn.
    Dice dice(77);
    for (Vec3& v : p) {
      // Puts each corner 0.4 to 0.55 from the centre, so the stone is about one unit across and a
      // scale reads roughly as its size in metres.
      v = glm::normalize(v) * dice.Range(0.8f, 1.1f) * 0.5f;
      if (v.y < 0) v.y *= 0.35f;  // a flat underside that sits in the ground
    }
    const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                              {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                              {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                              {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Corners are not shared between faces: each face adds three vertices with its own normal, 60
    // in all, which is what gives the flat shading.
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& f : faces) {
      Vec3 a = p[static_cast<std::size_t>(f[0])], b = p[static_cast<std::size_t>(f[1])],
           c = p[static_cast<std::size_t>(f[2])];
      // Wound so that the faces enclose a positive volume, as the unit box is.
      if (glm::dot(a, glm::cross(b, c)) < 0) std::swap(b, c);
      const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
      // The centre of the stone is the origin, so a normal that agrees with the sum of its face's
      // corners points outward.
      const Vec3 outward = glm::dot(n, a + b + c) < 0 ? -n : n;
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (const Vec3& v : {a, b, c}) vertices.push_back({v, outward, {0, 0}, {1, 1, 1, 1}});
      indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    return std::make_shared<const engine::Mesh>("Rock", std::move(vertices), std::move(indices));
  }();
  return mesh;
}

// Triangles with normals that face away from the axis they stand around (the tree's trunk).
struct Solid {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // The normal is compared with the direction from the axis to the triangle; if it points inward,
  // two corners are swapped along with the normal so that winding and normal still agree. Callers
  // may therefore give the corners in either order.
  void Triangle(Vec3 a, Vec3 b, Vec3 c, const Vec3& axisPoint, const Color& color) {
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const Vec3 centre = (a + b + c) / 3.0f;
    // The axis point is lifted to the triangle's own height, so this direction is purely
    // horizontal.
    const Vec3 away = centre - Vec3(axisPoint.x, centre.y, axisPoint.z);
    // Flat caps (facing straight up or down) keep their own side.
    const Vec3 outward = glm::length(away) > 1e-4f ? away : centre - axisPoint;
    if (glm::dot(n, outward) < 0) {
      std::swap(b, c);
      n = -n;
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& p : {a, b, c}) vertices.push_back({p, n, {0, 0}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2});
  }

  // A cone or a frustum of `sides` around the y axis from y0 (radius r0) to y1 (radius r1),
  // open at its ends: from the road nobody sees a tree from below.
  void Cone(int sides, float y0, float r0, float y1, float r1, const Color& color) {
    // For the last side, i + 1 equals `sides` and the angle is a full turn, which lands back on
    // the first corner and closes the ring without wrapping the index.
    auto at = [&](int i, float y, float r) {
      const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
      return Vec3(r * std::cos(a), y, r * std::sin(a));
    };
    const Vec3 axis(0, (y0 + y1) / 2, 0);
    for (int i = 0; i < sides; ++i) {
      const Vec3 a = at(i, y0, r0), b = at(i + 1, y0, r0);
      const Vec3 c = at(i + 1, y1, r1), d = at(i, y1, r1);
      Triangle(a, b, c, axis, color);
      // With r1 at 0, c and d are both the tip: this triangle would have no area, and its normal
      // would be a division by zero.
      if (r1 > 0) Triangle(a, c, d, axis, color);
    }
  }

  // Moves the arrays out, so it is the last call on a `Solid`.
  std::shared_ptr<const engine::Mesh> Take(const char* name) {
    return std::make_shared<const engine::Mesh>(name, std::move(vertices), std::move(indices));
  }
};

// One metre tall, in vertex colours; each tree's material shades it a little.
std::shared_ptr<const engine::Mesh> TreeMesh(TreeKind kind) {
  // One slot per `TreeKind`, indexed by its value: a new kind needs a larger array as well as a
  // case below.
  static std::shared_ptr<const engine::Mesh> cache[3];
  std::shared_ptr<const engine::Mesh>& mesh = cache[static_cast<int>(kind)];
  if (mesh) return mesh;
  const Color trunk{0.36f, 0.24f, 0.14f, 1};
  Solid s;
  switch (kind) {
    case TreeKind::Broadleaf: {
      const Color leaves{0.2f, 0.5f, 0.2f, 1};
      // In each kind the crown begins below the trunk's top, here at 0.28 against 0.4, so the
      // trunk's open upper end is hidden inside it.
      s.Cone(4, 0, 0.05f, 0.4f, 0.04f, trunk);
      s.Cone(6, 0.28f, 0.05f, 0.6f, 0.42f, leaves);
      // Starts at the height and radius where the cone below ended, so the two halves of the crown
      // meet without a gap.
      s.Cone(6, 0.6f, 0.42f, 1, 0, leaves);
      break;
    }
    case TreeKind::Pine: {
      const Color needles{0.12f, 0.32f, 0.24f, 1};
      s.Cone(4, 0, 0.04f, 0.25f, 0.03f, trunk);
      s.Cone(6, 0.18f, 0.32f, 1, 0, needles);
      break;
    }
    case TreeKind::Palm: {
      const Color fronds{0.3f, 0.55f, 0.2f, 1};
      s.Cone(4, 0, 0.05f, 0.85f, 0.035f, trunk);
      // The crown opens like a funnel from 0.06 to 0.45, then a low cone closes it at 0.95. A palm
      // asked to be 10 m tall therefore reaches 9.5 m.
      s.Cone(6, 0.8f, 0.06f, 0.9f, 0.45f, fronds);
      s.Cone(6, 0.9f, 0.45f, 0.95f, 0, fronds);
      break;
    }
  }
  mesh = s.Take("Tree");
  return mesh;
}

}  // namespace

GameObject& TrackTree(GameObject& parent, const Vec3& position, float height, TreeKind kind,
                      std::uint32_t seed) {
  Dice dice(seed);
  // Three shades, shared, so the forest's materials stay few.
  static const std::shared_ptr<Material> shades[3] = {
      Plain({0.88f, 0.88f, 0.88f, 1}), Plain({1, 1, 1, 1}), Plain({1.12f, 1.12f, 1.0f, 1})};
  // One width serves both x and z, so the crown stays round while its proportions vary from tree
  // to tree.
  const float width = height * dice.Range(0.85f, 1.1f);
  // The mesh starts at y 0, so `position` is the foot of the trunk. The factor 2.99 keeps the
  // shade's index within 0 to 2.
  GameObject& t =
      Part(parent, "Tree", TreeMesh(kind), shades[static_cast<std::size_t>(dice.Next() * 2.99f)],
           position, Vec3(width, height, width));
  t.GetTransform().LocalEulerAngles({0, dice.Range(0, 360), 0});
  return t;
}

GameObject& StartGantry(GameObject& parent, const Vec3& position, const Vec3& heading, float span) {
  GameObject& g = Placed("StartGantry", parent, position, heading);
  const float half = span / 2;
  static const auto tower = Plain({0.25f, 0.27f, 0.3f, 1});
  for (float side : {-1.0f, 1.0f}) {
    // Each tower is 1.2 wide and centred 0.6 beyond the half span, so the gap between them is
    // exactly `span`; for a span of 12 the inner faces are at 6 on either side. The feet reach 0.4
    // into that gap.
    Box(g, "Tower", tower, {side * (half + 0.6f), 4, 0}, {1.2f, 8, 1.2f});
    Box(g, "TowerFoot", Concrete(), {side * (half + 0.6f), 0.3f, 0}, {2, 0.6f, 2});
  }
  // The extra 2.4 carries the beam to the outer faces of both towers, and its top at 8 is level
  // with theirs.
  Box(g, "Beam", tower, {0, 7.4f, 0}, {span + 2.4f, 1.2f, 1});
  // Chequers on both faces of the beam, and the start lamps under it.
  QuadMesh chequers;
  // Squares are about 1.2 wide, at least eight of them, then stretched to fill the span: 15 gives
  // 12 squares of 1.25, while 6 gives 8 of 0.75.
  const int squares = std::max(8, static_cast<int>(span / 1.2f));
  const float w = span / static_cast<float>(squares);
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < squares; ++i) {
      const bool dark = (i + row) % 2 == 0;
      const Color c = dark ? Color{0.05f, 0.05f, 0.05f, 1} : Color{0.97f, 0.97f, 0.97f, 1};
      const float x = -half + w * (static_cast<float>(i) + 0.5f);
      // Rows centred at 7.1 and 7.7, each 0.6 high, cover the beam from 6.8 to 8.
      const float y = 7.1f + 0.6f * static_cast<float>(row);
      // The beam's faces are at 0.5 from its middle; the chequers sit 0.02 in front of them so the
      // two surfaces do not flicker through each other.
      for (float face : {-1.0f, 1.0f})
        chequers.Add({x, y, face * 0.52f}, {w, 0, 0}, {0, 0.6f, 0}, {0, 0, face}, c);
    }
  chequers.Draw(g, "Chequers");
  // Built in a lambda so that the glow is set once, together with the shared material.
  static const auto lamp = [] {
    auto m = Plain({1, 0.15f, 0.1f, 1});
    m->EmissionColor({0.8f, 0.1f, 0.05f, 1});
    return m;
  }();
  // Five lamps centred on the road, from x -2.2 to 2.2. They sit toward -z, the side from which a
  // car driving along the heading arrives.
  for (int i = 0; i < 5; ++i)
    Box(g, "StartLamp", lamp, {(static_cast<float>(i) - 2) * 1.1f, 6.45f, -0.3f},
        {0.6f, 0.5f, 0.4f});
  return g;
}

GameObject& CheckpointArch(GameObject& parent, const Vec3& position, const Vec3& heading,
                           float span, const Color& accent) {
  GameObject& a = Placed("CheckpointArch", parent, position, heading);
  const float half = span / 2;
  // Made anew for each arch, since the accent differs; its glow is 35% of that colour.
  auto banner = Plain(accent);
  banner->EmissionColor({accent.r * 0.35f, accent.g * 0.35f, accent.b * 0.35f, 1});
  for (float side : {-1.0f, 1.0f})
    Box(a, "ArchPost", Steel(), {side * half, 3, 0}, {0.5f, 6, 0.5f});
  // The posts are centred on the ends of the span, so the extra 0.5 takes the banner to their
  // outer faces.
  Box(a, "ArchBanner", banner, {0, 6.3f, 0}, {span + 0.5f, 1.1f, 0.35f});
  static const auto stripe = Plain({0.97f, 0.97f, 0.97f, 1});
  Box(a, "ArchStripe", stripe, {0, 5.7f, 0}, {span + 0.5f, 0.12f, 0.4f});
  return a;
}

GameObject& Grandstand(GameObject& parent, const Vec3& position, const Vec3& heading, float length,
                       std::uint32_t seed) {
  GameObject& g = Placed("Grandstand", parent, position, heading);
  Dice dice(seed);
  constexpr int kRows = 4;
  constexpr float kStep = 1.2f;
  // Rows rise away from the road (toward -x, the stand's back), in plain concrete: a stand
  // fills much of the picture at the start, where a texture's reads would cost the most.
  static const std::shared_ptr<Material> seats[2] = {Plain({0.72f, 0.72f, 0.7f, 1}),
                                                     Plain({0.62f, 0.62f, 0.62f, 1})};
  for (int r = 0; r < kRows; ++r) {
    // Each row is a solid block from the ground up to its seat: 0.8, 1.64, 2.48 and 3.32 high from
    // front to back.
    const float h = 0.8f + kStep * 0.7f * static_cast<float>(r);
    Box(g, "Seats", seats[r % 2], {-static_cast<float>(r) * kStep, h / 2, 0}, {kStep, h, length});
  }
  const float back = -static_cast<float>(kRows) * kStep;
  static const auto roof = Plain({0.85f, 0.85f, 0.88f, 1});
  static const auto post = Plain({0.3f, 0.32f, 0.36f, 1});
  // With `back` at -4.8 the roof is 6.3 deep and runs from x -5.55 to 0.75, just past the front
  // row's edge at 0.6.
  Box(g, "Roof", roof, {back / 2, 7.2f, 0}, {-back + 1.5f, 0.3f, length + 1});
  // Posts stand only along the back, behind the last row, so none blocks the spectators' view.
  for (float z : {-length / 2, 0.0f, length / 2})
    Box(g, "RoofPost", post, {back, 3.6f, z}, {0.3f, 7.2f, 0.3f});
  // The spectators face the road (+x), each a coloured figure on its row.
  QuadMesh crowd;
  for (int r = 0; r < kRows; ++r) {
    // Must match the row height used for the seats above, or the crowd floats or sinks.
    const float top = 0.8f + kStep * 0.7f * static_cast<float>(r);
    // The shortest step, 0.8, is wider than a figure's 0.45, so neighbours do not overlap.
    for (float z = -length / 2 + 0.6f; z < length / 2 - 0.4f; z += dice.Range(0.8f, 1.6f)) {
      // Leaves about a quarter of the places empty; the loop still takes its step.
      if (dice.Next() < 0.25f) continue;
      const Color& c = kBrightColours[static_cast<std::size_t>(dice.Next() * 5.99f)];
      // The middle is 0.35 above the seat and the figure 0.7 high, so its lower edge rests on the
      // row.
      crowd.Add({-static_cast<float>(r) * kStep + 0.3f, top + 0.35f, z}, {0, 0, 0.45f},
                {0, 0.7f, 0}, {1, 0, 0}, c);
    }
  }
  crowd.Draw(g, "Crowd");
  return g;
}

// The root keeps its default placement, so the stacks are given in the parent's frame. An empty
// list still returns an object, only without a mesh.
GameObject& TyreWall(GameObject& parent, const std::vector<Vec3>& stacks) {
  constexpr int kSides = 5;
  constexpr float kRadius = 0.55f, kHeight = 0.9f;
  GameObject& w = GameObject::Create("TyreWall", &parent);
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (std::size_t k = 0; k < stacks.size(); ++k) {
    const Color c = k % 4 == 0 ? Color{0.9f, 0.9f, 0.9f, 1} : Color{0.08f, 0.08f, 0.09f, 1};
    const Vec3& at = stacks[k];
    auto corner = [&](int i, float y) {
      const float a = 2 * 3.14159265f * static_cast<float>(i) / kSides;
      return at + Vec3(kRadius * std::cos(a), y, kRadius * std::sin(a));
    };
    // Sides, each with its own normal, and the top; the stacks stand on the ground.
    for (int i = 0; i < kSides; ++i) {
      const Vec3 a = corner(i, 0), b = corner(i + 1, 0), top0 = corner(i, kHeight),
                 top1 = corner(i + 1, kHeight);
      // Points from the stack's middle to the middle of this side, with no height, so the light
      // falls evenly on each flat side.
      const Vec3 n = glm::normalize(Vec3((a + b).x / 2 - at.x, 0, (a + b).z / 2 - at.z));
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (const Vec3& p : {a, b, top1, top0}) vertices.push_back({p, n, {0, 0}, c});
      // Wound so that the triangles face the same way as their normal, outward.
      indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    // The rim's corners are added again because the top needs an upward normal where the sides
    // have horizontal ones.
    const auto top = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < kSides; ++i)
      vertices.push_back({corner(i, kHeight), Vec3(0, 1, 0), {0, 0}, c});
    // A fan from the first corner: i runs from 1 to 3, giving three triangles for the five-sided
    // top.
    for (std::uint32_t i = 1; i + 1 < static_cast<std::uint32_t>(kSides); ++i)
      indices.insert(indices.end(), {top, top + i + 1, top + i});
  }
  if (!indices.empty())
    w.AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>("TyreWall", std::move(vertices), std::move(indices)),
        Plain({1, 1, 1, 1}));
  return w;
}

GameObject& AdBoard(GameObject& parent, const Vec3& position, const Vec3& heading,
                    std::uint32_t seed) {
  GameObject& b = Placed("AdBoard", parent, position, heading);
  Dice dice(seed);
  const Color& face = kBrightColours[static_cast<std::size_t>(dice.Next() * 5.99f)];
  // Drawn independently of the face, so both may come out the same and leave a board of one
  // colour.
  const Color& stripe = kBrightColours[static_cast<std::size_t>(dice.Next() * 5.99f)];
  for (float z : {-2.6f, 2.6f}) Box(b, "BoardLeg", Steel(), {0, 0.6f, z}, {0.15f, 1.2f, 0.15f});
  Box(b, "BoardFace", Plain(face), {0, 1.6f, 0}, {0.2f, 1.4f, 6});
  // Pushed 0.04 toward +x, the stripe shows in front of the board on that side (0.14 against 0.1)
  // and stays buried inside it on the other.
  Box(b, "BoardStripe", Plain(stripe), {0.04f, 1.6f, 0}, {0.2f, 0.35f, 4.8f});
  return b;
}

GameObject& Rock(GameObject& parent, const Vec3& position, float size, const Color& color,
                 std::uint32_t seed) {
  Dice dice(seed);
  // `position` is the stone's centre, not its foot, so the flattened lower part lies below that
  // point.
  GameObject& r = Part(parent, "Rock", RockMesh(), Plain(color), position,
                       Vec3(size * dice.Range(0.8f, 1.4f), size * dice.Range(0.5f, 0.9f),
                            size * dice.Range(0.8f, 1.3f)));
  r.GetTransform().LocalEulerAngles({0, dice.Range(0, 360), 0});
  return r;
}

GameObject& Cactus(GameObject& parent, const Vec3& position, float height, std::uint32_t seed) {
  Dice dice(seed);
  GameObject& c = GameObject::Create("Cactus", &parent);
  c.GetTransform().LocalPosition(position);
  c.GetTransform().LocalEulerAngles({0, dice.Range(0, 360), 0});
  static const auto green = Plain({0.25f, 0.5f, 0.25f, 1});
  const auto& stem = engine::Mesh::Cylinder(8);
  // The stem's radius; the arms are measured in it so that they stay attached at any height. A
  // cactus 4 m tall has a stem 0.96 across.
  const float r = height * 0.12f;
  Part(c, "Stem", stem, green, {0, height / 2, 0}, {r * 2, height, r * 2});
  for (float side : {-1.0f, 1.0f}) {
    // Drawn separately for each side, so the two arms usually leave the stem at different heights.
    const float armY = height * dice.Range(0.35f, 0.6f);
    // Turned onto its side: the length is along the stem's own axis.
    Part(c, "ArmOut", stem, green, {side * r * 2, armY, 0}, {r * 1.4f, r * 2.4f, r * 1.4f})
        .GetTransform()
        .LocalEulerAngles({0, 0, 90});
    // The sideways piece runs from 0.8 to 3.2 radii, starting inside the stem and ending on this
    // piece's axis. This one rises from `armY` by 0.3 of the height, so even the highest arm ends
    // at 0.9, below the stem's top.
    Part(c, "ArmUp", stem, green, {side * r * 3.2f, armY + height * 0.15f, 0},
         {r * 1.4f, height * 0.3f, r * 1.4f});
  }
  return c;
}

}  // namespace scenes::art
