// Every heads-up display text of the race and of the endless run carries the theme's dark edge,
// so it reads over snow and a bright sky.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

class HudTextEdgeTest : public scene_testing::SceneTest {};

TEST_F(HudTextEdgeTest, EveryHudTextCarriesTheThemesEdge) {
  const engine::ui::Theme& theme = engine::ui::CurrentTheme();
  const engine::TextOutline edge{theme.palette.hudTextEdge, theme.sizes.hudTextEdge};
  ASSERT_TRUE(edge.Visible());
  for (const auto& [scene, canvas] :
       {std::pair{"GamePlay", "GamePlayCanvas"}, std::pair{"Endless", "GameplayCanvas"}}) {
    Load(scene);
    const engine::GameObject* root = engine::GameObject::Find(canvas);
    ASSERT_NE(root, nullptr) << scene;
    const engine::GameObject* hud = root->FindChild("Hud");
    ASSERT_NE(hud, nullptr) << scene;
    const auto texts = hud->GetComponentsInChildren<engine::Text>(true);
    EXPECT_GE(texts.size(), 8u) << scene;
    for (const engine::Text* text : texts)
      EXPECT_EQ(text->Outline(), edge)
          << scene << " " << scene_testing::PathOf(text->GetGameObject());
  }
}

}  // namespace
