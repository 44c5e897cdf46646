#pragma once
// The high-contrast HUD, a stronger variant of the HUD's text edge (HudTextEdge.h): with
// engine::Accessibility::HighContrast() on, every text under the HUD sits on a near-black plate
// with an opaque edge twice as wide, in a brighter colour (its own hue, lifted toward white),
// so readouts stay legible over sky, snow and headlights. Off, nothing changes.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scenes {

// The contrast every ink keeps from the plate.
inline constexpr float kHighContrastRatio = 7;

// The plate every text gets, and a colour as it reads on it.
engine::Color HighContrastPlate();
engine::Color HighContrastInk(const engine::Color& color);
// The web's (WCAG) relative luminance of an sRGB colour and contrast ratio of two colours.
float Luminance(const engine::Color& c);
float ContrastRatio(const engine::Color& a, const engine::Color& b);

// Applies the style to every text under hud (switched off ones too) when the flag is on; after
// EdgeHudTexts, whose edge it replaces.
void ApplyHighContrast(engine::GameObject& hud);

}  // namespace scenes
