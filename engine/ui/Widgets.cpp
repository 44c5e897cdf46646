/*
 * Builds UI objects by layering small builders on each other. Element makes a child with a placed
 * rect transform, and Label, Panel and CaptionedButton add their components to it. Icon, Bar,
 * Window and FramedScreen are composed from Panel in turn, while Cover and a bar's fill share one
 * stretched image. Theme colours and sizes are read at the moment a builder runs.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

// An image over the whole parent.
Image& Stretched(const std::string& name, GameObject& parent, Color color) {
  GameObject& o = GameObject::Create(name, &parent);
  o.AddComponent<RectTransform>().Stretch();
  auto& image = o.AddComponent<Image>();
  image.SetColor(color);
  return image;
}

}  // namespace

ButtonLook StandardButton() {
  const Theme& theme = CurrentTheme();
  const Sizes& sizes = theme.sizes;
  return {theme.palette.button, sizes.caption,
          ImageShape{sizes.buttonCorner, sizes.buttonBevel, sizes.buttonShadow}, true};
}

ButtonLook HudButton() {
  const Theme& theme = CurrentTheme();
  // Shape and sinks keep their defaults, so CaptionedButton adds no PressAnimation and leaves the
  // button's pressed colour alone.
  return {theme.palette.button, theme.sizes.hudCaption};
}

GameObject& Element(const std::string& name, GameObject& parent, const Placement& at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.AddComponent<RectTransform>().Place(at.anchor, at.position, at.size, at.pivot);
  return o;
}

Text& Label(const std::string& name, GameObject& parent, const Placement& at,
            const std::string& text, int fontSize, TextAnchor align) {
  auto& label = Element(name, parent, at).AddComponent<Text>(text);
  label.FontSize(fontSize);
  label.Alignment(align);
  label.SetColor(CurrentTheme().palette.text);
  return label;
}

Image& Panel(const std::string& name, GameObject& parent, const Placement& at, Color color) {
  auto& image = Element(name, parent, at).AddComponent<Image>();
  image.SetColor(color);
  return image;
}

Image& Icon(const std::string& name, GameObject& parent, const Placement& at, Color color,
            const std::string& sprite) {
  Image& icon = Panel(name, parent, at, color);
  if (!sprite.empty()) icon.Sprite(sprite);
  icon.RaycastTarget(false);
  return icon;
}

Image& Bar(const std::string& name, GameObject& parent, const Placement& at, Color fill, Color back,
           const std::string& backName) {
  // The back takes the placement and the fill becomes its child, stretched over it, so moving or
  // resizing the back carries the fill along. A bar named "Fuel" with no backName gets a back
  // named "FuelBack".
  Image& behind = Panel(backName.empty() ? name + "Back" : backName, parent, at, back);
  behind.RaycastTarget(false);
  Image& bar = Stretched(name, behind.GetGameObject(), fill);
  bar.Filled(true);
  bar.Method(FillMethod::Horizontal);
  bar.RaycastTarget(false);
  return bar;
}

Image& Cover(const std::string& name, GameObject& parent, Color color) {
  return Stretched(name, parent, color);
}

Image& Window(const std::string& name, GameObject& parent, const Placement& at) {
  const Theme& theme = CurrentTheme();
  const float rim = theme.sizes.rimWidth;
  Placement around = at;
  // With the centre pivot the extra size spreads evenly: a 400 wide window with a rim of 4 gets a
  // 408 wide panel behind it, showing 4 units on each side.
  around.size += Vec2{2 * rim, 2 * rim};
  Panel(name + "Rim", parent, around, theme.palette.rim);
  return Panel(name, parent, at, theme.palette.panel);
}

Button& CaptionedButton(const std::string& name, GameObject& parent, const Placement& at,
                        const std::string& caption, const ButtonLook& look,
                        const std::string& captionName) {
  GameObject& o = Element(name, parent, at);
  Image& face = o.AddComponent<Image>();
  face.SetColor(look.color);
  face.Shape(look.shape);
  auto& button = o.AddComponent<Button>();
  if (look.sinks) {
    // The animation darkens it; the state tint would darken it at once.
    ColorBlock colors = button.Colors();
    colors.pressed = colors.normal;
    button.Colors(colors);
    o.AddComponent<PressAnimation>();
  }
  // The label is placed relative to the button, so its position is zero rather than at.position;
  // the default centre anchor and pivot then lay it exactly over the button.
  if (!caption.empty()) Label(captionName, o, {{0, 0}, at.size}, caption, look.captionSize);
  return button;
}

GameObject& FramedScreen(const std::string& name, GameObject& canvas, const std::string& title,
                         float frameHeight, float titleY) {
  const Theme& theme = CurrentTheme();
  GameObject& screen =
      Panel(name, canvas, {{0, 0}, {kReferenceWidth, kReferenceHeight}}, theme.palette.hudDim)
          .GetGameObject();
  Panel("Frame", screen, {{0, 0}, {900, frameHeight}}, theme.palette.hudPanel).RaycastTarget(false);
  // The title is a child of the screen, not of the frame, so titleY counts from the screen's
  // middle whatever frameHeight is. Its 860 units leave 20 on either side inside the 900 wide
  // frame.
  Label("Title", screen, {{0, titleY}, {860, 110}}, title, theme.sizes.screenTitle);
  screen.SetActive(false);
  return screen;
}

}  // namespace engine::ui
