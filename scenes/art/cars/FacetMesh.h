#pragma once
// Builds a flat-shaded mesh face by face: every face gets vertices of its own with the face's
// normal, so a low-poly body shows its facets. Faces are given by their corners in order round
// the edge and a point inside the solid; the builder winds each one to face away from that
// point, which is what lets the renderer cull the back faces of a closed body.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace scenes::art::cars {

class FacetMesh {
 public:
  // A convex face of three or more corners (a fan from the first), facing away from inside.
  // A face of no area is left out.
  void Face(const std::vector<engine::Vec3>& corners, const engine::Vec3& inside,
            const engine::Color& color = {});
  void Quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
            const engine::Vec3& d, const engine::Vec3& inside, const engine::Color& color = {});
  // A box of the given size around centre: six faces of its own, closed.
  void Box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Color& color = {});
  bool Empty() const { return indices.empty(); }
  std::shared_ptr<const engine::Mesh> Build(std::string name);

 private:
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace scenes::art::cars
