#pragma once
// Triangle meshes built in code. A mesh is immutable once built and shared between renderers
// through std::shared_ptr; the factories without a size return one cached unit mesh each, so
// scale the object's transform rather than building a new mesh per object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  // Multiplied with the material colour; lets one mesh carry painted details.
  engine::Color color;
};

// Box around a mesh in its own space.
struct MeshBounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

class Mesh {
 public:
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::string& Name() const { return name; }
  const std::vector<Vertex>& Vertices() const { return vertices; }
  // Counter-clockwise triangles seen from outside, in a left-handed view.
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const MeshBounds& LocalBounds() const { return bounds; }
  // Unique for the process; renderers key their GPU copies on it.
  std::uint64_t Id() const { return id; }
  // Whether the triangles close around a solid, facing out: every edge joins exactly two
  // triangles that run it in opposite directions, and the winding encloses a positive volume.
  // From outside such a mesh its back faces never show, so a renderer may skip them. Worked
  // out on first use.
  bool Closed() const;

  // 1 m cube centred on the origin; uv 0..1 on each face.
  static std::shared_ptr<const Mesh> Box();
  static std::shared_ptr<const Mesh> Box(const Vec3& size);
  // Axis along y, 1 m high and 1 m across, centred on the origin (wheels: rotate 90° about z).
  static std::shared_ptr<const Mesh> Cylinder(int segments = 16);
  // 1 m square in the xz plane facing +y, centred on the origin.
  static std::shared_ptr<const Mesh> Plane();
  static std::shared_ptr<const Mesh> Plane(float width, float length, float uvPerMetre = 0);
  // A quad facing -z (towards a camera looking along +z), 1 m square, for signs and sprites.
  static std::shared_ptr<const Mesh> Quad();
  // A road along +z starting at z = 0: asphalt of the given width and length with dashed white
  // lines between the lanes and solid edge lines, lanes indexed from the left (-x). The
  // asphalt's uv runs 0..1 across and one unit per `width` metres along, for a scrolling texture.
  static std::shared_ptr<const Mesh> RoadStrip(float width, float length, int lanes,
                                               float dashLength = 3, float gapLength = 6);

 private:
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  MeshBounds bounds;
  std::uint64_t id;
  mutable signed char closed = -1;  // not yet worked out
};

}  // namespace engine
