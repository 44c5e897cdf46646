// What a drawn frame sends to the GL, pass by pass: one instanced call per batch, its vertices
// counted once for every instance, the shadows, the blended pass and the sprites on their own.
// And what the untextured program folds into its tint still shows as it did.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/gl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/gl/GlTestFixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using gl_testing::kHeight;
using gl_testing::kWidth;

class DrawCountsTest : public gl_testing::GlRendererTest {
 protected:
  const engine::GlRenderer::DrawCounts& Counts() {
    auto* gl = static_cast<engine::GlRenderer*>(engine::RenderSystem::Get().Backend());
    return gl->LastDrawCounts();
  }
  engine::MeshRenderer& Box(const Vec3& at, const std::shared_ptr<engine::Material>& material) {
    GameObject& obj = GameObject::Create("Box");
    obj.GetTransform().Position(at);
    return obj.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), material);
  }
};

TEST_F(DrawCountsTest, EachPassCountsItsCallsAndInstancedVertices) {
  MakeCamera({0, 0, 0, 1});
  GameObject& sunObject = GameObject::Create("Sun");
  sunObject.GetTransform().Rotation(engine::LookRotation(glm::normalize(Vec3(1, -1, 1))));
  auto& sun = sunObject.AddComponent<engine::Light>();
  sun.Type(engine::LightType::Directional);
  sun.Intensity(1);
  const auto grey = engine::Material::Create({0.5f, 0.5f, 0.5f, 1});
  const int boxIndices = static_cast<int>(engine::Mesh::Box()->Indices().size());
  // Three boxes and a car's body, which casts its shape.
  for (float x : {-2.0f, 0.0f, 2.0f}) Box({x, 0, 0}, grey);
  GameObject& car = GameObject::Create("Car");
  GameObject& body = GameObject::Create("Body", &car);
  body.GetTransform().LocalPosition({0, 0.5f, -2});
  body.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(),
                                          engine::Material::Create({1, 0, 0, 1}))
      .Shadow(engine::ShadowKind::Shape);
  auto glass = engine::Material::Create({0.6f, 0.8f, 1, 0.4f});
  glass->Transparent(true);
  Box({0, 1, -3}, glass);
  Render();

  const engine::GlRenderer::DrawCounts& c = Counts();
  // The grey boxes and the car's red body are one call: the colour is each instance's own.
  EXPECT_EQ(c.opaque.calls, 1);
  EXPECT_EQ(c.opaque.vertices, 4L * boxIndices);
  EXPECT_EQ(c.shadows.calls, 1);
  EXPECT_EQ(c.shadows.vertices, boxIndices);
  EXPECT_EQ(c.blended.calls, 1);
  EXPECT_EQ(c.blended.vertices, boxIndices);
  EXPECT_EQ(c.sprites.calls, 0);

  // An unchanged frame is not drawn, and the counts stay those of the frame on show.
  Render();
  EXPECT_EQ(Counts().opaque.vertices, 4L * boxIndices);
}

TEST_F(DrawCountsTest, AnUntexturedSurfaceShowsItsColourLitPlusItsEmission) {
  engine::Camera& cam = MakeCamera({0, 0, 0, 1});
  cam.GetTransform().Position({0, 0, -4});
  // No sun: the ambient light alone, brightened by the emission.
  engine::RenderSettings::AmbientLight({0.5f, 0.5f, 0.5f, 1});
  auto material = engine::Material::Create({0.4f, 0.2f, 0.2f, 1});
  material->EmissionColor({0.1f, 0.3f, 0.0f, 1});
  Box({0, 0, 0}, material);
  Render();
  // The box's face towards the camera: normal straight at it, so the ambient at 0.75.
  const gl_testing::Pixel p = At(kWidth / 2, kHeight / 2);
  auto expected = [](float colour, float emission) {
    return static_cast<int>(std::lround((colour * 0.5f * 0.75f + emission) * 255));
  };
  EXPECT_NEAR(p.r, expected(0.4f, 0.1f), 2);
  EXPECT_NEAR(p.g, expected(0.2f, 0.3f), 2);
  EXPECT_NEAR(p.b, expected(0.2f, 0.0f), 2);
}

}  // namespace
