#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/WidgetBuilders.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {

engine::GameObject& FullScreenPanel(const std::string& name, engine::GameObject& canvas,
                                    bool active) {
  engine::GameObject& panel = engine::GameObject::Create(name, &canvas);
  panel.AddComponent<engine::RectTransform>().Stretch();
  panel.SetActive(active);
  return panel;
}

engine::GameObject& ActionButton(const std::string& name, engine::GameObject& parent,
                                 engine::Vec2 position, engine::Vec2 size,
                                 const std::string& caption, std::function<void()> fn) {
  engine::Button& button = widgets::CaptionedButton(name, parent, position, size, caption);
  button.OnClick().AddListener(std::move(fn));
  return button.GetGameObject();
}

}  // namespace scenes::menu
