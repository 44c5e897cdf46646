/*
 * Lays a glowing outline on the road around a car's footprint and hangs two streaks behind it that
 * lengthen with speed. AddPlayerMarker builds the objects, and each streak's TrailStretch then
 * works from its own movement between frames, starting from the position recorded in Start. The
 * trail mesh is shared by all markers, while the outline and the material are made for each one.
 */
#include "scenes/art/PlayerMarker.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/cars/FacetMesh.h"

namespace scenes::art {
namespace {

using engine::Vec3;

constexpr float kBand = 0.1f;        // the outline's width
constexpr float kClearance = 0.25f;  // between the car's bounds and the outline
constexpr float kRoadGap = 0.03f;    // over the road, clear of its depth

// A rounded rectangle's outline in the xz plane, as a flat band of quads facing up.
std::shared_ptr<const engine::Mesh> Outline(float halfWidth, float halfLength) {
  constexpr int kCornerSteps = 4;
  // Capped at 60% of the half width so a narrow outline keeps a straight stretch at its ends: a
  // half width of 0.5 gives a radius of 0.3.
  const float radius = std::min(0.5f, halfWidth * 0.6f);
  std::vector<engine::Vec2> path;
  const engine::Vec2 centres[4] = {{halfWidth - radius, halfLength - radius},
                                   {-(halfWidth - radius), halfLength - radius},
                                   {-(halfWidth - radius), -(halfLength - radius)},
                                   {halfWidth - radius, -(halfLength - radius)}};
  // Corner c sweeps the quarter turn starting at c × 90°, so the centres must stay in that order.
  // Both ends of each arc are included, giving 20 points, and the straight sides come from joining
  // one arc to the next.
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kCornerSteps; ++i) {
      const float a = (c + static_cast<float>(i) / kCornerSteps) * 1.5707963f;
      path.push_back(centres[c] + engine::Vec2(std::cos(a), std::sin(a)) * radius);
    }
  cars::FacetMesh mesh;
  const Vec3 below(0, -1, 0);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const engine::Vec2 a = path[i], b = path[(i + 1) % path.size()];
    auto outward = [](engine::Vec2 p, float by) {
      // Points move away from the origin, and the floor on the length prevents a division by zero
      // there.
      const float len = std::max(glm::length(p), 1e-4f);
      return p + p / len * by;
    };
    const engine::Vec2 ao = outward(a, kBand), bo = outward(b, kBand);
    mesh.Quad({a.x, 0, a.y}, {b.x, 0, b.y}, {bo.x, 0, bo.y}, {ao.x, 0, ao.y}, below);
  }
  return mesh.Build("PlayerOutline");
}

// A flat streak from z = 0 back to z = -1, tapering to a point and fading towards its end.
std::shared_ptr<const engine::Mesh> Trail() {
  cars::FacetMesh mesh;
  constexpr int kSteps = 4;
  for (int i = 0; i < kSteps; ++i) {
    const float z0 = -static_cast<float>(i) / kSteps, z1 = -static_cast<float>(i + 1) / kSteps;
    // The half width falls from 0.5 at z = 0 to nothing at z = -1; the third quad narrows from
    // 0.25 to 0.125. Each quad has one brightness, from 1 down to 0.475.
    const float w0 = 0.5f * (1 + z0), w1 = 0.5f * (1 + z1);
    const float fade = 1 - 0.7f * static_cast<float>(i) / kSteps;
    mesh.Quad({-w0, 0, z0}, {w0, 0, z0}, {w1, 0, z1}, {-w1, 0, z1}, Vec3(0, -1, (z0 + z1) / 2),
              {fade, fade, fade, 1});
  }
  return mesh.Build("PlayerTrail");
}

}  // namespace

engine::GameObject& AddPlayerMarker(engine::GameObject& root, const engine::MeshBounds& footprint,
                                    float tailHeight) {
  static const auto trail = Trail();
  auto glow = engine::Material::Create(kPlayerMarkerColour);
  glow->Unlit(true);
  engine::GameObject& marker = engine::GameObject::Create("PlayerMarker", &root);
  const Vec3 size = footprint.Size(), centre = footprint.Center();
  const auto outline = Outline(size.x * 0.5f + kClearance, size.z * 0.5f + kClearance);
  // The outline is already in metres, so it is not scaled.
  Part(marker, "Outline", outline, glow, {centre.x, kRoadGap, centre.z}, Vec3(1));
  for (float side : {-1.0f, 1.0f}) {
    // The mesh runs backwards from its own origin, so stretching z keeps the front end fixed at
    // the car's rear.
    engine::GameObject& streak =
        Part(marker, "Trail", trail, glow, {side * size.x * 0.3f, tailHeight, footprint.min.z},
             {0.1f, 1, 1});
    streak.AddComponent<TrailStretch>();
  }
  return marker;
}

void TrailStretch::Start() {
  last = GetTransform().Position();
}

void TrailStretch::LateUpdate() {
  const float dt = engine::Time::DeltaTime();
  const Vec3 now = GetTransform().Position();
  // With no time passed there is no speed to work out. `last` stays as it was, so any movement
  // counts in the next frame.
  if (dt <= 0) return;
  // Half a metre in 0.02 s is 25 m/s, or 90 km/h. A sudden jump in position reads as a huge speed,
  // which `longest` caps.
  const float kmh = glm::length(now - last) / dt * engine::kKmhPerMps;
  last = now;
  const float length = std::min(kmh * metresPerKmh, longest);
  engine::Transform& t = GetTransform();
  const Vec3 scale = t.LocalScale();
  // The floor keeps the z scale from reaching zero at a standstill.
  t.LocalScale({scale.x, scale.y, std::max(length, 0.01f)});
  // Only the renderer is switched off below 1 km/h; this component keeps running and can show the
  // streak again.
  if (auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>())
    renderer->Enabled(kmh >= 1);
}

}  // namespace scenes::art
