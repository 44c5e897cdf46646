#include "packages/racing/TestTrack.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Units.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "packages/vehicle/WaypointContainer.h"

namespace packages::racing {

using engine::GameObject;
using engine::Vec3;

namespace {

using engine::kPi;
constexpr float kRoadThickness = 1;

void Slab(GameObject& parent, const char* name, const Vec3& centre, float yawRadians,
          const Vec3& size, const std::shared_ptr<engine::Material>& look) {
  GameObject& o = GameObject::Create(name, &parent);
  o.GetTransform().SetPositionAndRotation(centre, glm::angleAxis(yawRadians, Vec3(0, 1, 0)));
  o.GetTransform().LocalScale(size);
  o.AddComponent<engine::BoxCollider>();
  o.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), look);
}

// A point of the driving line: straights at x = ±r, half circles around (0, ±l/2).
struct Line {
  float r, l;
  float Length() const { return 2 * l + 2 * kPi * r; }
  // Position at distance s from the start line (r, 0), driving toward +z first.
  Vec3 At(float s) const {
    s = std::fmod(s, Length());
    if (s < 0) s += Length();
    const float half = l / 2, arc = kPi * r;
    if (s < half) return {r, 0, s};
    s -= half;
    if (s < arc) {
      const float a = s / r;
      return {r * std::cos(a), 0, half + r * std::sin(a)};
    }
    s -= arc;
    if (s < l) return {-r, 0, half - s};
    s -= l;
    if (s < arc) {
      const float a = kPi + s / r;
      return {r * std::cos(a), 0, -half + r * std::sin(a)};
    }
    s -= arc;
    return {r, 0, -half + s};
  }
};

}  // namespace

TestTrack BuildTestTrack(const TestTrackShape& shape) {
  TestTrack track;
  GameObject& root = GameObject::Create("TestTrack");
  track.root = &root;
  const auto asphalt = engine::Material::Create({0.22f, 0.23f, 0.25f, 1});
  const auto grass = engine::Material::Create({0.25f, 0.45f, 0.2f, 1});
  const float r = shape.radius, l = shape.straightLength, w = shape.roadWidth;

  // Grass a little below the road, so a car that runs wide still has ground.
  Slab(root, "Grass", Vec3(0, -0.05f - kRoadThickness / 2, 0), 0,
       Vec3(4 * r + 200, kRoadThickness, 2 * r + l + 200), grass);
  for (float side : {1.0f, -1.0f})
    Slab(root, "Straight", Vec3(side * r, -kRoadThickness / 2, 0), 0,
         Vec3(w, kRoadThickness, l + 0.5f), asphalt);
  const int n = std::max(2, shape.arcSegments);
  const float step = kPi / static_cast<float>(n);
  // Outer edges are longest; a little overlap hides the seams.
  const float pieceLength = (r + w / 2) * step * 1.08f;
  for (float end : {1.0f, -1.0f})
    for (int i = 0; i < n; ++i) {
      const float a = (static_cast<float>(i) + 0.5f) * step + (end > 0 ? 0 : kPi);
      const Vec3 centre(r * std::cos(a), -kRoadThickness / 2, end * l / 2 + r * std::sin(a));
      // The piece runs along the tangent (-sin a, cos a), which a yaw of -a gives.
      Slab(root, "Bend", centre, -a, Vec3(w, kRoadThickness, pieceLength), asphalt);
    }

  const Line line{r, l};
  track.lapLength = line.Length();
  GameObject& wp = GameObject::Create("Waypoints", &root);
  track.waypoints = &wp.AddComponent<packages::vehicle::WaypointContainer>();
  const int points = std::max(
      4, static_cast<int>(std::lround(track.lapLength / std::max(1.0f, shape.waypointSpacing))));
  for (int i = 0; i < points; ++i)
    track.waypoints->Add(
        line.At(track.lapLength * static_cast<float>(i) / static_cast<float>(points)));

  for (int i = 0; i < shape.startSlots; ++i) {
    const float column = (i % 2 == 0) ? -2.8f : 2.8f;
    const float back = 6.0f + 7.0f * static_cast<float>(i / 2);
    track.startSlots.push_back({Vec3(r + column, 0.1f, -back), engine::Identity()});
  }
  return track;
}

}  // namespace packages::racing
