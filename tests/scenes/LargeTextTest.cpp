// The largest text size fits everywhere: at 150 % every text of every menu panel and of both
// HUDs lies within its rectangle, laid out with the theme's own font as the window lays it out,
// on a full HD screen and on a small phone's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gl/FontFileMetrics.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/Theme.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

class LargeTextTest : public scene_testing::SceneTest {
 protected:
  LargeTextTest()
      : metrics(engine::LoadFontFileMetrics(engine::JoinPath(engine::Application::AssetsPath(),
                                                             engine::ui::CurrentTheme().font))) {}

  // The texts of the scene's canvases, switched off ones too, that spill out at this scale.
  std::vector<std::string> Spilling(float textScale) {
    std::vector<std::string> spilling;
    engine::TextLayout layout;
    std::vector<engine::Text*> texts;
    for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
      for (engine::Text* text : canvas->GetGameObject().GetComponentsInChildren<engine::Text>(true))
        texts.push_back(text);
    for (const engine::Text* text : texts) {
      if (text->VisibleText().empty()) continue;
      engine::TextLayoutInput input;
      input.text = text->GetText();
      input.rich = text->RichText();
      input.fontSize = text->FontSize();
      input.scale = engine::UISystem::Get().Scale();
      input.area = text->ScreenRect();
      input.alignment = text->Alignment();
      input.wrap = text->Wrap();
      if (!engine::LayScaled(layout, input, *metrics, textScale)) continue;
      if (!engine::LaidWithin(layout, input))
        spilling.push_back(scene_testing::PathOf(text->GetGameObject()) + " \"" +
                           text->VisibleText() + "\"");
    }
    return spilling;
  }

  std::unique_ptr<engine::FontMetrics> metrics;
};

TEST_F(LargeTextTest, NoTextOfAnyMenuOrHudSpillsOutOfItsRectangleAt150Percent) {
  ASSERT_NE(metrics, nullptr);
  struct Screen {
    int width, height;
  } screens[] = {{1920, 1080}, {844, 390}};
  for (const char* scene : {"MainMenu", "Endless", "GamePlay"})
    for (const Screen& screen : screens) {
      Load(scene);
      Window(screen.width, screen.height);
      for (const std::string& text : Spilling(1.5f))
        ADD_FAILURE() << scene << " at " << screen.width << "x" << screen.height << ": " << text;
    }
}

}  // namespace
