/*
 * Builds the shared UI pieces in layers: Element makes a placed child object, Label and Panel put
 * a text or an image on one, and Bar, ButtonWith and Screen combine those. The builders other than
 * Element and Screen return the component the caller goes on to set, whose object is reached
 * through GetGameObject.
 */
#include "scenes/HudWidgets.h"

#include "engine/ui/RectTransform.h"

namespace scenes::hud {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject& Element(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, Vec2 pivot) {
  GameObject& o = GameObject::Create(name, &parent);
  o.AddComponent<engine::RectTransform>().Place(anchor, position, size, pivot);
  return o;
}

engine::Text& Label(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, const std::string& text, int fontSize, engine::TextAnchor align) {
  auto& label = Element(name, parent, anchor, position, size).AddComponent<engine::Text>(text);
  label.FontSize(fontSize);
  label.Alignment(align);
  label.SetColor(kWhite);
  return label;
}

engine::Image& Panel(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                     Vec2 size, Color color) {
  auto& image = Element(name, parent, anchor, position, size).AddComponent<engine::Image>();
  image.SetColor(color);
  return image;
}

// Returns the fill, not the back. The fill is a child stretched over the back, so moving or hiding
// the whole bar has to be done on the fill's parent.
engine::Image& Bar(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                   Vec2 size, Color color) {
  engine::Image& back = Panel(name + "Back", parent, anchor, position, size, kBarBack);
  // Neither part of the bar is a raycast target, so it does not take presses meant for what lies
  // behind it.
  back.RaycastTarget(false);
  auto& fill = GameObject::Create(name, &back.GetGameObject()).AddComponent<engine::Image>();
  fill.GetGameObject().AddComponent<engine::RectTransform>().Stretch();
  fill.SetColor(color);
  fill.Filled(true);
  fill.Method(engine::FillMethod::Horizontal);
  fill.RaycastTarget(false);
  return fill;
}

engine::Button& ButtonWith(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                           Vec2 size, const std::string& caption) {
  GameObject& o = Element(name, parent, anchor, position, size);
  o.AddComponent<engine::Image>().SetColor(kButton);
  auto& button = o.AddComponent<engine::Button>();
  Label("Text", o, kCentre, {0, 0}, size, caption, 44);
  return button;
}

// The title is a child of the screen, not of the frame, so titleY counts from the screen's centre
// and must be chosen to suit frameHeight. With a frame of 700, whose top is at 350, a titleY of
// 280 puts the 110 tall title between 225 and 335.
GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title,
                   float frameHeight, float titleY) {
  GameObject& screen =
      Panel(name, canvas, kCentre, {0, 0}, {1920, 1080}, {0, 0, 0, 0.55f}).GetGameObject();
  Panel("Frame", screen, kCentre, {0, 0}, {900, frameHeight}, kPanel).RaycastTarget(false);
  Label("Title", screen, kCentre, {0, titleY}, {860, 110}, title, 84);
  screen.SetActive(false);
  return screen;
}

}  // namespace scenes::hud
