#include "packages/racing/CircuitTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "packages/vehicle/WaypointContainer.h"

namespace packages::racing {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kRoadThickness = 1;
// Solid road pieces on slopes and bends; a bend's piece turns by at most kPieceTurn radians.
constexpr float kPieceLength = 10;
constexpr float kPieceTurn = 0.1f;
// A flat straight is one solid piece up to this long.
constexpr float kLongestPiece = 200;
constexpr float kFlat = 0.01f;
// Cells of the ground's grid, metres, and cells across a tile: fine enough for the fog, which
// begins a good way off, and few triangles.
constexpr float kGroundCell = 160;
constexpr int kTileCells = 2;

struct Outline {
  Vec3 min{1e9f}, max{-1e9f};
  void Add(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

Outline OutlineOf(const CircuitLine& line) {
  Outline o;
  for (float s = 0; s < line.Length(); s += 5) o.Add(line.At(s));
  if (line.Length() <= 0) o.Add(Vec3(0));
  return o;
}

// Fog is worked out at the vertices, so the ground is a grid of cells: one quad to the horizon
// would show fog all over. The grid is laid as tiles of one shared mesh, drawn in one instanced
// call, with the tiles out of view left out.
const std::shared_ptr<const engine::Mesh>& GroundTile() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int j = 0; j <= kTileCells; ++j)
      for (int i = 0; i <= kTileCells; ++i) {
        const float x = kGroundCell * static_cast<float>(i);
        const float z = kGroundCell * static_cast<float>(j);
        // One texture repeat per 8 m, as the endless road's ground; a tile is a whole number
        // of repeats, so the tiles meet seamlessly.
        vertices.push_back({Vec3(x, 0, z), Vec3(0, 1, 0), {x / 8, z / 8}, {1, 1, 1, 1}});
      }
    const auto row = static_cast<std::uint32_t>(kTileCells + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kTileCells); ++j)
      for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kTileCells); ++i) {
        const std::uint32_t a = j * row + i;
        indices.insert(indices.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
      }
    return std::make_shared<const engine::Mesh>("GroundTile", std::move(vertices),
                                                std::move(indices));
  }();
  return mesh;
}

void Ground(GameObject& root, const Outline& outline, float margin, const RoadLook& look) {
  const float tile = kGroundCell * kTileCells;
  const Vec3 centre = (outline.min + outline.max) * 0.5f;
  const int across =
      static_cast<int>(std::ceil((outline.max.x - outline.min.x + 2 * margin) / tile));
  const int along =
      static_cast<int>(std::ceil((outline.max.z - outline.min.z + 2 * margin) / tile));
  const Vec3 size(tile * static_cast<float>(across), 0, tile * static_cast<float>(along));
  GameObject& ground = GameObject::Create("Ground", &root);
  ground.GetTransform().Position(Vec3(centre.x, look.groundLevel - kRoadThickness / 2, centre.z));
  ground.AddComponent<engine::BoxCollider>().Size(Vec3(size.x, kRoadThickness, size.z));
  GameObject& tiles = GameObject::Create("GroundLook", &root);
  const auto material = engine::Material::Create(look.ground, look.groundTexture);
  // Tiles start on whole texture repeats.
  const float x0 = std::floor((centre.x - size.x / 2) / 8) * 8;
  const float z0 = std::floor((centre.z - size.z / 2) / 8) * 8;
  for (int j = 0; j < along; ++j)
    for (int i = 0; i < across; ++i) {
      GameObject& t = GameObject::Create("GroundTile", &tiles);
      t.GetTransform().Position(Vec3(x0 + tile * static_cast<float>(i), look.groundLevel,
                                     z0 + tile * static_cast<float>(j)));
      t.AddComponent<engine::MeshRenderer>(GroundTile(), material);
    }
}

// One solid box whose top runs from a to b at the road's height, `width` across.
void RoadPiece(GameObject& root, const Vec3& a, const Vec3& b, float width, float extra) {
  const Vec3 along = b - a;
  const float length = glm::length(along);
  if (length < 1e-3f) return;
  GameObject& piece = GameObject::Create("RoadPiece", &root);
  const engine::Quat facing = engine::LookRotation(along);
  piece.GetTransform().SetPositionAndRotation(
      (a + b) * 0.5f + facing * Vec3(0, -kRoadThickness / 2, 0), facing);
  piece.AddComponent<engine::BoxCollider>().Size(Vec3(width, kRoadThickness, length + extra));
}

bool FlatBetween(const CircuitLine& line, float s0, float s1) {
  const float y0 = line.At(s0).y;
  for (int k = 1; k <= 4; ++k)
    if (std::fabs(line.At(s0 + (s1 - s0) * static_cast<float>(k) / 4).y - y0) >= kFlat)
      return false;
  return true;
}

void SolidRoad(GameObject& root, const CircuitLine& line, float halfWidth) {
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (p.length <= 0) continue;
    // A climbing bend is a twisted surface that a flat box only follows near its middle, so
    // its pieces turn by half as much.
    const bool flat = FlatBetween(line, p.start, p.start + p.length);
    float step = kPieceLength;
    if (p.bend)
      step = std::min(kPieceLength, p.radius * kPieceTurn * (flat ? 1.0f : 0.5f));
    else if (flat)
      step = kLongestPiece;
    const int pieces = std::max(1, static_cast<int>(std::ceil(p.length / step)));
    const float each = p.length / static_cast<float>(pieces);
    // A bend's chords fall short of its outer edge: each piece reaches a little further on.
    const float extra = (p.bend ? halfWidth * each / p.radius : 0) + 0.3f;
    for (int k = 0; k < pieces; ++k) {
      const float s0 = p.start + each * static_cast<float>(k);
      RoadPiece(root, line.At(s0), line.At(std::min(s0 + each, p.start + p.length - 1e-3f)),
                2 * halfWidth, extra);
    }
  }
}

}  // namespace

std::vector<float> WaypointDistances(const CircuitLine& line, float spacing) {
  std::vector<float> at;
  spacing = std::max(1.0f, spacing);
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (p.length <= 1e-3f) continue;
    const float step = p.bend ? std::min(spacing, std::max(3.0f, p.radius / 4)) : spacing;
    const int legs = std::max(1, static_cast<int>(std::ceil(p.length / step - 1e-3f)));
    for (int k = 0; k < legs; ++k)
      at.push_back(p.start + p.length * static_cast<float>(k) / static_cast<float>(legs));
  }
  return at;
}

CircuitTrack BuildCircuitTrack(const CircuitLine& line, const CircuitTrackShape& shape) {
  CircuitTrack track;
  GameObject& root = GameObject::Create("CircuitTrack");
  root.GetTransform().SetPositionAndRotation(Vec3(0), engine::Identity());
  track.root = &root;
  Ground(root, OutlineOf(line), shape.groundMargin, shape.look);
  GameObject& wp = GameObject::Create("Waypoints", &root);
  track.waypoints = &wp.AddComponent<packages::vehicle::WaypointContainer>();
  if (!line.Usable()) return track;

  const float outerEdge = shape.look.InnerOffset() + shape.shoulder;
  GameObject& solid = GameObject::Create("SolidRoad", &root);
  SolidRoad(solid, line, outerEdge);
  BuildRoadLook(root, line, shape.look, outerEdge);

  track.lapLength = line.Length();
  for (float s : WaypointDistances(line, shape.waypointSpacing)) track.waypoints->Add(line.At(s));

  for (int i = 0; i < shape.startSlots; ++i) {
    const float column = (i % 2 == 0) ? -2.8f : 2.8f;
    const float s = -6.0f - shape.gridSpacing * static_cast<float>(i);
    const Vec3 at = line.At(s) + line.Right(s) * column + Vec3(0, 0.1f, 0);
    track.startSlots.push_back({at, engine::LookRotation(line.Heading(s))});
  }
  return track;
}

}  // namespace packages::racing
