#pragma once
// A value between MinValue and MaxValue, set in code or by dragging a pointer along the
// slider's rectangle. Every change of the value (clamped, and rounded with WholeNumbers)
// calls the value-changed listeners with the new value; setting the value it already has
// calls nothing.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float MinValue() const { return minValue; }
  void MinValue(float value);
  float MaxValue() const { return maxValue; }
  void MaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers; }
  void WholeNumbers(bool value);
  float Value() const { return value; }
  void Value(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction 0..1 of the range.
  float NormalizedValue() const;
  void NormalizedValue(float t);
  SliderDirection Direction() const { return direction; }
  void Direction(SliderDirection d) { direction = d; }

  UIEvent<float>& OnValueChanged() { return onValueChanged; }

  // The fill's anchor max (or min, by direction) follows the value when set.
  void FillRect(RectTransform* rect);
  RectTransform* FillRect() const { return fillRect.Get(); }

  void PointerDown(Vec2 referencePos) override;
  void PointerDrag(Vec2 referencePos) override;

 private:
  float Sanitize(float v) const;
  void Apply(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 referencePos);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  UIEvent<float> onValueChanged;
};

}  // namespace engine
