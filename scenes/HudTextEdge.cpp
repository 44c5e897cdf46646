/*
 * Copies the current theme's edge colour and width onto the texts present at the time of the call;
 * texts added later need another call.
 */
#include "scenes/HudTextEdge.h"

#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace scenes {

void EdgeHudTexts(engine::GameObject& hud) {
  const engine::ui::Theme& theme = engine::ui::CurrentTheme();
  const engine::TextOutline edge{theme.palette.hudTextEdge, theme.sizes.hudTextEdge};
  for (engine::Text* text : hud.GetComponentsInChildren<engine::Text>(true)) text->Outline(edge);
}

}  // namespace scenes
