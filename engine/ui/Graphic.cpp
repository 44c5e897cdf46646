#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Color Graphic::DrawColor() const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

Rect Graphic::ReferenceRect() const {
  return RectTransform::ReferenceRectOf(GetGameObject());
}

Rect Graphic::ScreenRect() const {
  return UISystem::Get().ReferenceToScreen(ReferenceRect());
}

void Image::FillAmount(float value) {
  fillAmount = value == value ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
