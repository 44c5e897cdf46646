/*
 * Builds basic UI objects in code, each a named child of the given parent. Most go through
 * Element, which creates the object and places its RectTransform, and then add and colour their
 * own component. The returned reference is that component, through which the caller can go on
 * adjusting the widget.
 */
#include "game/menus/WidgetBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace widgets {

engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                            engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor) {
  engine::GameObject& o = engine::GameObject::Create(name, &parent);
  o.AddComponent<engine::RectTransform>().Place(anchor, position, size);
  return o;
}

engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                    engine::Vec2 size, const std::string& text, int fontSize) {
  auto& label = Element(name, parent, position, size).AddComponent<engine::Text>(text);
  label.FontSize(fontSize);
  label.SetColor(kWhite);
  return label;
}

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color) {
  auto& image = Element(name, parent, position, size).AddComponent<engine::Image>();
  image.SetColor(color);
  return image;
}

// Does not use Element, because the rectangle stretches with the parent instead of having a
// position and size.
engine::Image& Cover(const std::string& name, engine::GameObject& parent, engine::Color color) {
  engine::GameObject& o = engine::GameObject::Create(name, &parent);
  o.AddComponent<engine::RectTransform>().Stretch();
  auto& image = o.AddComponent<engine::Image>();
  image.SetColor(color);
  return image;
}

engine::Image& Window(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                      engine::Vec2 size) {
  constexpr float kRimWidth = 6;
  // The rim is a larger panel made first, so that the window covers all but 6 units on each side:
  // a 400 by 200 window gets a 412 by 212 rim. It is a sibling of the returned panel, so hiding
  // that panel alone leaves the rim showing.
  Panel(name + "Rim", parent, position, {size.x + 2 * kRimWidth, size.y + 2 * kRimWidth}, kRim);
  return Panel(name, parent, position, size, kPanel);
}

engine::Button& CaptionedButton(const std::string& name, engine::GameObject& parent,
                                engine::Vec2 position, engine::Vec2 size,
                                const std::string& caption, const std::string& captionName) {
  engine::GameObject& o = Element(name, parent, position, size);
  o.AddComponent<engine::Image>().SetColor(kButton);
  auto& button = o.AddComponent<engine::Button>();
  // The caption is a child as large as the button. With an empty caption no label is made and
  // captionName goes unused.
  if (!caption.empty()) Label(captionName, o, {0, 0}, size, caption, 40);
  return button;
}

}  // namespace widgets
