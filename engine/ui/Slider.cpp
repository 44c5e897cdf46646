/*
 * Holds a number within a range and mirrors it in the anchors of an optional fill rectangle.
 * Changes from code and from the pointer all pass through Apply, which sanitizes the number, drops
 * it if nothing changed, then updates the fill before calling the listeners. Pointer positions
 * arrive there as a fraction of the slider's rectangle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The limits may be given in either order, as they are sorted here; std::clamp needs low before
// high. NaN and infinities become the lower limit.
float Slider::Sanitize(float v) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Apply(float v, bool notify) {
  v = Sanitize(v);
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value);
}

void Slider::MinValue(float v) {
  if (!std::isfinite(v)) return;
  minValue = v;
  Apply(value, true);
  // Needed even when Apply finds the value unchanged: raising the maximum from 1 to 2 leaves a
  // value of 0.5 alone but moves its fraction from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::MaxValue(float v) {
  if (!std::isfinite(v)) return;
  maxValue = v;
  Apply(value, true);
  UpdateVisuals();
}

void Slider::WholeNumbers(bool v) {
  wholeNumbers = v;
  Apply(value, true);
}

void Slider::Value(float v) {
  Apply(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Apply(v, false);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::NormalizedValue(float t) {
  Value(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::FillRect(RectTransform* rect) {
  fillRect = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  RectTransform* fill = fillRect.Get();
  if (!fill) return;
  const float t = NormalizedValue();
  switch (direction) {
    case SliderDirection::LeftToRight:
      fill->AnchorMin({0, 0});
      fill->AnchorMax({t, 1});
      break;
    case SliderDirection::RightToLeft:
      fill->AnchorMin({1 - t, 0});
      fill->AnchorMax({1, 1});
      break;
    case SliderDirection::BottomToTop:
      fill->AnchorMin({0, 0});
      fill->AnchorMax({1, t});
      break;
    case SliderDirection::TopToBottom:
      fill->AnchorMin({0, 1 - t});
      fill->AnchorMax({1, 1});
      break;
  }
}

// Maps the pointer to a fraction along the slider's direction. With RightToLeft, x 100 and width
// 200, a pointer at 150 gives tx 0.25 and so 0.75. Drags beyond the rectangle are clamped by
// NormalizedValue.
void Slider::SetFromPointer(Vec2 p) {
  const Rect r = RectTransform::ReferenceRectOf(GetGameObject());
  const float tx = r.width > 0 ? (p.x - r.x) / r.width : 0;
  const float ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
  switch (direction) {
    case SliderDirection::LeftToRight:
      NormalizedValue(tx);
      break;
    case SliderDirection::RightToLeft:
      NormalizedValue(1 - tx);
      break;
    case SliderDirection::BottomToTop:
      NormalizedValue(ty);
      break;
    case SliderDirection::TopToBottom:
      NormalizedValue(1 - ty);
      break;
  }
}

void Slider::PointerDown(Vec2 referencePos) {
  Selectable::PointerDown(referencePos);
  SetFromPointer(referencePos);
}

void Slider::PointerDrag(Vec2 referencePos) {
  SetFromPointer(referencePos);
}

}  // namespace engine
