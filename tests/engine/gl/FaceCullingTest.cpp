// Closed meshes are drawn without their back faces: what shows is still the side facing the
// camera, for plain and mirrored (negatively scaled) objects alike, and open meshes show from
// both sides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/gl/GlTestFixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using gl_testing::kHeight;
using gl_testing::kWidth;

class FaceCullingTest : public gl_testing::GlRendererTest {
 protected:
  void SetUp() override {
    GlRendererTest::SetUp();
    if (IsSkipped()) return;
    MakeCamera({0, 0, 0, 1});
    // The sun shines from the camera along +z: faces towards the camera are lit, the far
    // faces get only the dark ambient light.
    GameObject& sun = GameObject::Create("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    light.Type(engine::LightType::Directional);
    light.Intensity(1);
    engine::RenderSystem::Get().Look().ambient = {0, 0, 0, 1};
  }
  GameObject& Make(const std::shared_ptr<const engine::Mesh>& mesh, const Vec3& scale) {
    GameObject& obj = GameObject::Create("Solid");
    obj.GetTransform().Position({0, 1, 0});
    obj.GetTransform().LocalScale(scale);
    obj.AddComponent<engine::MeshRenderer>(mesh, engine::Material::Create({1, 1, 1, 1}));
    return obj;
  }
  int CentreBrightness() {
    Render();
    const gl_testing::Pixel p = At(kWidth / 2, kHeight / 2);
    return p.r + p.g + p.b;
  }
};

TEST_F(FaceCullingTest, TheNearSideOfASolidShowsPlainOrMirrored) {
  for (const Vec3& scale : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-1, -1, -1)}) {
    for (const auto& mesh : {engine::Mesh::Box(), engine::Mesh::Cylinder(16)}) {
      GameObject& solid = Make(mesh, scale);
      EXPECT_GT(CentreBrightness(), 600)
          << mesh->Name() << " scaled " << scale.x << " " << scale.y << " " << scale.z;
      engine::DestroyImmediate(solid);
    }
  }
}

TEST_F(FaceCullingTest, AMirroredBoxLooksLikeThePlainOne) {
  GameObject& box = Make(engine::Mesh::Box(), {1, 1, 1});
  box.GetTransform().EulerAngles({20, 35, 0});
  Render();
  const std::vector<std::uint8_t> plain = pixels;
  box.GetTransform().LocalScale({-1, 1, 1});  // the same box, wound the other way
  Render();
  int differ = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) differ += std::abs(plain[i] - pixels[i]) > 2;
  EXPECT_LT(differ, 20);  // at most a few edge pixels
}

TEST_F(FaceCullingTest, AnOpenSurfaceShowsFromBothSides) {
  // A plane stood up facing away from the camera still shows.
  GameObject& plane = Make(engine::Mesh::Plane(), {3, 1, 3});
  plane.GetTransform().EulerAngles({90, 0, 0});
  plane.GetComponent<engine::MeshRenderer>()->SharedMaterial()->Unlit(true);
  EXPECT_GT(CentreBrightness(), 700);
  plane.GetTransform().EulerAngles({-90, 0, 0});
  EXPECT_GT(CentreBrightness(), 700);
}

}  // namespace
