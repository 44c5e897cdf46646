// A frame whose picture equals the last one drawn is not drawn again; any change to what is
// seen (cameras, objects, materials, lights, UI, textures, the window's size) draws it anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/gl/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/gl/GlTestFixture.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// What a change may touch.
struct Scene {
  // These pointers own nothing; the objects behind them have to outlive the change.
  engine::Camera* camera;
  GameObject* box;
  engine::Light* sun;
  engine::Image* image;
  engine::Text* label;
  engine::GlRenderer* renderer;
};

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
};

// WithParamInterface adds the parameter without a second testing::Test base. SetUp also runs for
// the TEST_F below, which has no parameter, so GetParam may be called only in the TEST_P.
class RedrawTest : public gl_testing::GlRendererTest, public testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    GlRendererTest::SetUp();
    // The base's skip returns only from its own SetUp; without this check the scene would be built
    // with no renderer to draw it.
    if (IsSkipped()) return;
    // RenderSystem keeps the backend that the base handed over; the cast is needed to reach Drew
    // and Invalidate of the concrete renderer.
    scene.renderer = dynamic_cast<engine::GlRenderer*>(engine::RenderSystem::Get().Backend());
    ASSERT_NE(scene.renderer, nullptr);
    scene.camera = &MakeCamera({0.1f, 0.2f, 0.3f, 1});
    GameObject& box = GameObject::Create("Box");
    box.GetTransform().Position({0, 1, 0});
    // Not set to unlit, unlike MakeBox, so that a change of the sun alters the box's look.
    box.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(),
                                           engine::Material::Create({0.8f, 0.3f, 0.2f, 1}));
    scene.box = &box;
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().EulerAngles({45, 30, 0});
    scene.sun = &sun.AddComponent<engine::Light>();
    scene.sun->Type(engine::LightType::Directional);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& panel = GameObject::Create("Panel", &canvas);
    panel.AddComponent<engine::RectTransform>().Place({0.25f, 0.8f}, {0, 0}, {400, 200});
    scene.image = &panel.AddComponent<engine::Image>();
    scene.image->SetColor({0.2f, 0.6f, 0.9f, 0.5f});
    GameObject& label = GameObject::Create("Label", &canvas);
    label.AddComponent<engine::RectTransform>().Place({0.75f, 0.8f}, {0, 0}, {600, 200});
    scene.label = &label.AddComponent<engine::Text>("12 m");
    scene.label->FontSize(80);
  }
  // Whether the renderer drew in each of `frames` frames.
  std::string DrawnFrames(int frames) {
    std::string drawn;
    for (int i = 0; i < frames; ++i) {
      Step();
      // Drew is asked after each Step because it tells of one frame: a draw in the first of four
      // reads "D---".
      drawn += scene.renderer->Drew() ? 'D' : '-';
    }
    return drawn;
  }

  Scene scene{};
};

TEST_F(RedrawTest, AnUnchangedPictureIsDrawnOnceAndKept) {
  // The first frame has no earlier picture to equal, so it must draw.
  EXPECT_EQ(DrawnFrames(4), "D---");
  // The back buffer still holds the picture: the box in the middle, the background around.
  pixels = window->ReadPixels();
  // The background's red is about 26 (0.1 of 255), so a value above 60 can't be the background.
  EXPECT_GT(At(gl_testing::kWidth / 2, gl_testing::kHeight / 2).r, 60);
  EXPECT_NEAR(At(5, gl_testing::kHeight - 5).b, 77, 1);  // 0.3 of 255
}

TEST_P(RedrawTest, AChangeDrawsTheNextFrameOnly) {
  // The scene has to be at rest first; otherwise a later 'D' could come from the set-up and not
  // from the change.
  ASSERT_EQ(DrawnFrames(2), "D-");
  GetParam().apply(scene);
  // One draw, then rest: the changed picture must become the one that later frames are compared
  // with, or every frame would draw again.
  EXPECT_EQ(DrawnFrames(3), "D--");
}

// Each entry runs as a test of its own on a fresh fixture, so no change sees the scene another one
// left. Most steps are small on purpose, such as 0.01 in height or one degree of turn, to show
// that the comparison has no coarse tolerance.
INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawTest,
    testing::Values(Change{"CameraMoves",
                           [](Scene& s) {
                             s.camera->GetTransform().Position({0.05f, 1, -6});
                           }},
                    Change{"CameraBackground",
                           [](Scene& s) {
                             s.camera->BackgroundColor({0, 0, 0, 1});
                           }},
                    Change{"ObjectMoves",
                           [](Scene& s) {
                             s.box->GetTransform().Position({0, 1.01f, 0});
                           }},
                    Change{"ObjectTurns",
                           [](Scene& s) {
                             s.box->GetTransform().EulerAngles({0, 1, 0});
                           }},
                    Change{"ObjectHidden", [](Scene& s) { s.box->SetActive(false); }},
                    Change{"MaterialColour",
                           [](Scene& s) {
                             // The material is edited in place and the box keeps the same one, so
                             // comparing which material is used would miss this; only its blue
                             // differs, 0.25 for 0.2.
                             s.box->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Color(
                                 {0.8f, 0.3f, 0.25f, 1});
                           }},
                    Change{"LightIntensity", [](Scene& s) { s.sun->Intensity(0.5f); }},
                    Change{"FogTurnedOn",
                           [](Scene&) { engine::RenderSystem::Get().Look().fog.enabled = true; }},
                    Change{"TextChanges", [](Scene& s) { s.label->SetText("13 m"); }},
                    Change{"ImageColour",
                           [](Scene& s) {
                             // Only the alpha differs from the colour given in SetUp, 0.6 for 0.5.
                             s.image->SetColor({0.2f, 0.6f, 0.9f, 0.6f});
                           }},
                    Change{"TextureStoreChanges",
                           [](Scene&) {
                             // Nothing in the scene names this texture: a change of the store is
                             // enough to draw anew, whether or not the texture is seen.
                             engine::Textures::Add("redraw-test", {1, 1, {255, 0, 0, 255}});
                           }},
                    Change{"WindowResized",
                           [](Scene&) {
                             // Only RenderSystem hears of the new width, 300 for 320; the SDL
                             // window and UISystem keep theirs.
                             engine::RenderSystem::Get().ScreenSize(gl_testing::kWidth - 20,
                                                                    gl_testing::kHeight);
                           }},
                    Change{"Invalidated", [](Scene& s) { s.renderer->Invalidate(); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
