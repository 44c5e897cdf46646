#include "packages/racing/TrackSide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "packages/racing/internal/MeshBuilder.h"
#include "packages/vehicle/WaypointContainer.h"

namespace packages::racing {

using engine::GameObject;
using engine::Vec3;

namespace {

// Legs that turn by less than this (radians) continue one straight wall.
constexpr float kStraightTurn = 0.01f;

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}

// Right of the direction of travel, across the ground (x grows to the right looking along +z).
Vec3 RightOf(const Vec3& along) {
  const Vec3 d = glm::normalize(Flat(along));
  return {d.z, 0, -d.x};
}

// The wall's foot on one side at waypoint i, at `offset` from the line (positive to the right),
// mitred between the legs that meet there.
Vec3 Corner(const vehicle::WaypointContainer& line, int i, float offset) {
  const Vec3 p = line.Point(i);
  const Vec3 in = RightOf(p - line.Point(i - 1));
  const Vec3 out = RightOf(line.Point(i + 1) - p);
  Vec3 mitre = in + out;
  if (glm::length(mitre) < 1e-4f) mitre = out;
  mitre = glm::normalize(mitre);
  const float stretch = std::max(0.25f, glm::dot(mitre, out));
  return p + mitre * (offset / stretch);
}

void Wall(GameObject& root, const Vec3& from, const Vec3& to, const TrackSideShape& shape) {
  // Up or down a slope the wall leans along with the road, so it stands as high at both ends.
  const Vec3 along = to - from;
  const float length = glm::length(along);
  if (glm::length(Flat(along)) < 1e-3f) return;
  GameObject& wall = GameObject::Create("Barrier", &root);
  wall.Tag(shape.tag);
  const float height = std::max(shape.height, shape.solidHeight);
  const engine::Quat facing = engine::LookRotation(along);
  wall.GetTransform().SetPositionAndRotation((from + to) * 0.5f + facing * Vec3(0, height / 2, 0),
                                             facing);
  // A little longer than the leg, so neighbouring walls overlap at the corners.
  wall.AddComponent<engine::BoxCollider>().Size(
      Vec3(shape.thickness, height, length + shape.thickness));
  wall.GetComponent<engine::BoxCollider>()->Friction(shape.friction);
}

// Turns across the ground, or over a crest or dip.
bool Bends(const vehicle::WaypointContainer& line, int i) {
  const Vec3 in = line.Point(i) - line.Point(i - 1);
  const Vec3 out = line.Point(i + 1) - line.Point(i);
  const float lengths = glm::length(in) * glm::length(out);
  if (lengths <= 0) return false;
  return std::acos(std::clamp(glm::dot(in, out) / lengths, -1.0f, 1.0f)) > kStraightTurn;
}

}  // namespace

GameObject& BuildTrackSide(GameObject& parent, const vehicle::WaypointContainer& line,
                           const TrackSideShape& shape) {
  GameObject& root = GameObject::Create("Barriers", &parent);
  root.GetTransform().SetPositionAndRotation(Vec3(0), engine::Identity());
  const int n = line.Count();
  if (n < 3) return root;

  MeshBuilder mesh;
  for (float side : {1.0f, -1.0f}) {
    const float inner = side * shape.InnerOffset();
    const float outer = side * (shape.InnerOffset() + shape.thickness);
    const float middle = (inner + outer) / 2;
    for (int i = 0; i < n; ++i)
      mesh.Block(Corner(line, i, inner), Corner(line, i, outer), Corner(line, i + 1, inner),
                 Corner(line, i + 1, outer), shape.height, i % 2 ? shape.colorB : shape.colorA);
    // One collider per run of legs that goes straight on, starting after a bend.
    int start = 0;
    while (start < n && !Bends(line, start)) ++start;
    if (start == n) start = 0;
    for (int k = 0, from = start; k < n;) {
      int to = from;
      do {
        to = line.Next(to);
        ++k;
      } while (k < n && !Bends(line, to));
      Wall(root, Corner(line, from, middle), Corner(line, to, middle), shape);
      from = to;
    }
  }
  auto material = engine::Material::Create({1, 1, 1, 1});
  root.AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>("TrackSide", std::move(mesh.vertices),
                                           std::move(mesh.indices)),
      material);
  return root;
}

}  // namespace packages::racing
