/*
 * Builds the pickups out of overlapping glowing boxes and cylinders. Almost every measurement is a
 * share of `size`, so a look scales as a whole. Parts are added straight to the parent and nothing
 * is returned, so a second call on the same parent adds a second set instead of replacing the
 * first.
 */
#include "scenes/art/PickupShapes.h"

#include <cmath>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/art/MeshPart.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The emission is the colour itself scaled by `glow`, so a part brightens without changing hue.
std::shared_ptr<engine::Material> Glowing(const Color& color, float glow) {
  auto material = engine::Material::Create(color);
  material->EmissionColor({color.r * glow, color.g * glow, color.b * glow, 1});
  return material;
}

Color Scaled(const Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

const Color kWhite{0.97f, 0.97f, 0.97f, 1};

// A box part turned by `degrees` about the view axis (z).
GameObject& Slanted(GameObject& parent, const char* name,
                    const std::shared_ptr<engine::Material>& material, const Vec3& at,
                    const Vec3& size, float degrees) {
  GameObject& o = Part(parent, name, engine::Mesh::Box(), material, at, size);
  o.GetTransform().LocalEulerAngles(Vec3(0, 0, degrees));
  return o;
}

// A disc facing -z: a cylinder turned onto its side.
GameObject& Disc(GameObject& parent, const char* name,
                 const std::shared_ptr<engine::Material>& material, const Vec3& at, float across,
                 float thickness, int segments) {
  // The scale applies before the turn: x and z give the disc's diameter and y its thickness, which
  // the quarter turn about x then points along z.
  GameObject& o = Part(parent, name, engine::Mesh::Cylinder(segments), material, at,
                       Vec3(across, thickness, across));
  o.GetTransform().LocalEulerAngles(Vec3(90, 0, 0));
  return o;
}

// `base` is the middle of the bottle's foot. In shares of size the body fills 0 to 0.72, the neck
// 0.72 to 0.88 and the cap 0.88 to 0.98. The band is 6% wider than the body so that it shows on
// the outside.
void Bottle(GameObject& parent, const Vec3& base, float size, const Color& body) {
  const auto cylinder = engine::Mesh::Cylinder(12);
  const float across = size * 0.42f;
  Part(parent, "NitroBody", cylinder, Glowing(body, 0.45f), base + Vec3(0, size * 0.36f, 0),
       Vec3(across, size * 0.72f, across));
  Part(parent, "NitroBand", cylinder, Glowing(kWhite, 0.3f), base + Vec3(0, size * 0.42f, 0),
       Vec3(across * 1.06f, size * 0.12f, across * 1.06f));
  Part(parent, "NitroNeck", cylinder, Glowing(body, 0.45f), base + Vec3(0, size * 0.8f, 0),
       Vec3(across * 0.45f, size * 0.16f, across * 0.45f));
  Part(parent, "NitroCap", cylinder, Glowing(kWhite, 0.3f), base + Vec3(0, size * 0.93f, 0),
       Vec3(across * 0.6f, size * 0.1f, across * 0.6f));
}

}  // namespace

void CoinLook(GameObject& parent, const Vec3& centre, float size, const Color& gold) {
  // A wide disc, a raised darker ring inside its rim and a dark bar across the middle,
  // standing out of both faces.
  const float depth = size * 0.17f;
  // The pieces share one centre, so each smaller one must be thicker to show on both faces. For
  // size 1 the depths are 0.17, 0.23, 0.29 and 0.36; equal depths would put their faces in the
  // same plane.
  Disc(parent, "Disc", Glowing(gold, 0.35f), centre, size, depth, 16);
  Disc(parent, "Ring", Glowing(Scaled(gold, 0.62f), 0.2f), centre, size * 0.74f, depth * 1.35f, 16);
  Disc(parent, "Face", Glowing(gold, 0.35f), centre, size * 0.58f, depth * 1.7f, 16);
  Part(parent, "Bar", engine::Mesh::Box(), Glowing(Scaled(gold, 0.5f), 0.15f), centre,
       Vec3(size * 0.14f, size * 0.46f, depth * 2.1f));
}

void BoltLook(GameObject& parent, const Vec3& centre, float size, const Color& blue) {
  // A flash of lightning: a stroke down to the left, a jog to the right, a stroke down to the
  // left again, ending in a white tip. Points in units of size, y up.
  const auto material = Glowing(blue, 0.45f);
  const float w = size * 0.17f, d = size * 0.25f;
  auto stroke = [&](const char* name, const std::shared_ptr<engine::Material>& m, float x0,
                    float y0, float x1, float y1) {
    const float dx = (x1 - x0) * size, dy = (y1 - y0) * size;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Turns the box's long y axis onto the stroke's direction. BoltStep runs level to the right,
    // so atan2(0.3, 0) is 90° and the box is turned by -90°.
    const float degrees = -std::atan2(dx, dy) * 180 / 3.14159265f;
    // The extra half width reaches a quarter width past each end, closing the joints between
    // strokes.
    Slanted(parent, name, m, centre + Vec3((x0 + x1) / 2 * size, (y0 + y1) / 2 * size, 0),
            Vec3(w, length + w * 0.5f, d), degrees);
  };
  stroke("BoltTop", material, 0.2f, 0.5f, -0.08f, 0.03f);
  stroke("BoltStep", material, -0.14f, 0.0f, 0.16f, 0.0f);
  stroke("BoltBottom", material, 0.1f, -0.03f, -0.14f, -0.38f);
  // Starts exactly where BoltBottom ends; move both points together.
  stroke("BoltTip", Glowing(kWhite, 0.3f), -0.14f, -0.38f, -0.2f, -0.5f);
}

void MagnetLook(GameObject& parent, const Vec3& centre, float size, const Color& red) {
  // A horseshoe open at the top, its two poles capped in white.
  const auto body = Glowing(red, 0.3f), poles = Glowing(kWhite, 0.3f);
  const auto box = engine::Mesh::Box();
  // `half` runs from the middle to the centre of an arm, so the magnet is 0.35 × 2 + 0.25 = 0.95
  // of size across.
  const float arm = size * 0.25f, half = size * 0.35f, d = size * 0.3f;
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    // The arms span -0.4 to 0.3 of size and the poles carry on from 0.3 to 0.5, slightly thicker
    // so they read as caps.
    Part(parent, left ? "MagnetLeft" : "MagnetRight", box, body,
         centre + Vec3(side * half, -size * 0.05f, 0), Vec3(arm, size * 0.7f, d));
    Part(parent, left ? "PoleLeft" : "PoleRight", box, poles,
         centre + Vec3(side * half, size * 0.4f, 0), Vec3(arm * 1.04f, size * 0.2f, d * 1.04f));
  }
  // Spans -0.5 to -0.3, overlapping the feet of the arms so no gap shows, and reaches their outer
  // sides.
  Part(parent, "MagnetBase", box, body, centre + Vec3(0, -size * 0.4f, 0),
       Vec3(half * 2 + arm, size * 0.2f, d));
}

void NitroLook(GameObject& parent, const Vec3& centre, float size, const Color& body,
               bool automatic) {
  // Bottle measures upwards from its foot, so the centre is moved down by half the height.
  const Vec3 base = centre - Vec3(0, size / 2, 0);
  if (!automatic) {
    Bottle(parent, base, size, body);
    return;
  }
  // The bottles' centres are 0.56 of size apart and each body is 0.42 wide, which leaves 0.14
  // between them.
  const float apart = size * 0.28f;
  Bottle(parent, base + Vec3(-apart, 0, 0), size, body);
  Bottle(parent, base + Vec3(apart, 0, 0), size, body);
}

}  // namespace scenes::art
