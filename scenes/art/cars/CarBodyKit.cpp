/*
 * Builds a car model from a design's numbers. MeshesOf lofts cross-sections, ordered front to
 * rear, into four meshes and keeps them for later cars of the same design name. BuildDesign hangs
 * those meshes under root with new materials, adds wheels, lamp boxes and point lights, and then
 * calls the design's extras. Body, glass, pillar and mirrors take their widths and heights from
 * ProfileAt, so a changed profile key moves them together.
 */
#include "scenes/art/cars/CarBodyKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/CarLamps.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/cars/Loft.h"

namespace scenes::art::cars {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vec2;
using engine::Vec3;

// The underside over a wheel, as (distance from the axle, height over the wheel's middle) in
// wheel radii: it clears the tyre with a little room, then falls to the sill kArchReach radii
// from the axle.
constexpr Vec2 kArch[] = {{0, 1.12f}, {0.45f, 1.0f}, {0.85f, 0.66f}};
constexpr float kArchReach = 1.22f;

// Height of the body's underside at z, interpolated along kArch around each axle and equal to the
// sill beyond the arches. With a radius of 0.34 it is 0.34 * 2.12 = 0.72 right over the axle and
// back at the sill 0.41 m away. Where two arches overlap the higher one wins.
float ArchBottom(const CarDesign& d, float z) {
  const float r = d.wheelRadius;
  float bottom = d.sill;
  for (float axle : {d.frontAxleZ, d.rearAxleZ}) {
    const float u = std::abs(z - axle) / r;
    for (std::size_t i = 0; i < std::size(kArch); ++i) {
      const bool last = i + 1 == std::size(kArch);
      const float u1 = last ? kArchReach : kArch[i + 1].x;
      if (u < kArch[i].x || u > u1) continue;
      const float y0 = r * (1 + kArch[i].y), y1 = last ? d.sill : r * (1 + kArch[i + 1].y);
      bottom = std::max(bottom, y0 + (y1 - y0) * (u - kArch[i].x) / (u1 - kArch[i].x));
    }
  }
  return bottom;
}

// Places a section at every profile key and every corner of the arch outline, so the loft bends
// exactly where the silhouette or an arch does. The list is sorted from front to rear because the
// keys and arch points are gathered out of order.
std::vector<Section> BodySections(const CarDesign& d) {
  const float front = d.profile.front().z, rear = d.profile.back().z;
  std::vector<float> zs;
  for (const ProfileKey& k : d.profile) zs.push_back(k.z);
  for (float axle : {d.frontAxleZ, d.rearAxleZ})
    for (float side : {-1.0f, 1.0f}) {
      for (const Vec2& a : kArch) zs.push_back(axle + side * a.x * d.wheelRadius);
      zs.push_back(axle + side * kArchReach * d.wheelRadius);
    }
  std::sort(zs.begin(), zs.end(), std::greater<>());
  std::vector<Section> sections;
  const Color dark{0.32f, 0.32f, 0.34f, 1}, paint{};
  for (float z : zs) {
    // An arch may reach past the nose or tail; its points out there have no body to shape.
    if (z > front || z < rear) continue;
    // Both sides of an arch add the axle's own z, and keys can fall close to arch points. Dropping
    // a section within 1 cm of the last one avoids needle-thin faces.
    if (!sections.empty() && sections.back().z - z < 0.01f) continue;
    const ProfileKey k = ProfileAt(d, z);
    // Holding the underside 6 cm below the shoulder keeps a high arch from turning the side inside
    // out where the body is low.
    const float bottom = std::min(ArchBottom(d, z), k.shoulder - 0.06f);
    Section s = BodySection(z, bottom, k.shoulder, k.top, k.halfWidth, k.topHalfWidth);
    s.tint = {dark, dark, paint, paint};
    sections.push_back(s);
  }
  return sections;
}

// A glass section resting on the body at z. A negative roof or roofHalfWidth asks for the low end
// of the glass: 6 cm above the belt and nine tenths of its width. The belt lies 3 cm under the
// body's top, so no gap shows along the join.
Section GlassAt(const CarDesign& d, float z, float roof, float roofHalfWidth) {
  const ProfileKey k = ProfileAt(d, z);
  const float belt = k.top - 0.03f;
  const float beltHalfWidth = k.topHalfWidth - d.glass.inset;
  Section s = GlassSection(z, belt, roof < 0 ? belt + 0.06f : roof, beltHalfWidth,
                           roofHalfWidth < 0 ? beltHalfWidth * 0.9f : roofHalfWidth);
  return s;
}

// Four sections from front to rear: the first gap between them is the windscreen, the second the
// cabin with its side windows, the third the rear window.
std::vector<Section> GlassSections(const CarDesign& d) {
  const Glasshouse& g = d.glass;
  return {GlassAt(d, g.screenBaseZ, -1, -1), GlassAt(d, g.roofFrontZ, g.roof, g.roofHalfWidth),
          GlassAt(d, g.roofRearZ, g.roof, g.roofHalfWidth), GlassAt(d, g.rearBaseZ, -1, -1)};
}

// The roof over the glass, the pillar between the side windows and the wing mirrors.
void Roof(FacetMesh& mesh, const CarDesign& d) {
  const Glasshouse& g = d.glass;
  const float w = g.roofHalfWidth + 0.02f;
  const float mid = (g.roofFrontZ + g.roofRearZ) * 0.5f;
  Loft(mesh, {BodySection(g.roofFrontZ + 0.03f, g.roof - 0.05f, g.roof + 0.012f, g.roof + 0.035f, w,
                          w * 0.8f),
              BodySection(mid, g.roof - 0.05f, g.roof + 0.015f, g.roof + 0.045f, w, w * 0.8f),
              BodySection(g.roofRearZ - 0.02f, g.roof - 0.05f, g.roof + 0.012f, g.roof + 0.035f, w,
                          w * 0.8f)});
  // The middle pillar: the glass section a touch larger, a hand's width long.
  const float pillarZ = g.roofFrontZ + (g.roofRearZ - g.roofFrontZ) * 0.55f;
  // The pillar is interpolated from the same two roof sections as the glass, so it follows the
  // side windows' slope. Moving its points out by 12 mm keeps its faces from coinciding with the
  // glass.
  std::vector<Section> pillar;
  for (float dz : {0.06f, -0.06f}) {
    Section s = Between(GlassAt(d, g.roofFrontZ, g.roof, g.roofHalfWidth),
                        GlassAt(d, g.roofRearZ, g.roof, g.roofHalfWidth), pillarZ + dz);
    for (Vec2& c : s.half) c.x += 0.012f;
    pillar.push_back(s);
  }
  Loft(mesh, pillar);
  // The mirrors take their place from the body's top just behind the windscreen's base. They
  // belong to the roof mesh and so get the body's paint.
  const ProfileKey base = ProfileAt(d, g.screenBaseZ - 0.2f);
  for (float side : {-1.0f, 1.0f})
    mesh.Box({side * (base.topHalfWidth + 0.06f), base.top + 0.1f, g.screenBaseZ - 0.22f},
             {0.16f, 0.09f, 0.1f});
}

// The dark parts: the tub under the body that fills the arches behind the tyres, the grille.
void Trim(FacetMesh& mesh, const CarDesign& d) {
  const float front = d.profile.front().z, rear = d.profile.back().z;
  // Half the tub's width, ending 4 cm inside the tyres' inner faces: with the default wheels 0.78
  // - 0.13 - 0.04 = 0.61.
  const float inner = d.wheelX - d.tyreWidth * 0.5f - 0.04f;
  // The tub reaches 1.3 radii beyond each axle, a little more than kArchReach, so it backs the
  // whole arch; the limits keep it 5 cm inside the nose and tail.
  const float tubFront = std::min(front - 0.05f, d.frontAxleZ + d.wheelRadius * 1.3f);
  const float tubRear = std::max(rear + 0.05f, d.rearAxleZ - d.wheelRadius * 1.3f);
  const float tubTop = d.wheelRadius * 2.0f;
  mesh.Box({0, (0.1f + tubTop) * 0.5f, (tubFront + tubRear) * 0.5f},
           {inner * 2, tubTop - 0.1f, tubFront - tubRear});
  const ProfileKey nose = d.profile.front();
  // The grille takes 35% of the nose's height above the sill, within 5 to 16 cm. A shoulder at
  // 0.56 over a sill at 0.2 gives 0.126.
  const float grille = std::clamp((nose.shoulder - d.sill) * 0.35f, 0.05f, 0.16f);
  mesh.Box({0, d.sill + 0.04f + grille * 0.5f, front + 0.005f},
           {nose.halfWidth * 1.1f, grille, 0.03f});
}

struct DesignMeshes {
  std::shared_ptr<const engine::Mesh> body, glass, roof, trim;
};

// The cache is keyed by the design's name alone, so two designs must not share one, and numbers
// changed after the first build have no effect. Build empties the mesh builder, which lets one
// serve all four parts. The returned reference stays valid as the map grows.
const DesignMeshes& MeshesOf(const CarDesign& d) {
  static std::map<std::string, DesignMeshes> cache;
  auto it = cache.find(d.name);
  if (it != cache.end()) return it->second;
  DesignMeshes m;
  FacetMesh mesh;
  Loft(mesh, BodySections(d));
  m.body = mesh.Build(std::string(d.name) + "Body");
  Loft(mesh, GlassSections(d));
  m.glass = mesh.Build(std::string(d.name) + "Glass");
  Roof(mesh, d);
  m.roof = mesh.Build(std::string(d.name) + "Roof");
  Trim(mesh, d);
  m.trim = mesh.Build(std::string(d.name) + "Trim");
  return cache.emplace(d.name, std::move(m)).first->second;
}

std::shared_ptr<Material> Glowing(const Color& color, const Color& emission) {
  auto m = Material::Create(color);
  m->EmissionColor(emission);
  return m;
}

engine::Light& Lamp(GameObject& parent, const char* name, const Vec3& position, const Color& color,
                    float intensity) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.GetTransform().LocalPosition(position);
  auto& light = obj.AddComponent<engine::Light>();
  light.Type(engine::LightType::Point);
  light.Color(color);
  light.Intensity(intensity);
  light.Range(8);
  // Lamps light nothing; they are seen as glows.
  light.CullingMask(0);
  light.RenderMode(engine::LightRenderMode::ForceVertex);
  light.GlowSize(0.45f);
  return light;
}

// The lamp boxes of a spot, both sides or one bar; returns the outer end of the right one.
Vec3 LampBoxes(GameObject& root, const char* name, const LampSpot& spot,
               const std::shared_ptr<Material>& material) {
  // The bar reaches as far out as a pair of lamps would: a centre at 0.6 with a size of 0.34 gives
  // a width of 1.54, ending at 0.77 on either side. That is also the x returned below.
  if (spot.bar) {
    BoxPart(root, name, material, {0, spot.centre.y, spot.centre.z},
            {spot.centre.x * 2 + spot.size.x, spot.size.y, spot.size.z}, {spot.pitch, 0, 0});
  } else {
    for (float side : {-1.0f, 1.0f})
      BoxPart(root, name, material, {side * spot.centre.x, spot.centre.y, spot.centre.z}, spot.size,
              {spot.pitch, 0, 0});
  }
  return spot.centre + Vec3(spot.size.x * 0.5f, 0, 0);
}

}  // namespace

// Finds the pair of keys around z and mixes them linearly, which relies on z falling along a
// profile with at least one key. For keys at 0.8 and -1.4, z = -0.3 lies halfway. Beyond the ends
// the end key comes back with its own z, not the one asked for.
ProfileKey ProfileAt(const CarDesign& d, float z) {
  const std::vector<ProfileKey>& p = d.profile;
  if (z >= p.front().z) return p.front();
  for (std::size_t i = 0; i + 1 < p.size(); ++i)
    if (z <= p[i].z && z >= p[i + 1].z) {
      const float t = (z - p[i].z) / (p[i + 1].z - p[i].z);
      auto mix = [t](float a, float b) { return a + (b - a) * t; };
      return {z, mix(p[i].shoulder, p[i + 1].shoulder), mix(p[i].top, p[i + 1].top),
              mix(p[i].halfWidth, p[i + 1].halfWidth),
              mix(p[i].topHalfWidth, p[i + 1].topHalfWidth)};
    }
  return p.back();
}

GameObject& BoxPart(GameObject& parent, const char* name, const std::shared_ptr<Material>& material,
                    const Vec3& centre, const Vec3& size, const Vec3& euler) {
  GameObject& part = Part(parent, name, engine::Mesh::Box(), material, centre, size);
  if (euler != Vec3(0)) part.GetTransform().LocalEulerAngles(euler);
  return part;
}

// Meshes are shared between cars of a design but the materials are made here, so repainting one
// car leaves the others alone. The extras run after the standard parts and receive those same
// materials.
CarParts BuildDesign(GameObject& root, const CarDesign& d, const CarPaint& paint,
                     bool headLightsOn) {
  const DesignMeshes& meshes = MeshesOf(d);
  CarMaterials looks;
  looks.paint = Material::Create(paint.body);
  looks.paint->Gloss(0.55f);
  looks.glass = Material::Create({0.1f, 0.13f, 0.18f, 1});
  looks.glass->Gloss(0.9f);
  looks.trim = Material::Create({0.07f, 0.07f, 0.08f, 1});
  looks.rim = Material::Create(paint.rim);
  looks.rim->Gloss(0.4f);
  looks.head = Glowing({1, 1, 0.92f, 1}, {0.65f, 0.65f, 0.55f, 1});
  looks.tail = Glowing({0.85f, 0.05f, 0.05f, 1}, {0.55f, 0.0f, 0.0f, 1});
  const auto signal = Glowing({1, 0.55f, 0.05f, 1}, {0.3f, 0.15f, 0, 1});

  CarParts parts;
  const Vec3 one(1);
  GameObject& body = Part(root, "Body", meshes.body, looks.paint, Vec3(0), one);
  // The body and glasshouse lay the car's own shape on the road.
  body.GetComponent<engine::MeshRenderer>()->Shadow(engine::ShadowKind::Shape);
  parts.body = &body;
  Part(root, "Glass", meshes.glass, looks.glass, Vec3(0), one)
      .GetComponent<engine::MeshRenderer>()
      ->Shadow(engine::ShadowKind::Shape);
  Part(root, "Roof", meshes.roof, looks.paint, Vec3(0), one);
  Part(root, "Trim", meshes.trim, looks.trim, Vec3(0), one);

  const auto tyre = engine::Mesh::Cylinder(14), hub = engine::Mesh::Cylinder(10);
  const float r = d.wheelRadius;
  // Front left, front right, rear left, rear right, as the controllers expect.
  for (float z : {d.frontAxleZ, d.rearAxleZ})
    for (float side : {-1.0f, 1.0f}) {
      GameObject& w = GameObject::Create("Wheel", &root);
      // The hub stands one radius up, so the tyre touches y = 0.
      w.GetTransform().LocalPosition({side * d.wheelX, r, z});
      GameObject& t = Part(w, "Tyre", tyre, looks.trim, Vec3(0), {r * 2, d.tyreWidth, r * 2});
      // The cylinder's axis is turned from y to x, across the car. The turn sits on the tyre and
      // rim, leaving the wheel object itself unrotated.
      t.GetTransform().LocalEulerAngles({0, 0, 90});
      // The rim is 1 cm wider than the tyre and shifted 2 cm outwards, so it shows 2.5 cm proud on
      // the outer side only.
      GameObject& h = Part(w, "Rim", hub, looks.rim, {side * 0.02f, 0, 0},
                           {r * 1.25f, d.tyreWidth + 0.01f, r * 1.25f});
      h.GetTransform().LocalEulerAngles({0, 0, 90});
      parts.wheels.push_back(&w);
    }

  const Vec3 headEnd = LampBoxes(root, "HeadLamp", d.headLamp, looks.head);
  const Vec3 tailEnd = LampBoxes(root, "TailLamp", d.tailLamp, looks.tail);
  // A bar has no separate left and right lamp, so its two glows sit at 70% of its centre.x.
  const float headX = d.headLamp.bar ? d.headLamp.centre.x * 0.7f : d.headLamp.centre.x;
  const float tailX = d.tailLamp.bar ? d.tailLamp.centre.x * 0.7f : d.tailLamp.centre.x;
  for (float side : {-1.0f, 1.0f}) {
    parts.headLights.push_back(
        &Lamp(root, "HeadLight", {side * headX, d.headLamp.centre.y, d.headLamp.centre.z + 0.1f},
              {1, 0.95f, 0.8f, 1}, headLightsOn ? 1.0f : 0.0f));
    parts.brakeLights.push_back(
        &Lamp(root, "BrakeLight", {side * tailX, d.tailLamp.centre.y, d.tailLamp.centre.z - 0.1f},
              {1, 0.1f, 0.05f, 1}, 0));
    // Signals sit 5 cm beyond the lamps' outer ends, in the order left front, left rear, right
    // front, right rear. The sign of z tells front from rear, which needs the car's middle at z =
    // 0, and pushes the glow 10 cm clear of the body.
    for (const Vec3& end : {headEnd, tailEnd}) {
      const float out = end.z > 0 ? 0.1f : -0.1f;
      const Vec3 at(side * (end.x + 0.05f), end.y, end.z);
      BoxPart(root, "SignalLamp", signal, at, {0.08f, 0.08f, 0.05f});
      parts.signalLights.push_back(
          &Lamp(root, "SignalLight", at + Vec3(0, 0, out), {1, 0.6f, 0.1f, 1}, 0));
    }
  }
  if (d.extras) d.extras(root, looks);
  if (headLightsOn) AddCarLamps(root, parts, looks.head, looks.tail);
  return parts;
}

}  // namespace scenes::art::cars
