// Cars' shadows of their own shape: a caster's mesh flattened along the sun onto the ground
// under it darkens the ground there, each pixel once however many faces or casters cover it,
// and not at all on the sunny side or when there is no sun to cast it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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
using gl_testing::Pixel;

class ShadowsTest : public gl_testing::GlRendererTest {
 protected:
  void SetUp() override {
    GlRendererTest::SetUp();
    if (IsSkipped()) return;
    // Straight down on a white floor; the sun travels towards +x at 45 degrees.
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().Position({0, 12, 0});
    eye.GetTransform().EulerAngles({90, 0, 0});
    camera = &eye.AddComponent<engine::Camera>();
    camera->BackgroundColor({0, 0, 0, 1});
    GameObject& sunObject = GameObject::Create("Sun");
    sunObject.GetTransform().Rotation(engine::LookRotation(glm::normalize(Vec3(1, -1, 0))));
    sun = &sunObject.AddComponent<engine::Light>();
    sun->Type(engine::LightType::Directional);
    sun->Intensity(1);
    auto white = engine::Material::Create({1, 1, 1, 1});
    white->Unlit(true);
    GameObject::Create("Floor").AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(40, 40),
                                                                   white);
  }
  // A unit box standing 1.5 m above the car's floor, which lies on the ground.
  engine::MeshRenderer& Caster() {
    GameObject& car = GameObject::Create("Car");
    GameObject& body = GameObject::Create("Body", &car);
    body.GetTransform().LocalPosition({0, 1.5f, 0});
    auto& r = body.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(),
                                                      engine::Material::Create({1, 0, 0, 1}));
    r.Shadow(engine::ShadowKind::Shape);
    return r;
  }
  // The floor's pixel under a world point on the camera's middle row.
  Pixel FloorAt(float x) {
    const Vec3 p = camera->WorldToScreenPoint({x, 0, 0});
    return At(static_cast<int>(std::lround(p.x)), kHeight / 2);
  }

  engine::Camera* camera = nullptr;
  engine::Light* sun = nullptr;
};

TEST_F(ShadowsTest, ACastersShapeDarkensTheGroundAlongTheSunOnce) {
  Caster();
  Render();
  // The box spans 1 to 2 m above the floor: its shadow from x = 1 to 2.5, the far side sunny.
  const Pixel shade = FloorAt(1.75f), sunny = FloorAt(-1.75f), beyond = FloorAt(3.5f);
  EXPECT_EQ(sunny.r, 255);
  EXPECT_EQ(beyond.r, 255);
  EXPECT_LT(shade.r, 160);
  EXPECT_GT(shade.r, 100) << "the box's near and far faces land on the same pixels";
  // A second caster on the first one's shadow darkens nothing more.
  Caster();
  Render();
  EXPECT_EQ(FloorAt(1.75f).r, shade.r);
  EXPECT_EQ(FloorAt(1.75f).g, shade.g);
}

TEST_F(ShadowsTest, NoSunCastsNoShadowAndABlobCasterKeepsItsBlob) {
  engine::MeshRenderer& caster = Caster();
  sun->Intensity(0);
  Render();
  EXPECT_EQ(FloorAt(1.75f).r, 255);
  sun->Intensity(1);
  caster.Shadow(engine::ShadowKind::Blob);
  Render();
  EXPECT_EQ(FloorAt(1.75f).r, 255) << "a blob lies under the bounds, not along the sun";
  caster.Shadow(engine::ShadowKind::None);
  Render();
  EXPECT_EQ(FloorAt(1.75f).r, 255);
}

}  // namespace
