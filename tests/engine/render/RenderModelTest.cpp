/*
 * Checks the scene state that rendering reads: cameras, materials, renderers, lights, fog, meshes
 * and textures. Components are added to game objects and then looked up through the shared
 * RenderSystem, and values set through RenderSettings are read back from its Look. The texture
 * tests judge lookups and registrations by the warnings in the fixture's log, whose count grows
 * through a test, so a later number includes the earlier warnings. The mesh tests need no engine
 * and use no fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Camera;
using engine::GameObject;
using engine::Vec3;

class RenderModelTest : public testing_support::EngineTest {};

TEST_F(RenderModelTest, MainCameraPrefersTheTaggedActiveCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // The untagged camera is made first, so the tagged one cannot win merely by being the oldest.
  auto& other = GameObject::Create("Other").AddComponent<Camera>();
  auto& mainObject = GameObject::Create("Main");
  mainObject.Tag("MainCamera");
  auto& main = mainObject.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &main);
  mainObject.SetActive(false);
  // With the tagged camera's object inactive, Main falls back to an untagged camera. Disabling the
  // component below rules a camera out just as an inactive object does.
  EXPECT_EQ(Camera::Main(), &other);
  other.Enabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderModelTest, LanesToTheLeftOfTheRoadAppearOnTheLeftOfTheScreen) {
  auto& cam = GameObject::Create("Cam").AddComponent<Camera>();
  cam.GetTransform().Position(Vec3(0, 3, -6));
  cam.GetTransform().EulerAngles(Vec3(10, 0, 0));  // tilted down
  // The middle of the screen is the dividing line, since the camera stands at x = 0 and is not
  // turned sideways.
  const float half = engine::RenderSystem::Get().ScreenWidth() / 2.0f;
  const Vec3 left = cam.WorldToScreenPoint(Vec3(-3, 0, 20));
  const Vec3 right = cam.WorldToScreenPoint(Vec3(3, 0, 20));
  const Vec3 high = cam.WorldToScreenPoint(Vec3(0, 10, 20));
  EXPECT_LT(left.x, half);
  EXPECT_GT(right.x, half);
  // Screen y grows upwards, so the higher point has the larger value.
  EXPECT_GT(high.y, left.y);
  EXPECT_GT(left.z, 0);
  // The z of a screen point is its depth in front of the camera. A negative one marks a point
  // behind it, whose x and y must not be taken as a visible place.
  EXPECT_LT(cam.WorldToScreenPoint(Vec3(0, 0, -20)).z, 0);
}

TEST_F(RenderModelTest, ViewportAndScreenSetTheAspect) {
  auto& cam = GameObject::Create("Cam").AddComponent<Camera>();
  engine::RenderSystem::Get().ScreenSize(1000, 500);
  EXPECT_FLOAT_EQ(cam.Aspect(), 2.0f);
  cam.Rect({0, 0, 0.5f, 1});
  // The aspect follows the part of the screen the camera covers: half of 1000 wide by 500 high is
  // 1.
  EXPECT_FLOAT_EQ(cam.Aspect(), 1.0f);
}

TEST_F(RenderModelTest, ASharedMaterialChangesEveryUserAndAnInstanceOnlyItsOwner) {
  auto shared = engine::Material::Create({1, 0, 0, 1}, "road");
  auto& a = GameObject::Create("A").AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), shared);
  auto& b = GameObject::Create("B").AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), shared);
  // Both renderers hold the same material object, so the change shows through b without touching
  // b.
  shared->MainTextureOffset({0, 0.25f});
  EXPECT_EQ(b.SharedMaterial()->MainTextureOffset(), engine::Vec2(0, 0.25f));

  // The first call gives a its own copy of the shared material, texture name included. Changing
  // that copy must leave the shared offset at 0.25, so b is unaffected.
  const auto own = a.MaterialInstance();
  EXPECT_EQ(a.MaterialInstance(), own);  // made once
  own->MainTextureOffset({0, 0.5f});
  EXPECT_EQ(shared->MainTextureOffset(), engine::Vec2(0, 0.25f));
  EXPECT_EQ(own->MainTexture(), "road");
}

TEST_F(RenderModelTest, TheSystemListsLiveComponentsOnly) {
  auto& obj = GameObject::Create("Lamp");
  auto& light = obj.AddComponent<engine::Light>();
  auto& renderer = obj.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(),
                                                          std::make_shared<engine::Material>());
  auto& sys = engine::RenderSystem::Get();
  EXPECT_EQ(sys.Lights().size(), 1u);
  EXPECT_EQ(sys.Renderers().size(), 1u);
  EXPECT_TRUE(renderer.Visible());
  obj.SetActive(false);
  EXPECT_FALSE(renderer.Visible());
  EXPECT_FALSE(light.ActiveAndEnabled());
  // The lists are read only after a step has followed Destroy. The light and renderer references
  // must not be used from here on, as their components go with the object.
  engine::Destroy(obj);
  Step();
  EXPECT_TRUE(sys.Lights().empty());
  EXPECT_TRUE(sys.Renderers().empty());
}

TEST_F(RenderModelTest, FogAndAmbientAreSceneWide) {
  // RenderSettings is reached through static calls, so this also relies on no fog being left on
  // from another test.
  EXPECT_FALSE(engine::RenderSettings::Fog());
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor({0.1f, 0.2f, 0.3f, 1});
  engine::RenderSettings::FogStartDistance(20);
  engine::RenderSettings::FogEndDistance(200);
  const auto& look = engine::RenderSystem::Get().Look();
  EXPECT_TRUE(look.fog.enabled);
  EXPECT_EQ(look.fog.color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(look.fog.start, 20);
  EXPECT_EQ(look.fog.end, 200);
}

TEST(MeshTest, RoadStripSpansItsWidthAndLengthWithMarkings) {
  // Four lanes have three separators between them. The last two arguments add up to a dash pattern
  // repeating every 9, so a length of 90 holds ten dashes per separator.
  const auto road = engine::Mesh::RoadStrip(12, 90, 4, 3, 6);
  // The strip is centred on x = 0 but starts at z = 0 and runs forward from there.
  EXPECT_FLOAT_EQ(road->LocalBounds().min.x, -6);
  EXPECT_FLOAT_EQ(road->LocalBounds().max.x, 6);
  EXPECT_FLOAT_EQ(road->LocalBounds().min.z, 0);
  EXPECT_FLOAT_EQ(road->LocalBounds().max.z, 90);
  // asphalt + 2 edge lines + 3 separators of 10 dashes, 4 vertices each
  EXPECT_EQ(road->Vertices().size(), (1u + 2u + 30u) * 4u);
  // Each rectangle is two triangles, so its 4 vertices need 6 indices: 33 rectangles give 132
  // vertices and 198 indices.
  EXPECT_EQ(road->Indices().size(), (1u + 2u + 30u) * 6u);
}

TEST(MeshTest, UnitMeshesAreSharedAndSizedOnesAreNot) {
  // This compares the pointers, not the shapes: repeated calls must return one shared mesh. For
  // cylinders that holds per segment count.
  EXPECT_EQ(engine::Mesh::Box(), engine::Mesh::Box());
  EXPECT_EQ(engine::Mesh::Cylinder(12), engine::Mesh::Cylinder(12));
  const auto box = engine::Mesh::Box(Vec3(2, 1, 4));
  EXPECT_NE(box->Id(), engine::Mesh::Box()->Id());
  EXPECT_EQ(box->LocalBounds().Size(), Vec3(2, 1, 4));
  EXPECT_EQ(engine::Mesh::Cylinder(8)->LocalBounds().Size().y, 1.0f);
}

TEST_F(RenderModelTest, BuiltInTexturesExistAndMalformedOnesAreRefused) {
  for (const std::string& name : engine::Textures::BuiltInNames()) {
    const auto image = engine::Textures::Find(name);
    ASSERT_NE(image, nullptr) << name;
    // Pixels are four bytes each with no padding between rows.
    EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width * image->height * 4));
  }
  // Finding registered textures must log nothing, which also sets the starting point for the count
  // below.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
  // A 4 by 4 picture needs 64 bytes and this one has 3, so it is refused with a warning.
  engine::Textures::Add("broken", engine::TextureImage{4, 4, std::vector<std::uint8_t>(3)});
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

TEST_F(RenderModelTest, AnUnknownTextureIsReportedOnceAndAnAddedOneFound) {
  EXPECT_FALSE(engine::Textures::Has("no such texture"));
  EXPECT_TRUE(engine::Textures::Has("road"));
  EXPECT_EQ(engine::Textures::Find("no such texture"), nullptr);
  // The same name is looked up again on purpose: a renderer may ask every frame, and the log must
  // still hold one warning for it.
  EXPECT_EQ(engine::Textures::Find("no such texture"), nullptr);
  EXPECT_EQ(engine::Textures::Find(""), nullptr);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("texture \"no such texture\" is not registered; drawn plain white"));

  // A malformed picture under a name leaves the name unknown.
  engine::Textures::Add("malformed picture",
                        engine::TextureImage{4, 4, std::vector<std::uint8_t>(3)});
  EXPECT_EQ(engine::Textures::Find("malformed picture"), nullptr);
  EXPECT_FALSE(engine::Textures::Has("malformed picture"));

  const std::uint64_t before = engine::Textures::Version();
  engine::Textures::Add("painted", engine::TextureImage{2, 1, std::vector<std::uint8_t>(8, 200)});
  // The version grows when a texture is added, so a holder of older lookups can tell that they may
  // be out of date.
  EXPECT_GT(engine::Textures::Version(), before);
  EXPECT_TRUE(engine::Textures::Has("painted"));
  const auto painted = engine::Textures::Find("painted");
  ASSERT_NE(painted, nullptr);
  EXPECT_EQ(painted->width, 2);
  // The three are the unknown name, the refused malformed picture, and the later lookup of that
  // picture's name, which is still unknown.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 3);
}

}  // namespace
