/*
 * Shared building blocks for the menu's panels: full-screen pages, the coin box, plain and icon
 * buttons, and the transitions that play when a panel or overlay is shown. Each builder hangs its
 * objects under the parent it is given and returns the new object for the caller to extend.
 * IconButton goes through ActionButton and then rearranges the caption, while RiseInWhenShown
 * works on an overlay whose window already exists.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelTransition.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/SafeArea.h"
#include "scenes/art/MenuIcons.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {

namespace ui = engine::ui;

engine::GameObject& FullScreenPanel(const std::string& name, engine::GameObject& canvas,
                                    bool active) {
  engine::GameObject& panel = engine::GameObject::Create(name, &canvas);
  panel.AddComponent<engine::RectTransform>().Stretch();
  // The page and the dimming of its windows reach the window's edges on a screen wider or
  // taller than the reference area; the content stays centred in it.
  panel.AddComponent<SafeArea>();
  panel.SetActive(active);
  return panel;
}

engine::GameObject& CoinBox(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
  art::RegisterMenuIcons();
  engine::GameObject& box =
      ui::Panel("CoinBox", parent, {position, size}, ui::CurrentTheme().palette.coinBox)
          .GetGameObject();
  // The mark's centre lies 50 units in from the left edge: in a box 440 wide that is x = -170,
  // leaving 18 units between the edge and the 64-unit mark.
  ui::Icon("CoinIcon", box, {{-size.x / 2 + 50, 0}, {64, 64}}, {1, 1, 1, 1}, art::kCoinIcon);
  return box;
}

engine::GameObject& ActionButton(const std::string& name, engine::GameObject& parent,
                                 engine::Vec2 position, engine::Vec2 size,
                                 const std::string& caption, std::function<void()> fn) {
  engine::Button& button = ui::CaptionedButton(name, parent, {position, size}, caption);
  // The button keeps fn beyond this call, so whatever fn captures must stay usable until a click;
  // the menu's callbacks capture a Ref and test it first.
  button.OnClick().AddListener(std::move(fn));
  return button.GetGameObject();
}

void SlideInWhenShown(engine::GameObject& panel) {
  auto& transition = panel.AddComponent<engine::PanelTransition>();
  transition.offset = {160, 0};
}

// Call this after the window is built: the children are searched once, here, by exact name and
// only one level deep. A window renamed without changing frameName is passed over silently and
// does not rise.
void RiseInWhenShown(engine::GameObject& overlay, const std::string& frameName) {
  auto& transition = overlay.AddComponent<engine::PanelTransition>();
  transition.offset = {0, -70};
  transition.faded.emplace_back(overlay.GetComponent<engine::Image>());
  for (engine::Transform* child : overlay.GetTransform().Children()) {
    const std::string& name = child->GetGameObject().Name();
    if (name == frameName || name == frameName + "Rim")
      if (auto* rect = child->GetGameObject().GetComponent<engine::RectTransform>())
        transition.moved.emplace_back(rect);
  }
}

engine::GameObject& IconButton(const std::string& name, engine::GameObject& parent,
                               engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                               const std::string& icon, std::function<void()> fn) {
  art::RegisterMenuIcons();
  engine::GameObject& button = ActionButton(name, parent, position, size, caption, std::move(fn));
  // For a 300 by 120 button the mark is 50.4 units with a margin of 15.6, so it starts at x =
  // -134.4; the 76-unit cap matters only above a height of about 181.
  const float mark = std::min(size.y * 0.42f, 76.0f);
  const float margin = size.y * 0.13f;
  const float left = -size.x / 2 + margin;
  ui::Icon("Icon", button, {{left + mark / 2, 0}, {mark, mark}}, {1, 1, 1, 0.95f}, icon);
  // The caption takes what is left right of the mark.
  for (engine::Transform* child : button.GetTransform().Children())
    if (engine::GameObject& o = child->GetGameObject(); o.Name() == "Caption") {
      // On that 300-wide button the caption runs from -79.32 to 146, so it is centred at 33.34 and
      // 225.32 wide.
      const float from = left + mark + margin * 0.3f, to = size.x / 2 - 4;
      o.GetComponent<engine::RectTransform>()->Place(ui::kCentre, {(from + to) / 2, 0},
                                                     {to - from, size.y});
      // Two words still fit on one line of a narrow button beside its mark.
      if (auto* text = o.GetComponent<engine::Text>(); text && size.x < 400)
        text->FontSize(std::min(text->FontSize(), 34));
    }
  return button;
}

}  // namespace scenes::menu
