#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "scenes/art/MenuIcons.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {

namespace ui = engine::ui;

engine::GameObject& FullScreenPanel(const std::string& name, engine::GameObject& canvas,
                                    bool active) {
  engine::GameObject& panel = engine::GameObject::Create(name, &canvas);
  panel.AddComponent<engine::RectTransform>().Stretch();
  panel.SetActive(active);
  return panel;
}

engine::GameObject& CoinBox(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
  art::RegisterMenuIcons();
  engine::GameObject& box =
      ui::Panel("CoinBox", parent, {position, size}, ui::CurrentTheme().palette.coinBox)
          .GetGameObject();
  ui::Icon("CoinIcon", box, {{-size.x / 2 + 50, 0}, {64, 64}}, {1, 1, 1, 1}, art::kCoinIcon);
  return box;
}

engine::GameObject& ActionButton(const std::string& name, engine::GameObject& parent,
                                 engine::Vec2 position, engine::Vec2 size,
                                 const std::string& caption, std::function<void()> fn) {
  engine::Button& button = ui::CaptionedButton(name, parent, {position, size}, caption);
  button.OnClick().AddListener(std::move(fn));
  return button.GetGameObject();
}

}  // namespace scenes::menu
