/*
 * Collects flat faces into one vertex and index list, then hands them over as a mesh. Box goes
 * through Quad and Quad through Face, so winding, normals and the check for empty faces are
 * decided in one place. After Build the object is empty and can take the next mesh.
 */
#include "scenes/art/cars/FacetMesh.h"

namespace scenes::art::cars {

using engine::Vec3;

void FacetMesh::Face(const std::vector<Vec3>& corners, const Vec3& inside,
                     const engine::Color& color) {
  if (corners.size() < 3) return;
  Vec3 centre(0), area(0);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    centre += corners[i];
    area += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  centre /= static_cast<float>(corners.size());
  // Twice the signed area along the normal: a sliver of no area would get no sensible normal.
  if (glm::length(area) < 1e-6f) return;
  // The corners may run either way round. When the normal points towards inside, both it and the
  // triangle order are reversed, so lighting and culling agree: a quad's 0 1 2, 0 2 3 becomes 0 2
  // 1, 0 3 2.
  Vec3 normal = glm::normalize(area);
  const bool flip = glm::dot(normal, centre - inside) < 0;
  if (flip) normal = -normal;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const Vec3& c : corners) vertices.push_back({c, normal, {c.x, c.z}, color});
  const auto n = static_cast<std::uint32_t>(corners.size());
  for (std::uint32_t i = 1; i + 1 < n; ++i) {
    if (flip)
      indices.insert(indices.end(), {base, base + i + 1, base + i});
    else
      indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
}

void FacetMesh::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside,
                     const engine::Color& color) {
  Face({a, b, c, d}, inside, color);
}

void FacetMesh::Box(const Vec3& centre, const Vec3& size, const engine::Color& color) {
  const Vec3 h = size * 0.5f;
  auto at = [&](float x, float y, float z) { return centre + Vec3(x * h.x, y * h.y, z * h.z); };
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 corners[4];
      for (int k = 0; k < 4; ++k) {
        // Walks the corners round the edge: (-1,-1), (1,-1), (1,1), (-1,1). A crossed order would
        // sum to no area and Face would drop the side.
        const float u = (k == 1 || k == 2) ? 1.0f : -1.0f, v = k >= 2 ? 1.0f : -1.0f;
        Vec3 p(0);
        p[axis] = side;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = v;
        corners[k] = at(p.x, p.y, p.z);
      }
      Quad(corners[0], corners[1], corners[2], corners[3], centre, color);
    }
}

std::shared_ptr<const engine::Mesh> FacetMesh::Build(std::string name) {
  auto mesh = std::make_shared<const engine::Mesh>(std::move(name), std::move(vertices),
                                                   std::move(indices));
  // A moved-from vector has unspecified contents, so clearing makes reuse reliable.
  vertices.clear();
  indices.clear();
  return mesh;
}

}  // namespace scenes::art::cars
