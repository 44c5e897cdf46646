#pragma once
// The small UI pieces both race screens (the endless run's HUD and the level race's screen) are
// built from, so the two share one look.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes::hud {

inline const engine::Color kPanel{0.05f, 0.07f, 0.12f, 0.85f};
inline const engine::Color kBarBack{0.1f, 0.1f, 0.1f, 0.6f};
inline const engine::Color kButton{0.95f, 0.62f, 0.1f, 1};
inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Vec2 kCentre{0.5f, 0.5f};

// A child with a rect transform placed at position (reference units) from its anchor.
engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                            engine::Vec2 pivot = kCentre);
engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color);
// A horizontal bar: a dark back ("<name>Back") and a filled front named after the field holding it.
engine::Image& Bar(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                   engine::Vec2 position, engine::Vec2 size, engine::Color color);
// An orange button with a centred caption in a child named "Text".
engine::Button& ButtonWith(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& caption);
// A full-screen dimmed screen with a framed box and a title, switched off until shown.
engine::GameObject& Screen(const std::string& name, engine::GameObject& canvas,
                           const std::string& title, float frameHeight, float titleY);

}  // namespace scenes::hud
