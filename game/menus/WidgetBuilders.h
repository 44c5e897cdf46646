#pragma once
// Small builders for the UI objects of the purchase window, the store overlay and the start-up
// screens: an element placed in its parent, a label, a panel and a captioned button.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace widgets {

// Panels are opaque: nothing of the screen beneath may read through an overlay.
inline constexpr engine::Color kPanel{0.06f, 0.08f, 0.14f, 1};
// The rim around an overlay's window, lighter than the panel so the window stands out from
// the dimmed screen beneath.
inline constexpr engine::Color kRim{0.2f, 0.24f, 0.36f, 1};
inline constexpr engine::Color kDim{0, 0, 0, 0.7f};
inline constexpr engine::Color kButton{0.95f, 0.62f, 0.1f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};

engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                            engine::Vec2 position, engine::Vec2 size,
                            engine::Vec2 anchor = {0.5f, 0.5f});
engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                    engine::Vec2 size, const std::string& text, int fontSize);
engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color);
// A full-screen dimming panel under the parent. It catches the pointer, so nothing beneath it
// can be clicked while it shows.
engine::Image& Cover(const std::string& name, engine::GameObject& parent, engine::Color color);
// An overlay's window: an opaque panel named name with a rim around it. The rim is a sibling
// drawn just before it (name + "Rim"), so the window's own children and path stay as they are.
engine::Image& Window(const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                      engine::Vec2 size);
// A button with an Image and, when the caption is not empty, a label named captionName.
engine::Button& CaptionedButton(const std::string& name, engine::GameObject& parent,
                                engine::Vec2 position, engine::Vec2 size,
                                const std::string& caption,
                                const std::string& captionName = "Caption");

}  // namespace widgets
