// Which meshes close around a solid facing out, so that a renderer may skip their back faces.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace {
using engine::Mesh;
using engine::Vertex;

std::shared_ptr<const Mesh> Edited(const std::shared_ptr<const Mesh>& mesh,
                                   void (*edit)(std::vector<std::uint32_t>&)) {
  std::vector<std::uint32_t> indices = mesh->Indices();
  edit(indices);
  return std::make_shared<const Mesh>("Edited", mesh->Vertices(), std::move(indices));
}

TEST(MeshClosedTest, SolidsAreClosedAndSurfacesAreNot) {
  EXPECT_TRUE(Mesh::Box()->Closed());
  EXPECT_TRUE(Mesh::Box({2, 0.5f, 3})->Closed());
  for (int segments : {3, 8, 16, 32}) EXPECT_TRUE(Mesh::Cylinder(segments)->Closed()) << segments;
  EXPECT_FALSE(Mesh::Plane()->Closed());
  EXPECT_FALSE(Mesh::Quad()->Closed());
  EXPECT_FALSE(Mesh::RoadStrip(17.5f, 100, 5)->Closed());
  EXPECT_FALSE(
      std::make_shared<const Mesh>("Empty", std::vector<Vertex>{}, std::vector<std::uint32_t>{})
          ->Closed());
}

TEST(MeshClosedTest, AGapAFlippedTriangleOrAnInsideOutSolidIsNotClosed) {
  // One face of the box missing.
  EXPECT_FALSE(
      Edited(Mesh::Box(), [](std::vector<std::uint32_t>& i) { i.resize(i.size() - 6); })->Closed());
  // One triangle wound the other way.
  EXPECT_FALSE(
      Edited(Mesh::Box(), [](std::vector<std::uint32_t>& i) { std::swap(i[1], i[2]); })->Closed());
  // Every triangle wound the other way: closed, but facing in.
  EXPECT_FALSE(Edited(Mesh::Box(), [](std::vector<std::uint32_t>& i) {
                 for (std::size_t t = 0; t < i.size(); t += 3) std::swap(i[t + 1], i[t + 2]);
               })->Closed());
  // A face drawn twice.
  EXPECT_FALSE(Edited(Mesh::Box(), [](std::vector<std::uint32_t>& i) {
                 i.insert(i.end(), i.begin(), i.begin() + 6);
               })->Closed());
}

}  // namespace
