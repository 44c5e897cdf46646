// The high-contrast HUD: every readout of both kinds of play sits on a dark plate in an ink
// that stands far apart from it; without the setting the HUDs are as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Accessibility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "scenes/HighContrastHud.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenes::ContrastRatio;

// Loads both gameplay scenes and checks the plate, outline and ink of the Text components under
// each one's HUD, with the high-contrast setting on and then off. The ink calculation is also
// tested alone, on plain colours. The setting is global state, switched on before a scene is
// loaded and reset when the fixture goes.
class HighContrastHudTest : public scene_testing::SceneTest {
 protected:
  // Without the reset the setting would leak into later tests in the same process, such as the one
  // that expects no plates.
  ~HighContrastHudTest() override { engine::Accessibility::Reset(); }

  struct Scene {
    const char* name;
    const char* canvas;
  };
  static constexpr Scene kScenes[] = {{"Endless", "GameplayCanvas"},
                                      {"GamePlay", "GamePlayCanvas"}};

  static std::vector<engine::Text*> HudTexts(const Scene& scene) {
    const engine::GameObject* canvas = engine::GameObject::Find(scene.canvas);
    const engine::GameObject* hud = canvas ? canvas->FindChild("Hud") : nullptr;
    // Throws because a fatal assertion can't be used in a function that returns a value; the
    // exception fails the test instead of dereferencing null.
    if (!hud) throw std::runtime_error(std::string("no HUD in ") + scene.name);
    return hud->GetComponentsInChildren<engine::Text>(true);
  }
};

TEST_F(HighContrastHudTest, EveryReadoutSitsOnADarkPlateInAStrongInk) {
  engine::Accessibility::HighContrast(true);
  for (const Scene& scene : kScenes) {
    Load(scene.name);
    const std::vector<engine::Text*> texts = HudTexts(scene);
    // Keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GT(texts.size(), 8u) << scene.name;
    for (const engine::Text* text : texts) {
      const std::string where = std::string(scene.name) + " " + text->GetGameObject().Name();
      const engine::Color plate = text->Plate(), ink = text->GetColor();
      EXPECT_GE(plate.a, 0.8f) << where;
      EXPECT_EQ(text->Outline().color.a, 1) << where;
      EXPECT_GE(text->Outline().width, 2 * engine::ui::CurrentTheme().sizes.hudTextEdge) << where;
      EXPECT_GE(std::max({ink.r, ink.g, ink.b}), 0.999f) << where;
      // WCAG's strongest level for text asks for 7:1.
      EXPECT_GE(ContrastRatio(ink, plate), 7.0f) << where;
    }
  }
}

TEST_F(HighContrastHudTest, WithoutTheSettingNoTextHasAPlate) {
  for (const Scene& scene : kScenes) {
    Load(scene.name);
    for (const engine::Text* text : HudTexts(scene)) {
      EXPECT_EQ(text->Plate().a, 0) << scene.name << " " << text->GetGameObject().Name();
      EXPECT_EQ(text->Outline().width, engine::ui::CurrentTheme().sizes.hudTextEdge);
    }
  }
}

TEST_F(HighContrastHudTest, InksKeepTheirHueAndLiftTowardWhite) {
  // Worked through for the last case: dividing by the strongest channel, 0.4, gives 0.5, 1, 0, and
  // moving 35% of the way to white gives 0.675, 1, 0.35. Alpha stays 0.5. Black has no channel to
  // scale by and is expected to become white.
  struct Case {
    engine::Color in, out;
  } cases[] = {
      {{1, 1, 1, 1}, {1, 1, 1, 1}},
      {{0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}},
      {{1, 0.8f, 0.1f, 1}, {1, 0.87f, 0.415f, 1}},
      {{0, 0, 0, 1}, {1, 1, 1, 1}},
      {{0.2f, 0.4f, 0, 0.5f}, {0.675f, 1, 0.35f, 0.5f}},
  };
  for (const Case& c : cases) {
    const engine::Color got = scenes::HighContrastInk(c.in);
    EXPECT_NEAR(got.r, c.out.r, 1e-3f);
    EXPECT_NEAR(got.g, c.out.g, 1e-3f);
    EXPECT_NEAR(got.b, c.out.b, 1e-3f);
    EXPECT_EQ(got.a, c.out.a);
  }
  // A deep blue or red needs more than the first lift to stand clear of the plate.
  for (const engine::Color deep :
       {engine::Color{0, 0, 1, 1}, engine::Color{0.9f, 0.15f, 0.2f, 1}}) {
    const engine::Color got = scenes::HighContrastInk(deep);
    EXPECT_GE(ContrastRatio(got, scenes::HighContrastPlate()), 7.0f);
    EXPECT_LT(ContrastRatio(got, scenes::HighContrastPlate()), 8.5f)
        << "lifted no further than needed";
    // Compares the channel that led at the start with a weaker one: blue against red for the blue,
    // red against green for the red. Plain white would pass the 7:1 check but leave a gap of 0
    // here.
    EXPECT_GT(deep.b > deep.r ? got.b - got.r : got.r - got.b, 0.2f) << "its hue kept";
  }
}

}  // namespace
