#include "scenes/HighContrastHud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Accessibility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace scenes {

engine::Color HighContrastPlate() {
  return {0.02f, 0.02f, 0.03f, 0.86f};
}

float Luminance(const engine::Color& c) {
  auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(const engine::Color& a, const engine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color HighContrastInk(const engine::Color& c) {
  // Brightest channel to full, then toward white until the ink stands 7:1 from the plate (the
  // strongest level the web's guidelines ask of text): a gold stays gold, a blue turns a pale
  // blue, a grey or black becomes white.
  const float peak = std::max({c.r, c.g, c.b});
  if (peak < 0.05f) return {1, 1, 1, c.a};
  for (int step = 7;; ++step) {
    const float k = std::min(1.0f, step * 0.05f);
    auto lift = [peak, k](float v) { return v / peak + (1 - v / peak) * k; };
    const engine::Color ink{lift(c.r), lift(c.g), lift(c.b), c.a};
    if (k >= 1 || ContrastRatio(ink, HighContrastPlate()) >= kHighContrastRatio) return ink;
  }
}

void ApplyHighContrast(engine::GameObject& hud) {
  if (!engine::Accessibility::HighContrast()) return;
  // The HUD's own edge (HudTextEdge.h), made opaque and twice as wide, under the plate's ink.
  const engine::ui::Theme& theme = engine::ui::CurrentTheme();
  const engine::Color edge = theme.palette.hudTextEdge;
  const engine::TextOutline outline{{edge.r, edge.g, edge.b, 1}, theme.sizes.hudTextEdge * 2};
  for (engine::Text* text : hud.GetComponentsInChildren<engine::Text>(true)) {
    text->Outline(outline);
    text->Plate(HighContrastPlate());
    text->SetColor(HighContrastInk(text->GetColor()));
  }
}

}  // namespace scenes
