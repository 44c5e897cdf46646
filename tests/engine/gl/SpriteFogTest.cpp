// Sprites fade into the fog by their distance as the meshes do: a lamp's glow short of the fog
// keeps its brightness, one inside it dims, one beyond its end adds nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/gl/GlTestFixture.h"

namespace {
using engine::GameObject;
using gl_testing::kHeight;
using gl_testing::kWidth;

class SpriteFogTest : public gl_testing::GlRendererTest {};

TEST_F(SpriteFogTest, AGlowFadesWithItsDistanceIntoTheFog) {
  MakeCamera({0, 0, 0, 1});  // 6 m from the lamp
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.GetTransform().Position({0, 1, 0});
  auto& light = lamp.AddComponent<engine::Light>();
  light.CullingMask(0);
  light.Color({1, 0.5f, 0, 1});
  light.GlowSize(1);
  light.Intensity(1);
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor({0, 0, 0, 1});

  struct Case {
    float start, end;
  };
  int brightness[3] = {};
  const Case cases[3] = {{10, 20}, {2, 10}, {1, 4}};  // short of it, halfway in, beyond it
  for (int i = 0; i < 3; ++i) {
    engine::RenderSettings::FogStartDistance(cases[i].start);
    engine::RenderSettings::FogEndDistance(cases[i].end);
    Render();
    brightness[i] = At(kWidth / 2, kHeight / 2).r;
  }
  EXPECT_GT(brightness[0], 150);
  EXPECT_LT(brightness[1], brightness[0] * 0.75);
  EXPECT_GT(brightness[1], brightness[0] * 0.25);
  EXPECT_EQ(brightness[2], 0);
}

}  // namespace
