#pragma once
// Collects coloured quads into the vertex and index lists of one mesh.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace packages::racing {

struct MeshBuilder {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  bool Empty() const { return indices.empty(); }

  // Four corners around the edge of a face whose outside is toward `outward`, with the texture
  // coordinates of each when uv is given.
  void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d,
            const engine::Vec3& outward, const engine::Color& color,
            const engine::Vec2* uv = nullptr) {
    int order[4] = {0, 1, 2, 3};
    if (glm::dot(glm::cross(b - a, c - b), outward) < 0) {
      std::swap(b, d);
      std::swap(order[1], order[3]);
    }
    const engine::Vec3 normal = glm::normalize(outward);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const engine::Vec3 corners[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k)
      vertices.push_back({corners[k], normal, uv ? uv[order[k]] : engine::Vec2(0), color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  // A block between two cross-sections of a wall: inner and outer foot points at its start
  // (i0, o0) and end (i1, o1), standing `height` high. Its ends are left open: blocks of a wall
  // that closes on itself meet end to end, so no end is ever seen.
  void Block(const engine::Vec3& i0, const engine::Vec3& o0, const engine::Vec3& i1,
             const engine::Vec3& o1, float height, const engine::Color& color) {
    const engine::Vec3 up(0, height, 0);
    const engine::Vec3 outward = Flat((o0 + o1) - (i0 + i1));
    Quad(i0, i1, i1 + up, i0 + up, -outward, color);
    Quad(o0, o1, o1 + up, o0 + up, outward, color);
    Quad(i0 + up, i1 + up, o1 + up, o0 + up, engine::Vec3(0, 1, 0), color);
  }

  // The mesh, leaving the builder empty.
  std::shared_ptr<const engine::Mesh> Take(std::string name) {
    auto mesh = std::make_shared<const engine::Mesh>(std::move(name), std::move(vertices),
                                                     std::move(indices));
    vertices.clear();
    indices.clear();
    return mesh;
  }

  static engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    return v;
  }
};

}  // namespace packages::racing
