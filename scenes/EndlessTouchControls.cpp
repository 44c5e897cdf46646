// The endless run's one-thumb controls, under every other part of the HUD so its buttons and
// pads keep working on top of them.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/VirtualButton.h"
#include "game/audio/AccessSettings.h"
#include "scenes/EndlessBuild.h"

namespace scenes::endless {

void BuildTouchControls(engine::GameObject& hud) {
  switch (AccessSettings::Current().endlessTouch) {
    case EndlessTouch::Buttons:
      return;
    case EndlessTouch::TapHalves:
      // Each half of the window is the lane button of its side, as the pads are for either hand.
      for (const char* name : {"LEFT", "RIGHT"}) {
        engine::GameObject& half = engine::GameObject::Create(std::string("Tap") + name, &hud);
        auto& rect = half.AddComponent<engine::RectTransform>();
        const float from = name[0] == 'L' ? 0.0f : 0.5f;
        rect.AnchorMin({from, 0});
        rect.AnchorMax({from + 0.5f, 1});
        rect.SizeDelta({0, 0});
        half.AddComponent<engine::VirtualButton>(name);
      }
      return;
    case EndlessTouch::Swipe: {
      engine::GameObject& area = engine::GameObject::Create("SwipeArea", &hud);
      area.AddComponent<engine::RectTransform>().Stretch();
      area.AddComponent<engine::SwipeArea>();
      return;
    }
  }
}

}  // namespace scenes::endless
