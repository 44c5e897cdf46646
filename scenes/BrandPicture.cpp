#include "scenes/BrandPicture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/audio/SetBrandAccordSettings.h"
#include "game/monetization/SafeArea.h"

namespace scenes {

namespace ui = engine::ui;

engine::GameObject& BuildBrandPicture(engine::GameObject& canvas) {
  engine::GameObject& root =
      ui::Cover("SplashBackground", canvas, ui::CurrentTheme().palette.backdrop).GetGameObject();
  // The backdrop reaches the window's edges past the reference area; the picture stays centred.
  root.AddComponent<SafeArea>();
  // White, so the logo shows in its own colours.
  auto& logo = ui::Panel("BrandLogo", root, {{0, 120}, {520, 520}}, {1, 1, 1, 1});
  logo.GetGameObject().AddComponent<SetBrandAccordSettings>().MyType = AccordType::Logo;
  ui::Label("GameTitle", root, {{0, -260}, {1200, 140}}, "LANESHIFT", 110);
  return root;
}

}  // namespace scenes
