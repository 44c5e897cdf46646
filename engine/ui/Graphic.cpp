/*
 * Keeps graphics registered with the UI system while they are enabled, and works out the colour
 * and rectangles they are drawn with. A few methods of Text and Image are defined here too.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

Graphic::~Graphic() {
  // A graphic freed without being disabled (its engine going away) leaves no stale entry.
  if (UISystem* ui = UISystem::Find()) ui->Unregister(*this);
}

void Graphic::OnEnable() {
  UISystem::Get().Register(*this);
}

void Graphic::OnDisable() {
  if (UISystem* ui = UISystem::Find()) ui->Unregister(*this);
}

Color Graphic::DrawColor(Color base) const {
  Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
  if (kind != GraphicKind::Text) return c;
  // The nearest control above the text within its canvas decides.
  for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
    if (const Selectable* s = o->GetComponent<Selectable>()) {
      // The control's own target graphic is exempt. For another text with base alpha 1 and tint
      // alpha 0.8, the result is 0.4.
      if (!s->Interactable() && s->TargetGraphic() != this) c.a *= kDisabledTextAlpha;
      break;
    }
    // Tested after the control, so a Selectable on the canvas object itself still counts.
    if (o->GetComponent<Canvas>()) break;
  }
  return c;
}

std::string Text::VisibleText() const {
  return richText ? StripRichText(text) : text;
}

Rect Graphic::ReferenceRect() const {
  return RectTransform::ReferenceRectOf(GetGameObject());
}

Rect Graphic::ScreenRect() const {
  return UISystem::Get().ReferenceToScreen(ReferenceRect());
}

void Image::FillAmount(float value) {
  // NaN is unequal to itself and becomes 0; std::clamp would not stop it.
  fillAmount = value == value ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
