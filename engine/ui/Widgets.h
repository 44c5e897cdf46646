#pragma once
// The UI kit: builders for the pieces every screen is made of (elements, labels, panels, icons,
// bars, buttons, covers and windows), coloured from the current theme (Theme.h). Each builder
// makes its object under the parent with exactly the name asked for (a bar's back, a window's
// rim and a button's caption are named in their comments), so tests and scripted clicks find
// it by that name.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace engine::ui {

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// Where an element sits in its parent (RectTransform.h): the pivot, a point of the element, is
// placed at position (reference units) from the anchor, a point of the parent.
struct Placement {
  Vec2 position{0, 0};
  Vec2 size{100, 100};
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
};

// A button's colour, its caption's font size, its shape and whether it sinks when pressed
// (PressAnimation.h) rather than only darkening.
struct ButtonLook {
  Color color;
  int captionSize = 40;
  ImageShape shape;
  bool sinks = false;
};
// The theme's menu button and race screen button.
ButtonLook StandardButton();
ButtonLook HudButton();

// A child with a rect transform and nothing else.
GameObject& Element(const std::string& name, GameObject& parent, const Placement& at);
// A label in the theme's text colour.
Text& Label(const std::string& name, GameObject& parent, const Placement& at,
            const std::string& text, int fontSize, TextAnchor align = TextAnchor::MiddleCenter);
// A coloured rectangle; it catches the pointer, so what lies beneath it cannot be clicked.
Image& Panel(const std::string& name, GameObject& parent, const Placement& at, Color color);
// A mark that lets the pointer through: a coloured rectangle, showing the sprite if one is named.
Image& Icon(const std::string& name, GameObject& parent, const Placement& at, Color color,
            const std::string& sprite = {});
// A horizontal bar filled from the left: a back named backName (name + "Back" when empty) at
// the placement, and the fill, named name, over the whole back. Neither catches the pointer.
Image& Bar(const std::string& name, GameObject& parent, const Placement& at, Color fill, Color back,
           const std::string& backName = {});
// A panel over the whole parent. It catches the pointer, so nothing beneath it can be clicked
// while it shows.
Image& Cover(const std::string& name, GameObject& parent, Color color);
// An overlay's window: a panel of the theme's panel colour named name, with the theme's rim
// around it. The rim is a sibling drawn just before it (name + "Rim"), so the window's own
// children and path stay as they are.
Image& Window(const std::string& name, GameObject& parent, const Placement& at);
// A button with an Image of the look's colour and, when the caption is not empty, a centred
// label over the whole button named captionName.
Button& CaptionedButton(const std::string& name, GameObject& parent, const Placement& at,
                        const std::string& caption, const ButtonLook& look = StandardButton(),
                        const std::string& captionName = "Caption");
// A race screen's box: a dimmed screen named name over the whole canvas, with a translucent
// frame ("Frame", frameHeight tall, letting the pointer through) and a title ("Title") titleY
// above the middle. Switched off until shown.
GameObject& FramedScreen(const std::string& name, GameObject& canvas, const std::string& title,
                         float frameHeight, float titleY);

}  // namespace engine::ui
