/*
 * Builds the scenery beside one patch of road as a tree of game objects, with z running from 0 to
 * the patch's length. Roadside makes the root and hands Dress one span, or two halves when the
 * region changes, and Dress lays ground, lamps, posts and scenery over that span. A single Dice
 * runs through both halves, so what the first half draws decides the numbers the second gets.
 * Kerbs, rows of posts, signs and the common materials sit in function-local statics shared by
 * later patches, so they can't be altered for one patch alone.
 */
#include "scenes/art/Roadside.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SignPainter.h"
#include "engine/render/Texture.h"
#include "scenes/art/Dice.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/RoadMarkings.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vec3;
using MaterialRef = std::shared_ptr<Material>;

// Along the patch, from z0 up to z1.
struct Span {
  float z0, z1;
  // Half-open, so two spans that meet share no point: with halves 0..50 and 50..100, something at
  // z = 50 goes to the second alone.
  bool Holds(float z) const { return z >= z0 && z < z1; }
  float Length() const { return z1 - z0; }
};

MaterialRef Plain(const Color& c) {
  return Material::Create(c);
}
MaterialRef Glowing(const Color& c, float glow) {
  auto m = Material::Create(c);
  m->EmissionColor({c.r * glow, c.g * glow, c.b * glow, 1});
  return m;
}

// Shared by every patch: materials never change during a run.
struct Kit {
  MaterialRef white = Plain({1, 1, 1, 1});
  MaterialRef concrete = Material::Create({0.78f, 0.78f, 0.76f, 1}, "concrete");
  MaterialRef steel = Plain({0.5f, 0.53f, 0.57f, 1});
  MaterialRef trunk = Plain({0.35f, 0.23f, 0.13f, 1});
  MaterialRef wood = Plain({0.45f, 0.32f, 0.2f, 1});
  MaterialRef cactus = Plain({0.3f, 0.52f, 0.25f, 1});
  MaterialRef bush = Plain({0.52f, 0.5f, 0.28f, 1});
  MaterialRef pine = Plain({0.13f, 0.3f, 0.22f, 1});
  MaterialRef snow = Plain({0.95f, 0.97f, 1, 1});
  MaterialRef cityTree = Plain({0.2f, 0.5f, 0.2f, 1});
  std::array<MaterialRef, 4> autumnLeaves{
      Plain({0.88f, 0.42f, 0.1f, 1}), Plain({0.78f, 0.2f, 0.1f, 1}), Plain({0.95f, 0.7f, 0.15f, 1}),
      Plain({0.6f, 0.35f, 0.12f, 1})};
  std::array<MaterialRef, 3> rocks{Plain({0.7f, 0.42f, 0.28f, 1}), Plain({0.62f, 0.5f, 0.38f, 1}),
                                   Plain({0.8f, 0.58f, 0.4f, 1})};
  std::array<Color, 4> facades{Color{0.92f, 0.9f, 0.86f, 1}, Color{0.75f, 0.8f, 0.88f, 1},
                               Color{0.85f, 0.75f, 0.65f, 1}, Color{0.68f, 0.7f, 0.72f, 1}};
};
const Kit& Shared() {
  static const Kit kit;
  return kit;
}

struct GroundLook {
  Color colour;
  const char* texture;
};
GroundLook GroundOf(Theme t) {
  switch (t) {
    case Theme::Autumn:
      return {{0.6f, 0.48f, 0.22f, 1}, "grass"};
    case Theme::Desert:
      return {{0.88f, 0.72f, 0.47f, 1}, "sand"};
    case Theme::Snow:
      return {{0.95f, 0.97f, 1, 1}, "snow"};
    case Theme::Bridge:
      return {{0.2f, 0.38f, 0.58f, 1}, "white"};
    case Theme::City:
    default:
      return {{0.35f, 0.55f, 0.25f, 1}, "grass"};
  }
}

// Stripes of 2.5 m: at 100 m/s a 60 Hz frame moves them 1.7 m, well under their 5 m period.
const std::shared_ptr<const engine::Mesh>& KerbOf(float length) {
  // Keyed by the exact length, so a whole patch and half a patch get a mesh apiece. The period is
  // stretched to fit: 48 m wants 9.6 periods, is rounded to 10 and gets a period of 4.8 m. The
  // returned reference stays valid because std::map doesn't move its nodes.
  static std::map<float, std::shared_ptr<const engine::Mesh>> cache;
  auto& mesh = cache[length];
  if (!mesh) mesh = KerbMesh({0.35f, 0.18f, length}, FittedPeriod(length, 5));
  return mesh;
}

const MaterialRef& KerbPaint() {
  static const MaterialRef paint = Material::Create({1, 1, 1, 1}, KerbStripes());
  return paint;
}

// Boxes of their own colours in one mesh: a row of posts is one renderer, not dozens.
struct ColouredBoxes {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Add(const Vec3& centre, const Vec3& size, const Color& colour) {
    const Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vec3& n : normals) {
      // Two axes across the face, wound counter-clockwise seen from outside.
      const Vec3 a = std::abs(n.y) > 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
      // With b = cross(n, a), cross(a, b) points back along n, which gives the winding its sense.
      // The sum n ± a ± b has 1 or -1 in all three components, so times h it is a corner: for n =
      // (0, 0, 1), b is (-1, 0, 0) and the first corner is (1, -1, 1) * h.
      const Vec3 b = glm::cross(n, a);
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (const auto& [sa, sb] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        vertices.push_back(
            {centre + (n + a * static_cast<float>(sa) + b * static_cast<float>(sb)) * h,
             n,
             {0, 0},
             colour});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
};

void Ground(GameObject& patch, const RoadsideLayout& l, Theme theme, Span span) {
  const GroundLook look = GroundOf(theme);
  auto ground = Material::Create(look.colour, look.texture);
  ground->MainTextureScale({l.verge / 8.0f, span.Length() / 8.0f});
  const float half = l.roadWidth / 2, mid = (span.z0 + span.z1) / 2;
  for (const float side : {-1.0f, 1.0f}) {
    if (theme == Theme::Bridge) {
      // The water lies 7 m down and is 8 m wider than the verge, so its inner edge runs 4 m in
      // under the deck and no gap shows at the railing.
      const float y = -7;
      Part(patch, "Water", engine::Mesh::Plane(), ground, {side * (half + l.verge / 2), y, mid},
           {l.verge + 8, 1, span.Length()});
      // The deck's edge and the railing along it.
      Part(patch, "DeckEdge", engine::Mesh::Box(), Shared().concrete,
           {side * (half + 0.5f), -0.6f, mid}, {1, 1.2f, span.Length()});
      Part(patch, "Barrier", engine::Mesh::Box(), Shared().concrete,
           {side * (half + 0.3f), 0.4f, mid}, {0.4f, 0.8f, span.Length()});
      Part(patch, "Railing", engine::Mesh::Box(), Shared().steel,
           {side * (half + 0.55f), 1.15f, mid}, {0.1f, 0.1f, span.Length()});
    } else {
      Part(patch, "Ground", engine::Mesh::Plane(), ground,
           {side * (half + l.verge / 2), -0.02f, mid}, {l.verge, 1, span.Length()});
      // Placed at span.z0 rather than mid because the kerb's mesh starts at z = 0 and already has
      // its full length, hence the scale of 1.
      Part(patch, "Kerb", KerbOf(span.Length()), KerbPaint(), {side * (half + 0.17f), 0, span.z0},
           Vec3(1));
    }
  }
}

void Lights(GameObject& patch, const RoadsideLayout& l, Span span) {
  const float half = l.roadWidth / 2;
  // Lamps are spaced over the whole patch and then filtered by the span, so two halves together
  // hold the same lamps as one whole: 100 m gives 2 lamps, at 25 and 75. The max gives a patch
  // under 35 m one lamp.
  const int count = std::max(1, static_cast<int>(l.length / 35));
  for (int i = 0; i < count; ++i) {
    const float z = (static_cast<float>(i) + 0.5f) * l.length / static_cast<float>(count);
    if (!span.Holds(z)) continue;
    const float side = i % 2 ? 1.0f : -1.0f;
    StreetLight(patch, {side * (half + 0.8f), 0, z}, side < 0);
  }
}

// Every 25 m on both sides, offset from the lamps: what the eye counts going by. One mesh per
// row of posts, shared by every patch with the same row.
void Posts(GameObject& patch, const RoadsideLayout& l, Theme theme, Span span) {
  if (theme == Theme::Bridge) return;
  const bool snow = theme == Theme::Snow;
  static std::map<std::tuple<bool, float, float, float, float>, std::shared_ptr<const engine::Mesh>>
      rows;
  // The key holds everything the mesh depends on, so an input that starts to shape the posts has
  // to join it. Of the theme it keeps snow alone, which lets city, autumn and desert share a row.
  auto& mesh = rows[{snow, span.z0, span.z1, l.roadWidth, l.length}];
  if (!mesh) {
    ColouredBoxes boxes;
    const float x = l.roadWidth / 2 + 1.6f;
    // Starting half a step in keeps the rhythm across patches whose length is a multiple of 25:
    // 100 m gives 12.5, 37.5, 62.5 and 87.5, and the next patch's first post follows 25 m later.
    for (float z = 12.5f; z < l.length; z += 25) {
      if (!span.Holds(z)) continue;
      for (const float side : {-1.0f, 1.0f}) {
        if (snow) {
          // Marker poles that stand out of deep snow.
          boxes.Add({side * x, 1.2f, z}, {0.1f, 2.4f, 0.1f}, {1, 0.45f, 0.05f, 1});
          continue;
        }
        boxes.Add({side * x, 0.55f, z}, {0.16f, 1.1f, 0.12f}, {0.95f, 0.95f, 0.92f, 1});
        boxes.Add({side * x, 0.98f, z}, {0.17f, 0.22f, 0.13f}, {0.08f, 0.08f, 0.08f, 1});
        boxes.Add({side * x, 0.98f, z - 0.08f}, {0.1f, 0.1f, 0.02f}, {1, 0.62f, 0.1f, 1});
      }
    }
    if (boxes.vertices.empty()) return;
    mesh = std::make_shared<const engine::Mesh>("Posts", std::move(boxes.vertices),
                                                std::move(boxes.indices));
  }
  Part(patch, "Posts", mesh, Shared().white, Vec3(0), Vec3(1));
}

void Broadleaf(GameObject& parent, const Vec3& at, float height, const MaterialRef& leaves,
               float yaw) {
  GameObject& tree = GameObject::Create("Tree", &parent);
  tree.GetTransform().LocalPosition(at);
  tree.GetTransform().LocalEulerAngles({0, yaw, 0});
  Part(tree, "Trunk", engine::Mesh::Cylinder(6), Shared().trunk, {0, height * 0.2f, 0},
       {0.35f, height * 0.4f, 0.35f});
  for (int i = 0; i < 3; ++i) {
    const float w = height * (0.55f - 0.13f * static_cast<float>(i));
    GameObject& crown =
        Part(tree, "Crown", engine::Mesh::Box(), leaves,
             {0, height * (0.45f + 0.2f * static_cast<float>(i)), 0}, {w, height * 0.25f, w});
    crown.GetTransform().LocalEulerAngles({0, 25.0f * static_cast<float>(i), 0});
    if (i == 0) crown.GetComponent<engine::MeshRenderer>()->CastShadow(true);
  }
}

// Tiers narrowing upwards, the top ones capped with snow.
void Pine(GameObject& parent, const Vec3& at, float height, float yaw) {
  const Kit& kit = Shared();
  GameObject& tree = GameObject::Create("Pine", &parent);
  tree.GetTransform().LocalPosition(at);
  tree.GetTransform().LocalEulerAngles({0, yaw, 0});
  Part(tree, "Trunk", engine::Mesh::Cylinder(6), kit.trunk, {0, height * 0.1f, 0},
       {0.3f, height * 0.2f, 0.3f});
  for (int i = 0; i < 4; ++i) {
    const float k = static_cast<float>(i);
    const float w = height * (0.5f - 0.11f * k), y = height * (0.22f + 0.19f * k);
    GameObject& tier =
        Part(tree, "Tier", engine::Mesh::Box(), kit.pine, {0, y, 0}, {w, height * 0.17f, w});
    tier.GetTransform().LocalEulerAngles({0, 45.0f * k, 0});
    if (i == 0) tier.GetComponent<engine::MeshRenderer>()->CastShadow(true);
    // The cap starts 0.015 of the height below the tier's top and ends 0.025 above it, so it sits
    // in the tier rather than on a shared face.
    if (i >= 2)
      Part(tree, "SnowCap", engine::Mesh::Box(), kit.snow, {0, y + height * 0.09f, 0},
           {w * 0.8f, height * 0.04f, w * 0.8f});
  }
}

void Cactus(GameObject& parent, const Vec3& at, float height, float yaw) {
  const Kit& kit = Shared();
  GameObject& c = GameObject::Create("Cactus", &parent);
  c.GetTransform().LocalPosition(at);
  c.GetTransform().LocalEulerAngles({0, yaw, 0});
  Part(c, "Stem", engine::Mesh::Cylinder(8), kit.cactus, {0, height / 2, 0},
       {0.55f, height, 0.55f});
  for (const float side : {-1.0f, 1.0f}) {
    // The arms rise with the stem's height but keep their own size, and an upright ends 1.05 m
    // above its arm. At 2.5 m, the least DesertScenery asks for, the higher one ends at 1.45 +
    // 1.05 = 2.5, level with the stem's top; a shorter cactus would have an arm above its head.
    const float y = height * (side < 0 ? 0.45f : 0.58f);
    Part(c, "Arm", engine::Mesh::Box(), kit.cactus, {side * 0.5f, y, 0}, {0.6f, 0.3f, 0.3f});
    Part(c, "ArmUp", engine::Mesh::Cylinder(8), kit.cactus, {side * 0.78f, y + 0.5f, 0},
         {0.32f, 1.1f, 0.32f});
  }
}

void Fence(GameObject& patch, float x, Span span) {
  const Kit& kit = Shared();
  const float mid = (span.z0 + span.z1) / 2;
  for (const float y : {0.5f, 0.95f})
    Part(patch, "FenceRail", engine::Mesh::Box(), kit.wood, {x, y, mid},
         {0.08f, 0.12f, span.Length()});
  for (float z = span.z0 + 5; z < span.z1; z += 20)
    Part(patch, "FencePost", engine::Mesh::Box(), kit.wood, {x, 0.6f, z}, {0.14f, 1.2f, 0.14f});
}

void CityScenery(GameObject& patch, const RoadsideLayout& l, Span span, Dice& dice) {
  const Kit& kit = Shared();
  const float half = l.roadWidth / 2;
  for (float z = span.z0 + 4; z < span.z1; z += dice.Range(9, 16))
    for (const float side : {-1.0f, 1.0f}) {
      const float x = side * (half + dice.Range(6, 12));
      if (dice.Next() < 0.6f) {
        const Vec3 size(dice.Range(10, 16), dice.Range(12, 40), dice.Range(9, 14));
        // Shifted outwards by half its width, so x is the near face and a wide building comes no
        // closer to the road than a narrow one: x = 14 and 12 m of width put the centre at 20.
        Building(patch, {x + side * size.x * 0.5f, 0, z}, size, dice.Pick(kit.facades));
      } else {
        Broadleaf(patch, {x, 0, z}, dice.Range(4, 6.5f), kit.cityTree, dice.Range(0, 90));
      }
    }
}

void AutumnScenery(GameObject& patch, const RoadsideLayout& l, Span span, Dice& dice) {
  const Kit& kit = Shared();
  const float half = l.roadWidth / 2;
  for (const float side : {-1.0f, 1.0f}) Fence(patch, side * (half + 4.2f), span);
  for (float z = span.z0 + 3; z < span.z1; z += dice.Range(8, 13))
    for (const float side : {-1.0f, 1.0f}) {
      Broadleaf(patch, {side * (half + dice.Range(6, 11)), 0, z}, dice.Range(4.5f, 7.5f),
                dice.Pick(kit.autumnLeaves), dice.Range(0, 90));
      if (dice.Next() < 0.35f)
        Broadleaf(patch, {side * (half + dice.Range(15, 30)), 0, z + dice.Range(-3, 3)},
                  dice.Range(6, 9), dice.Pick(kit.autumnLeaves), dice.Range(0, 90));
    }
}

void DesertScenery(GameObject& patch, const RoadsideLayout& l, Span span, Dice& dice) {
  const Kit& kit = Shared();
  const float half = l.roadWidth / 2;
  for (float z = span.z0 + 5; z < span.z1; z += dice.Range(10, 18))
    for (const float side : {-1.0f, 1.0f}) {
      // One roll picks the object by its share: below 0.45 a cactus, from there to 0.8 a rock, the
      // rest a bush. A second draw in the else-if would skew those shares.
      const float roll = dice.Next();
      const float x = side * (half + dice.Range(5, 22));
      if (roll < 0.45f) {
        Cactus(patch, {x, 0, z}, dice.Range(2.5f, 4.5f), dice.Range(0, 180));
      } else if (roll < 0.8f) {
        // The rock's base is sunk by a tenth of s (centre 0.3 s, half height 0.4 s), which hides
        // the edge that the tilt lifts.
        const float s = dice.Range(1.2f, 4.5f);
        GameObject& rock = Part(patch, "Rock", engine::Mesh::Box(), dice.Pick(kit.rocks),
                                {x, s * 0.3f, z}, {s * 1.4f, s * 0.8f, s});
        rock.GetTransform().LocalEulerAngles({dice.Range(-8, 8), dice.Range(0, 90), 0});
      } else {
        Part(patch, "Bush", engine::Mesh::Box(), kit.bush, {x, 0.3f, z}, {1.4f, 0.6f, 1.2f});
      }
    }
}

void SnowScenery(GameObject& patch, const RoadsideLayout& l, Span span, Dice& dice) {
  const Kit& kit = Shared();
  const float half = l.roadWidth / 2;
  for (const float side : {-1.0f, 1.0f})
    for (float z = span.z0 + dice.Range(2, 8); z < span.z1; z += dice.Range(14, 24)) {
      // Cut to what is left of the span: at z = 45 in a span ending at 50, a drift is at most 5 m
      // long and doesn't spill into the next region.
      const float len = std::min(dice.Range(5, 10), span.z1 - z);
      Part(patch, "Drift", engine::Mesh::Box(), kit.snow, {side * (half + 3), 0.15f, z + len / 2},
           {dice.Range(1.5f, 2.5f), 0.5f, len});
    }
  for (float z = span.z0 + 3; z < span.z1; z += dice.Range(6, 10))
    for (const float side : {-1.0f, 1.0f}) {
      Pine(patch, {side * (half + dice.Range(6, 12)), 0, z}, dice.Range(5, 8), dice.Range(0, 45));
      if (dice.Next() < 0.35f)
        Pine(patch, {side * (half + dice.Range(16, 32)), 0, z + dice.Range(-3, 3)},
             dice.Range(7, 10), dice.Range(0, 45));
    }
}

// A cable-stayed bridge: a pair of pylons over the deck with their stays.
void BridgeScenery(GameObject& patch, const RoadsideLayout& l, Span span) {
  // Fixed, not derived from the length: a patch that reaches no further than 50 m gets no pylons.
  // When a 100 m patch changes region, 50 belongs to the second half, so the pylons appear when
  // the bridge is entered and not when it is left.
  const float z = 50;
  if (!span.Holds(z)) return;
  const Kit& kit = Shared();
  const float x = l.roadWidth / 2 + 1.4f, top = 22;
  for (const float side : {-1.0f, 1.0f}) {
    Part(patch, "Pylon", engine::Mesh::Box(), kit.concrete, {side * x, top / 2 - 4, z},
         {1.2f, top + 8, 1.6f});
    for (const float dz : {-30.0f, -18.0f, 18.0f, 30.0f}) {
      // A stay from the pylon's head down to the deck's edge, dz along the road.
      const Vec3 from(side * x, top - 2, z), to(side * x, 0.8f, z + dz);
      const Vec3 mid = (from + to) * 0.5f;
      // The box is made as long as the stay along its own z, then turned to point down it: 30 m
      // along and 19.2 m down make about 35.6 m.
      GameObject& stay = Part(patch, "Stay", engine::Mesh::Box(), kit.steel, mid,
                              {0.08f, 0.08f, glm::length(to - from)});
      stay.GetTransform().LocalRotation(engine::LookRotation(to - from));
    }
  }
  Part(patch, "PylonBeam", engine::Mesh::Box(), kit.concrete, {0, top - 1, z},
       {2 * x + 1.2f, 1.4f, 1.4f});
  for (const float side : {-1.0f, 1.0f})
    Part(patch, "Pier", engine::Mesh::Box(), kit.concrete, {side * (x - 1), -4, 10}, {2, 6, 2.5f});
}

void Scenery(GameObject& patch, const RoadsideLayout& l, Theme theme, Span span, Dice& dice) {
  switch (theme) {
    case Theme::City:
      CityScenery(patch, l, span, dice);
      break;
    case Theme::Autumn:
      AutumnScenery(patch, l, span, dice);
      break;
    case Theme::Desert:
      DesertScenery(patch, l, span, dice);
      break;
    case Theme::Snow:
      SnowScenery(patch, l, span, dice);
      break;
    case Theme::Bridge:
      BridgeScenery(patch, l, span);
      break;
  }
}

// A motorway sign over the road, its face towards the coming cars.
void RegionSign(GameObject& patch, const RoadsideLayout& l, Theme theme, float z) {
  const std::string name = RegionName(theme);
  const std::string texture = "region sign " + name;
  static std::map<std::string, std::pair<MaterialRef, float>> made;  // material and aspect
  auto& entry = made[texture];
  if (!entry.first) {
    if (!engine::Textures::Has(texture)) {
      engine::SignStyle style;
      style.capHeight = 40;
      style.padding = 14;
      style.ink = {0.97f, 0.97f, 0.95f, 1};
      style.background = {0.04f, 0.36f, 0.2f, 1};
      engine::Textures::Add(texture, engine::PaintSign(name, style));
    }
    const auto image = engine::Textures::Find(texture);
    // The aspect comes from the painted image itself, so the quad doesn't stretch the lettering; 4
    // is used if the texture isn't found.
    entry.second = image ? static_cast<float>(image->width) / static_cast<float>(image->height) : 4;
    entry.first = Material::Create({1, 1, 1, 1}, texture);
    entry.first->Unlit(true);
    entry.first->MainTextureScale({1, -1});
    entry.first->MainTextureOffset({0, 1});
  }
  // Over the right-hand lanes, high above the traffic, from a mast beside the road.
  const float half = l.roadWidth / 2;
  // The width is capped at 0.6 of the road while the height stays: on a 16 m road, an aspect of 5
  // wants 13 m and gets 9.6, with the lettering squeezed.
  const float height = 2.6f, width = std::min(height * entry.second, l.roadWidth * 0.6f);
  const float x = half - width / 2 - 0.6f, y = 7.2f, mast = half + 1.3f;
  Part(patch, "SignMast", engine::Mesh::Box(), Shared().steel, {mast, (y + 1) / 2, z},
       {0.35f, y + 1, 0.35f});
  Part(patch, "SignBeam", engine::Mesh::Box(), Shared().steel,
       {(mast + x - width / 2) / 2, y + height / 2 + 0.2f, z},
       {mast - x + width / 2, 0.25f, 0.25f});
  Part(patch, "SignBack", engine::Mesh::Box(), Shared().steel, {x, y, z + 0.1f},
       {width + 0.2f, height + 0.2f, 0.12f});
  // The quad lies 5 cm in front of the back plate, whose near face is at z + 0.04, so the two
  // don't fight for depth; the plate's 0.2 of extra size shows as a rim.
  Part(patch, "Sign", engine::Mesh::Quad(), entry.first, {x, y, z - 0.01f}, {width, height, 1});
}

// Scenery alone draws from the dice, so changes to the other three leave the objects a seed gives
// as they were.
void Dress(GameObject& root, const RoadsideLayout& l, Theme theme, Span span, Dice& dice) {
  Ground(root, l, theme, span);
  Lights(root, l, span);
  Posts(root, l, theme, span);
  Scenery(root, l, theme, span, dice);
}

}  // namespace

// The name is the sign's text and also part of its texture name and cache key, so two regions with
// one name would share a sign.
std::string RegionName(Theme theme) {
  switch (theme) {
    case Theme::Autumn:
      return "AUTUMN WOODS";
    case Theme::Desert:
      return "DESERT";
    case Theme::Snow:
      return "SNOWFIELDS";
    case Theme::Bridge:
      return "SEA BRIDGE";
    case Theme::City:
    default:
      return "CITY";
  }
}

GameObject& Roadside(GameObject& parent, const RoadsideLayout& layout, Theme theme, Theme from,
                     std::uint32_t seed) {
  Dice dice(seed, 7);
  GameObject& root = GameObject::Create("Roadside", &parent);
  if (from == theme) {
    Dress(root, layout, theme, {0, layout.length}, dice);
    return root;
  }
  const float half = layout.length / 2;
  Dress(root, layout, from, {0, half}, dice);
  Dress(root, layout, theme, {half, layout.length}, dice);
  // The sign names the region ahead but stands 20 m before the border, so it is read first: at z =
  // 30 on a 100 m patch. A patch of 40 m or less would put it at or before its own start.
  RegionSign(root, layout, theme, half - 20);
  return root;
}

}  // namespace scenes::art
