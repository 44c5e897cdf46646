/*
 * Tests three small visual components by stepping the engine's clock: one that removes its object
 * after a delay, one that fades an image and one that scrolls a texture.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/levels/SceneEffects.h"
#include "tests/support/TestEngine.h"

namespace {

class SceneEffectsTest : public testing_support::EngineTest {};

TEST_F(SceneEffectsTest, AutoDestroyRemovesItsObjectFiveSecondsAfterItIsSwitchedOn) {
  auto& o = engine::GameObject::Create("Sparks");
  o.AddComponent<AutoDestroy>();
  // The reference can still be asked whether the object is alive after it has been destroyed.
  engine::Ref<engine::GameObject> sparks(&o);
  StepSeconds(3.0f);
  // Switching it off and on again schedules one more removal; the first still stands.
  o.SetActive(false);
  o.SetActive(true);
  // The clock is now at 4.9 seconds and the next step takes it to 5.1. A removal counted from the
  // second switch-on would not come until 8.
  StepSeconds(1.9f);
  EXPECT_TRUE(sparks.Alive());
  StepSeconds(0.2f);
  EXPECT_FALSE(sparks.Alive());
}

TEST_F(SceneEffectsTest, ChangeAlphaFadesWhilePressedAndKeepsTheColour) {
  auto& image = engine::GameObject::Create("NitroBtn").AddComponent<engine::Image>();
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  auto& fade = image.GetGameObject().AddComponent<ChangeAlpha>();
  Step(1);
  EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f + (250.0f - 1.0f) * 0.05f);
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  fade.ChangeImageAplpha(true);
  Step(1);
  // While pressed, each frame takes 5% off the alpha, so 1 becomes 0.95. About 90 frames bring it
  // below 0.01.
  EXPECT_FLOAT_EQ(image.GetColor().a, 0.95f);
  EXPECT_FLOAT_EQ(image.GetColor().g, 0.4f);
  StepSeconds(5.0f);
  EXPECT_LT(image.GetColor().a, 0.01f);
}

TEST_F(SceneEffectsTest, AnimateTextureScrollsItsOwnMaterialWithGameTime) {
  auto shared = engine::Material::Create({1, 1, 1, 1}, "road");
  auto& o = engine::GameObject::Create("Belt");
  auto& renderer = o.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), shared);
  o.AddComponent<AnimateTexture>().Dir = 0.5f;
  StepSeconds(2.0f);
  EXPECT_NEAR(renderer.MaterialInstance()->MainTextureOffset().x,
              0.5f * static_cast<float>(engine::Time::Now()), 1e-5f);
  // The scroll goes to the renderer's own material instance, so other objects drawn with the
  // shared one stay still.
  EXPECT_EQ(shared->MainTextureOffset().x, 0.0f);
}

}  // namespace
