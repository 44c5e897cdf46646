#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/WidgetBuilders.h"
#include "scenes/art/MenuIcons.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {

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
      widgets::Panel("CoinBox", parent, position, size, {0.1f, 0.13f, 0.22f, 1}).GetGameObject();
  engine::Image& icon =
      widgets::Panel("CoinIcon", box, {-size.x / 2 + 50, 0}, {64, 64}, {1, 1, 1, 1});
  icon.Sprite(art::kCoinIcon);
  icon.RaycastTarget(false);
  return box;
}

engine::GameObject& ActionButton(const std::string& name, engine::GameObject& parent,
                                 engine::Vec2 position, engine::Vec2 size,
                                 const std::string& caption, std::function<void()> fn) {
  engine::Button& button = widgets::CaptionedButton(name, parent, position, size, caption);
  button.OnClick().AddListener(std::move(fn));
  return button.GetGameObject();
}

}  // namespace scenes::menu
