/*
 * Builds box, cylinder, plane, quad and road geometry as immutable shared meshes, and tests
 * whether a mesh is a closed solid. The factories gather vertices and indices in a Builder, whose
 * Build hands them to the Mesh constructor, where the bounds and a process-wide id are set. Unit
 * shapes and cylinders are kept in static storage and handed out again, while sized boxes, planes
 * and roads are built anew on each call. Closed runs its edge test on first use and remembers the
 * answer.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {
// Atomic, so meshes built on different threads still get different ids; counting starts at 1.
std::atomic<std::uint64_t> nextMeshId{1};

// Collects the parts of one mesh; each part's indices are offset by the vertices already present.
struct Builder {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // A quad from four corners in order around its edge.
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal,
            const Color& color = {}, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({a, normal, {uvMin.x, uvMin.y}, color});
    vertices.push_back({b, normal, {uvMax.x, uvMin.y}, color});
    vertices.push_back({c, normal, {uvMax.x, uvMax.y}, color});
    vertices.push_back({d, normal, {uvMin.x, uvMax.y}, color});
    // Both triangles share the a-c diagonal and run it in opposite directions, as the edge test
    // behind Closed requires.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Moves the vectors out, so it must be the last call on a builder.
  std::shared_ptr<const Mesh> Build(std::string name) {
    return std::make_shared<const Mesh>(std::move(name), std::move(vertices), std::move(indices));
  }
};

// Each face has four vertices of its own, 24 in all, because a corner needs a different normal on
// each face it touches.
std::shared_ptr<const Mesh> MakeBox(const Vec3& size) {
  const Vec3 h = size * 0.5f;
  Builder b;
  b.Quad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  b.Quad({h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
  b.Quad({h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  b.Quad({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
  b.Quad({-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  b.Quad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
  return b.Build("Box");
}

std::shared_ptr<const Mesh> MakePlane(float width, float length, float uvPerMetre) {
  const float hx = width * 0.5f, hz = length * 0.5f;
  // With a density the texture repeats by size: 4 by 10 m at 0.5 ends at uv (2, 5). Zero or less
  // stretches one copy over the plane.
  const Vec2 uvMax = uvPerMetre > 0 ? Vec2(width, length) * uvPerMetre : Vec2(1, 1);
  Builder b;
  b.Quad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, 1, 0}, {}, {0, 0}, uvMax);
  return b.Build("Plane");
}
}  // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name(std::move(name)),
      vertices(std::move(vertices)),
      indices(std::move(indices)),
      id(nextMeshId++) {
  // The parameters of the same names have been moved from, hence this->. Starting from the first
  // vertex keeps the origin out of the bounds of a mesh that lies away from it; an empty mesh
  // keeps zero bounds.
  if (!this->vertices.empty()) {
    bounds.min = bounds.max = this->vertices[0].position;
    for (const Vertex& v : this->vertices) {
      bounds.min = glm::min(bounds.min, v.position);
      bounds.max = glm::max(bounds.max, v.position);
    }
  }
}

std::shared_ptr<const Mesh> Mesh::Box() {
  static const std::shared_ptr<const Mesh> unit = MakeBox(Vec3(1));
  return unit;
}

std::shared_ptr<const Mesh> Mesh::Box(const Vec3& size) {
  return MakeBox(size);
}

std::shared_ptr<const Mesh> Mesh::Cylinder(int segments) {
  // The clamp also keeps the index within the cache's 129 slots, 0 to 128.
  segments = std::clamp(segments, 3, 128);
  static std::vector<std::shared_ptr<const Mesh>> cache(129);
  if (cache[segments]) return cache[segments];
  Builder b;
  const float r = 0.5f, h = 0.5f;
  constexpr float kTau = 6.28318530718f;
  for (int i = 0; i < segments; ++i) {
    // The last segment ends exactly where the first begins, so the ring is welded shut.
    const float a0 = kTau * i / segments, a1 = kTau * ((i + 1) % segments) / segments;
    const Vec3 p0(std::cos(a0) * r, 0, std::sin(a0) * r), p1(std::cos(a1) * r, 0, std::sin(a1) * r);
    const auto base = static_cast<std::uint32_t>(b.vertices.size());
    const Vec3 n0 = glm::normalize(p0), n1 = glm::normalize(p1);
    // Unlike the angle, u1 doesn't wrap: the last segment must end at 1, or the whole texture
    // would run backwards across it.
    const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
    b.vertices.push_back({p0 + Vec3(0, -h, 0), n0, {u0, 0}, {}});
    b.vertices.push_back({p1 + Vec3(0, -h, 0), n1, {u1, 0}, {}});
    b.vertices.push_back({p1 + Vec3(0, h, 0), n1, {u1, 1}, {}});
    b.vertices.push_back({p0 + Vec3(0, h, 0), n0, {u0, 1}, {}});
    // Wound like the box (see Indices), so the cylinder is closed.
    b.indices.insert(b.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    // Each segment adds one slice of the top cap and one of the bottom, with vertices of their own
    // for the flat normal. Since the radius is 0.5, 0.5 + p0.x stays within 0..1.
    for (float y : {h, -h}) {
      const auto c = static_cast<std::uint32_t>(b.vertices.size());
      const Vec3 n(0, y > 0 ? 1 : -1, 0);
      b.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}, {}});
      b.vertices.push_back({p0 + Vec3(0, y, 0), n, {0.5f + p0.x, 0.5f + p0.z}, {}});
      b.vertices.push_back({p1 + Vec3(0, y, 0), n, {0.5f + p1.x, 0.5f + p1.z}, {}});
      // The caps face opposite ways, so their slices are wound in opposite orders.
      if (y > 0)
        b.indices.insert(b.indices.end(), {c, c + 2, c + 1});
      else
        b.indices.insert(b.indices.end(), {c, c + 1, c + 2});
    }
  }
  cache[segments] = b.Build("Cylinder");
  return cache[segments];
}

namespace {
// An edge between two positions, compared by their exact bits: welded corners of a solid are
// computed the same way, so a gap is never closed by rounding.
struct Edge {
  std::uint32_t bits[6];
  bool operator==(const Edge& o) const { return std::memcmp(bits, o.bits, sizeof bits) == 0; }
};
// Mixes the six words in order, so that an edge and its reverse generally hash apart.
struct EdgeHash {
  std::size_t operator()(const Edge& e) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t b : e.bits) h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};
Edge MakeEdge(const Vec3& from, const Vec3& to) {
  Edge e;
  const float values[6] = {from.x, from.y, from.z, to.x, to.y, to.z};
  for (int i = 0; i < 6; ++i) {
    // -0 and 0 are one position.
    const float v = values[i] == 0 ? 0.0f : values[i];
    std::memcpy(&e.bits[i], &v, sizeof v);
  }
  return e;
}

// Compares positions rather than indices, since faces that meet at an edge may have separate
// vertices there.
bool EnclosesASolid(const std::vector<Vertex>& vertices,
                    const std::vector<std::uint32_t>& indices) {
  if (indices.empty() || indices.size() % 3 != 0) return false;
  // Each directed edge once, and its reverse once.
  std::unordered_map<Edge, int, EdgeHash> runs;
  // Each index starts one directed edge, so this is the most entries the map can hold.
  runs.reserve(indices.size());
  double volume = 0;
  for (std::size_t t = 0; t < indices.size(); t += 3) {
    const Vec3 p[3] = {vertices[indices[t]].position, vertices[indices[t + 1]].position,
                       vertices[indices[t + 2]].position};
    for (int i = 0; i < 3; ++i)
      if (++runs[MakeEdge(p[i], p[(i + 1) % 3])] > 1) return false;
    // Six times the signed volume of the tetrahedron from the origin to this triangle. Over a
    // closed surface the parts outside cancel: a unit cube sums to 6, and the same cube turned
    // inside out to -6.
    volume += glm::dot(p[0], glm::cross(p[1], p[2]));
  }
  // No directed edge occurs twice by now, so finding its reverse proves that exactly two triangles
  // meet there.
  for (const auto& [edge, count] : runs) {
    const Edge reverse{
        {edge.bits[3], edge.bits[4], edge.bits[5], edge.bits[0], edge.bits[1], edge.bits[2]}};
    if (!runs.count(reverse)) return false;
  }
  return volume > 0;
}
}  // namespace

bool Mesh::Closed() const {
  // The geometry never changes after construction, so the stored answer can't go stale.
  if (closed < 0) closed = EnclosesASolid(vertices, indices) ? 1 : 0;
  return closed == 1;
}

std::shared_ptr<const Mesh> Mesh::Plane() {
  static const std::shared_ptr<const Mesh> unit = MakePlane(1, 1, 0);
  return unit;
}

std::shared_ptr<const Mesh> Mesh::Plane(float width, float length, float uvPerMetre) {
  return MakePlane(width, length, uvPerMetre);
}

std::shared_ptr<const Mesh> Mesh::Quad() {
  static const std::shared_ptr<const Mesh> unit = [] {
    Builder b;
    b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return b.Build("Quad");
  }();
  return unit;
}

std::shared_ptr<const Mesh> Mesh::RoadStrip(float width, float length, int lanes, float dashLength,
                                            float gapLength) {
  // A positive width is needed for the division in the asphalt's uv below.
  width = std::max(width, 0.1f);
  length = std::max(length, 0.1f);
  lanes = std::clamp(lanes, 1, 16);
  const float hx = width * 0.5f;
  const Color asphalt{0.24f, 0.24f, 0.26f, 1};
  const Color paint{0.95f, 0.95f, 0.9f, 1};
  const Vec3 up(0, 1, 0);
  Builder b;
  b.Quad({-hx, 0, 0}, {hx, 0, 0}, {hx, 0, length}, {-hx, 0, length}, up, asphalt, {0, 0},
         {1, length / width});
  // Markings float a few millimetres above the asphalt so they never fight it for depth.
  constexpr float kLift = 0.01f, kLine = 0.15f;
  auto strip = [&](float x, float z0, float z1) {
    b.Quad({x - kLine * 0.5f, kLift, z0}, {x + kLine * 0.5f, kLift, z0},
           {x + kLine * 0.5f, kLift, z1}, {x - kLine * 0.5f, kLift, z1}, up, paint);
  };
  // Edge lines sit 0.3 m in from each side. A road under 0.9 m wide gets none, as the two would
  // come too close to its middle.
  const float edge = hx - 0.3f;
  if (edge > kLine) {
    strip(-edge, 0, length);
    strip(edge, 0, length);
  }
  // The minimum keeps the dash loop advancing even when both lengths are zero.
  const float period = std::max(dashLength + gapLength, 0.1f);
  for (int lane = 1; lane < lanes; ++lane) {
    // Only inner boundaries get dashes: a 6 m road with 3 lanes has them at x = -1 and 1.
    const float x = -hx + width * static_cast<float>(lane) / static_cast<float>(lanes);
    // The last dash is cut at the road's end: with dashes of 3 and gaps of 6 on 20 m they start at
    // 0, 9 and 18, the last being 2 m long.
    for (float z = 0; z < length; z += period) strip(x, z, std::min(z + dashLength, length));
  }
  return b.Build("RoadStrip");
}

}  // namespace engine
