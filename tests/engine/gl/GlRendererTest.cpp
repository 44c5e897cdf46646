// The real OpenGL renderer: scene drawing, fog, viewports, glows and the UI overlay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/UiPainter.h"
#include "engine/gl/Window.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/gl/GlTestFixture.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using gl_testing::GlRendererTest;
using gl_testing::kHeight;
using gl_testing::kWidth;
using gl_testing::Pixel;

TEST_F(GlRendererTest, NegativeXIsOnTheLeftOfTheScreen) {
  MakeCamera({0, 0, 0, 1});
  MakeBox({-2, 1, 0}, {1, 0, 0, 1});
  MakeBox({2, 1, 0}, {0, 0, 1, 1});
  Render();
  const int y = kHeight / 2;
  const Pixel left = At(kWidth / 2 - 60, y), right = At(kWidth / 2 + 60, y);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 50);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 50);
  EXPECT_EQ(At(5, 5).r + At(5, 5).g + At(5, 5).b, 0);  // background
}

TEST_F(GlRendererTest, DistantSurfacesTakeTheFogColour) {
  MakeCamera({0, 0, 0, 1});
  MakeBox({0, 1, 0}, {1, 1, 1, 1});
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor({0, 1, 0, 1});
  engine::RenderSettings::FogStartDistance(1);
  engine::RenderSettings::FogEndDistance(3);  // the box is 6 m away: fully fogged
  Render();
  const Pixel centre = At(kWidth / 2, kHeight / 2);
  EXPECT_LT(centre.r, 10);
  EXPECT_GT(centre.g, 245);
}

TEST_F(GlRendererTest, UnfoggedSurfacesKeepTheirColourBeyondTheFogsEnd) {
  // The background is the fog colour, so the fogged box is left out rather than drawn in fog.
  MakeCamera({0, 1, 0, 1});
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor({0, 1, 0, 1});
  engine::RenderSettings::FogStartDistance(1);
  engine::RenderSettings::FogEndDistance(3);
  MakeBox({-2, 1, 0}, {1, 1, 1, 1});
  GameObject& sky = GameObject::Create("Sky");
  sky.GetTransform().Position({2, 1, 0});
  auto unfogged = engine::Material::Create({1, 0, 1, 1});
  unfogged->Unlit(true);
  unfogged->Fogged(false);
  sky.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), unfogged);
  Render();
  const int y = kHeight / 2;
  const Pixel fogged = At(kWidth / 2 - 60, y), clear = At(kWidth / 2 + 60, y);
  EXPECT_LT(fogged.r, 10);
  EXPECT_GT(fogged.g, 245);
  EXPECT_GT(clear.r, 245);
  EXPECT_LT(clear.g, 10);
  EXPECT_GT(clear.b, 245);
}

TEST_F(GlRendererTest, AnUnfoggedSurfaceIsDrawnLastYetStaysBehindWhatIsNearer) {
  MakeCamera({0, 0, 0, 1});
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor({0, 0, 0, 1});
  engine::RenderSettings::FogStartDistance(50);
  engine::RenderSettings::FogEndDistance(60);
  MakeBox({0, 1, 0}, {1, 0, 0, 1});  // near, fogged: drawn first
  GameObject& wall = GameObject::Create("Sky");
  wall.GetTransform().Position({0, 1, 4});
  wall.GetTransform().LocalScale({20, 20, 1});
  auto unfogged = engine::Material::Create({0, 0, 1, 1});
  unfogged->Unlit(true);
  unfogged->Fogged(false);
  wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), unfogged);
  Render();
  const Pixel centre = At(kWidth / 2, kHeight / 2), beside = At(20, kHeight / 2);
  EXPECT_GT(centre.r, 245);
  EXPECT_LT(centre.b, 10);
  EXPECT_GT(beside.b, 245);
}

// Lit boxes tipped towards the camera in a dim ambient light, so they mirror the made-up sky: the
// glossy one gains its clear coat, the matte one beside it (drawn by the plain program) is what
// it was without a glossy box in the scene.
TEST_F(GlRendererTest, AGlossyMaterialAddsAClearCoatAndLeavesMatteOnesAsTheyWere) {
  MakeCamera({0, 0, 0, 1});
  engine::RenderSettings::AmbientLight({0.4f, 0.4f, 0.4f, 1});
  auto box = [](const Vec3& at, float gloss) {
    GameObject& obj = GameObject::Create("Box");
    obj.GetTransform().Position(at);
    obj.GetTransform().EulerAngles({35, 30, 0});
    auto material = engine::Material::Create({0.4f, 0.4f, 0.4f, 1});
    material->Gloss(gloss);
    obj.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), material);
    return material;
  };
  box({-2, 1, 0}, 0);
  const auto right = box({2, 1, 0}, 0);
  Render();
  const int y = kHeight / 2, leftX = kWidth / 2 - 60, rightX = kWidth / 2 + 60;
  const Pixel matte = At(leftX, y), twin = At(rightX, y);
  EXPECT_GT(matte.r, 10);
  right->Gloss(1);
  Render();
  const Pixel still = At(leftX, y), glossy = At(rightX, y);
  EXPECT_EQ(still.r, matte.r);
  EXPECT_EQ(still.g, matte.g);
  EXPECT_EQ(still.b, matte.b);
  EXPECT_GT(glossy.r + glossy.g + glossy.b, twin.r + twin.g + twin.b + 15);
}

TEST_F(GlRendererTest, TheViewportLimitsWhatACameraClears) {
  auto& cam = MakeCamera({1, 1, 1, 1});
  cam.Rect({0.5f, 0, 0.5f, 1});
  Render();
  EXPECT_EQ(At(10, kHeight / 2).r, 0);             // left half: untouched, cleared black
  EXPECT_EQ(At(kWidth - 10, kHeight / 2).r, 255);  // right half: the camera's background
}

TEST_F(GlRendererTest, LampsThatLightNothingShowAsGlowsThatFollowIntensity) {
  MakeCamera({0, 0, 0, 1});
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.GetTransform().Position({0, 1, 0});
  auto& light = lamp.AddComponent<engine::Light>();
  light.CullingMask(0);
  light.Color({1, 0.5f, 0, 1});
  light.GlowSize(1);
  light.Intensity(1);
  Render();
  const int bright = At(kWidth / 2, kHeight / 2).r;
  EXPECT_GT(bright, 150);
  light.Intensity(0.3f);
  Render();
  EXPECT_LT(At(kWidth / 2, kHeight / 2).r, bright);
  light.Intensity(0);
  Render();
  EXPECT_EQ(At(kWidth / 2, kHeight / 2).r, 0);
}

TEST_F(GlRendererTest, UiTextsAndFilledImagesAreDrawnOverTheScene) {
  MakeCamera({0, 0, 0, 1});
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& label = GameObject::Create("Label", &canvas);
  label.AddComponent<engine::RectTransform>().Place({0.25f, 0.5f}, {0, 0}, {900, 300});
  label.AddComponent<engine::Text>("Laneshift").FontSize(160);
  GameObject& bar = GameObject::Create("Bar", &canvas);
  bar.AddComponent<engine::RectTransform>().Place({0.75f, 0.5f}, {0, 0}, {800, 400});
  auto& fill = bar.AddComponent<engine::Image>();
  fill.Filled(true);
  fill.FillAmount(0.5f);  // from the left
  Render();
  // The text's half of the picture has strokes; the bar's left half is white, its right half
  // empty.
  EXPECT_GT(Variance(10, 60, kWidth / 2 - 10, 120), 1000);
  EXPECT_EQ(At(kWidth * 3 / 4 - 20, kHeight / 2).r, 255);
  EXPECT_EQ(At(kWidth * 3 / 4 + 20, kHeight / 2).r, 0);
}

TEST(GlShaderDialectTest, BothShadingLanguageVersionsBuild) {
  testing_support::TempFolder data;
  engine::Engine engine;
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto window = engine::Window::Open({}, &error);
  if (!window) GTEST_SKIP() << "no GL window: " << error;
  // Mesa's desktop contexts also take "#version 300 es" shaders, so both dialects compile here.
  EXPECT_NE(engine::GlRenderer::Create(false), nullptr);
  EXPECT_NE(engine::GlRenderer::Create(true), nullptr);
  EXPECT_NE(engine::UiPainter::Create(""), nullptr);  // no font: texts are skipped, no failure
}

}  // namespace
