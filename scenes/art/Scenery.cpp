/*
 * Builds roadside props and whole road patches out of primitive meshes hung under parent objects.
 * RoadPatch takes the theme's colours from LookOf, lays the road, the ground or water, the kerbs
 * and the lamps by fixed arithmetic, and then walks along z drawing from a seeded Dice to place
 * Building and Tree. Materials that do not vary are function statics shared by every object using
 * them, while tinted ones are created per call. The order of the Dice draws decides the scenery,
 * so an added or moved draw rearranges all that follows it.
 */
#include "scenes/art/Scenery.h"

#include <memory>

#include "engine/render/Light.h"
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

std::shared_ptr<Material> Textured(const Color& c, const char* texture, engine::Vec2 tiling) {
  auto m = Material::Create(c, texture);
  m->MainTextureScale(tiling);
  return m;
}

struct ThemeLook {
  Color ground;
  const char* groundTexture;
  Color leaves;
  Color trunk{0.35f, 0.23f, 0.13f, 1};
};

// City shares the default branch, so a value outside the enum also gets the city look. For Bridge
// the ground colour is what tints the water.
ThemeLook LookOf(Theme t) {
  switch (t) {
    case Theme::Autumn:
      return {{0.55f, 0.45f, 0.2f, 1}, "grass", {0.85f, 0.42f, 0.1f, 1}};
    case Theme::Desert:
      return {{0.85f, 0.7f, 0.45f, 1}, "sand", {0.35f, 0.5f, 0.2f, 1}};
    case Theme::Snow:
      return {{0.95f, 0.97f, 1, 1}, "snow", {0.2f, 0.38f, 0.3f, 1}};
    case Theme::Bridge:
      return {{0.25f, 0.4f, 0.6f, 1}, "white", {0.3f, 0.55f, 0.25f, 1}};
    case Theme::City:
    default:
      return {{0.35f, 0.55f, 0.25f, 1}, "grass", {0.2f, 0.5f, 0.2f, 1}};
  }
}

// One material serves poles, arms and railings alike, so changing a property through the returned
// pointer would show on all of them.
const std::shared_ptr<Material>& Metal() {
  static const auto m = Material::Create({0.45f, 0.47f, 0.5f, 1});
  return m;
}
}  // namespace

Color SkyColor(Theme t) {
  switch (t) {
    case Theme::Autumn:
      return {0.85f, 0.7f, 0.55f, 1};
    case Theme::Desert:
      return {0.95f, 0.85f, 0.65f, 1};
    case Theme::Snow:
      return {0.82f, 0.88f, 0.95f, 1};
    case Theme::Bridge:
      return {0.6f, 0.78f, 0.95f, 1};
    case Theme::City:
    default:
      return {0.62f, 0.75f, 0.9f, 1};
  }
}

// Everything but the trunk's 0.35 thickness scales with height. At height 5 the trunk runs from 0
// to 2, and the lowest crown block from about 1.6 to 2.9, so it hides the trunk's top.
GameObject& Tree(GameObject& parent, const Vec3& position, Theme theme, float height) {
  static std::shared_ptr<Material> trunk = Material::Create({0.35f, 0.23f, 0.13f, 1});
  const ThemeLook look = LookOf(theme);
  auto leaves = Material::Create(look.leaves);
  GameObject& tree = GameObject::Create("Tree", &parent);
  tree.GetTransform().LocalPosition(position);
  Part(tree, "Trunk", engine::Mesh::Cylinder(8), trunk, {0, height * 0.2f, 0},
       {0.35f, height * 0.4f, 0.35f});
  // Stacked, shrinking boxes turned against each other read as a low-poly crown.
  for (int i = 0; i < 3; ++i) {
    // Blocks sit 0.2 of the height apart but are 0.25 thick, so they overlap and leave no gaps;
    // their widths go 0.55, 0.42, 0.29 of the height.
    const float w = height * (0.55f - 0.13f * i);
    GameObject& crown = Part(tree, "Crown", engine::Mesh::Box(), leaves,
                             {0, height * (0.45f + 0.2f * i), 0}, {w, height * 0.25f, w});
    crown.GetTransform().LocalEulerAngles({0, 25.0f * i, 0});
    if (i == 0) crown.GetComponent<engine::MeshRenderer>()->CastShadow(true);
  }
  return tree;
}

GameObject& Building(GameObject& parent, const Vec3& position, const Vec3& size,
                     const Color& color) {
  GameObject& b = GameObject::Create("Building", &parent);
  b.GetTransform().LocalPosition(position);
  // One window tile is 8 × 8 windows of 2.5 m; the texture repeats with the facade.
  auto facade = Textured(color, "windows", {size.x / 20.0f, size.y / 20.0f});
  // Lifting the box by half its height puts its foot at the ground, so position means the middle
  // of the footprint at ground level.
  Part(b, "Facade", engine::Mesh::Box(), facade, {0, size.y * 0.5f, 0}, size);
  static std::shared_ptr<Material> roof = Material::Create({0.3f, 0.3f, 0.32f, 1});
  // The slab rests on the facade's top and overhangs by 1% on each side: 0.2 m for a 20 m wide
  // building.
  Part(b, "Roof", engine::Mesh::Box(), roof, {0, size.y + 0.2f, 0},
       {size.x * 1.02f, 0.4f, size.z * 1.02f});
  return b;
}

GameObject& StreetLight(GameObject& parent, const Vec3& position, bool armTowardsPlusX) {
  GameObject& pole = GameObject::Create("StreetLight", &parent);
  pole.GetTransform().LocalPosition(position);
  // Mirrors every sideways offset, so the arm spans from just behind the pole to 2.1 m out on the
  // chosen side.
  const float dir = armTowardsPlusX ? 1.0f : -1.0f;
  Part(pole, "Pole", engine::Mesh::Cylinder(8), Metal(), {0, 3.5f, 0}, {0.18f, 7, 0.18f});
  Part(pole, "Arm", engine::Mesh::Box(), Metal(), {dir * 1.0f, 7, 0}, {2.2f, 0.12f, 0.15f});
  static std::shared_ptr<Material> lens = [] {
    auto m = Material::Create({1, 0.9f, 0.7f, 1});
    m->EmissionColor({0.8f, 0.7f, 0.45f, 1});
    return m;
  }();
  Part(pole, "LampHead", engine::Mesh::Box(), lens, {dir * 2.0f, 6.92f, 0}, {0.6f, 0.12f, 0.3f});
  GameObject& glow = GameObject::Create("Lamp", &pole);
  glow.GetTransform().LocalPosition({dir * 2.0f, 6.8f, 0});
  auto& light = glow.AddComponent<engine::Light>();
  light.Color({1, 0.85f, 0.6f, 1});
  light.Intensity(0.8f);
  // An empty mask leaves the lamp no layer to light, so it contributes its glow and not lighting
  // on the road.
  light.CullingMask(0);
  light.GlowSize(0.9f);
  return pole;
}

GameObject& RoadPatch(GameObject& parent, const RoadPatchLayout& layout, Theme theme,
                      std::uint32_t seed) {
  Dice dice(seed, 1);
  const ThemeLook look = LookOf(theme);
  // With the default four lanes of 3.5 m the road is 14 m wide, and half, its edge, lies at x =
  // ±7.
  const float roadWidth = layout.laneWidth * static_cast<float>(layout.lanes);
  const float half = roadWidth * 0.5f;
  GameObject& patch = GameObject::Create("RoadPatch", &parent);

  auto road = Material::Create({1, 1, 1, 1}, "asphalt");
  road->MainTextureScale({1, 1});
  GameObject& strip = GameObject::Create("Road", &patch);
  strip.AddComponent<engine::MeshRenderer>(
      engine::Mesh::RoadStrip(roadWidth, layout.length, layout.lanes), road);

  auto ground =
      Textured(look.ground, look.groundTexture, {layout.verge / 8.0f, layout.length / 8.0f});
  for (float side : {-1.0f, 1.0f}) {
    if (theme == Theme::Bridge) {
      // Water far below, a kerb and a railing at the road's edge.
      Part(patch, "Water", engine::Mesh::Plane(), ground,
           {side * (half + layout.verge * 0.5f), -6, layout.length * 0.5f},
           {layout.verge, 1, layout.length});
      Part(patch, "Railing", engine::Mesh::Box(), Metal(),
           {side * (half + 0.3f), 0.5f, layout.length * 0.5f}, {0.15f, 1.0f, layout.length});
    } else {
      // The centre is half a verge beyond the road's edge (7 + 20 = 27 by default), so the plane
      // starts exactly at that edge. The 2 cm drop keeps it from sharing the height of things at y
      // = 0.
      Part(patch, "Ground", engine::Mesh::Plane(), ground,
           {side * (half + layout.verge * 0.5f), -0.02f, layout.length * 0.5f},
           {layout.verge, 1, layout.length});
    }
  }
  static std::shared_ptr<Material> kerb = Material::Create({0.75f, 0.75f, 0.72f, 1}, "concrete");
  for (float side : {-1.0f, 1.0f})
    Part(patch, "Kerb", engine::Mesh::Box(), kerb,
         {side * (half + 0.15f), 0.08f, layout.length * 0.5f}, {0.3f, 0.16f, layout.length});

  // One lamp per full 35 m, but at least one on a short patch; 100 m gives two.
  const int lights = std::max(1, static_cast<int>(layout.length / 35));
  for (int i = 0; i < lights; ++i) {
    // Each lamp stands in the middle of its equal section: z = 25 and 75 on 100 m. Patches of
    // equal length placed end to end therefore keep an even spacing.
    const float z = (static_cast<float>(i) + 0.5f) * layout.length / static_cast<float>(lights);
    const float side = i % 2 ? 1.0f : -1.0f;
    StreetLight(patch, {side * (half + 0.8f), 0, z}, side < 0);
  }

  if (theme == Theme::Bridge) return patch;
  for (float z = 4; z < layout.length; z += dice.Range(9, 16)) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (half + dice.Range(6, 12));
      // The chance is drawn for City alone, because the theme test comes first; other themes use
      // up fewer numbers for the same stretch.
      if (theme == Theme::City && dice.Next() < 0.6f) {
        const Vec3 size(dice.Range(10, 16), dice.Range(12, 40), dice.Range(9, 14));
        const float tone = dice.Range(0.65f, 1.0f);
        // x marks the wall nearest the road, so the centre moves outwards by half the width: a 12
        // m building at x = 15 is centred at 21 and never reaches back over the kerb.
        Building(patch, {x + side * size.x * 0.5f, 0, z}, size,
                 {tone, tone * 0.95f, tone * 0.9f, 1});
      } else {
        Tree(patch, {x, 0, z}, theme, dice.Range(4, 7));
      }
    }
  }
  return patch;
}

}  // namespace scenes::art
