/*
 * Moves rectangles and fades graphics towards rest while a timer runs on unscaled time. OnEnable
 * records the rest positions, Update advances the timer, and Apply places everything relative to
 * those positions.
 */
#include "engine/ui/PanelTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float TransitionCurve(float seconds, float length) {
  if (length <= 0) return 1;
  const float left = 1 - std::clamp(seconds / length, 0.0f, 1.0f);
  // Cubic ease-out: at half the time, left is 0.5 and the result is 0.875.
  return 1 - left * left * left;
}

float PanelTransition::Length() const {
  return std::clamp(seconds, 0.0f, kMaxTransitionSeconds);
}

float PanelTransition::Progress() const {
  return running ? TransitionCurve(elapsed, Length()) : 1;
}

void PanelTransition::OnEnable() {
  if (moved.empty())
    if (auto* own = GetComponent<RectTransform>()) moved.emplace_back(own);
  rest.clear();
  // A dead reference still gets an entry, so rest and moved share their indexes.
  for (const Ref<RectTransform>& rect : moved)
    rest.push_back(rect ? rect->AnchoredPosition() : Vec2(0));
  elapsed = 0;
  running = Length() > 0;
  Apply(Progress());
}

void PanelTransition::OnDisable() {
  // Without this, the next OnEnable would record a half-way position as the place of rest.
  if (running) Apply(1);
  running = false;
}

void PanelTransition::Update() {
  if (!running) return;
  elapsed += Time::UnscaledDeltaTime();
  // Cleared before Apply, so Progress gives exactly 1 for the last step.
  if (elapsed >= Length()) running = false;
  Apply(Progress());
}

void PanelTransition::Apply(float progress) {
  for (std::size_t i = 0; i < moved.size() && i < rest.size(); ++i)
    if (RectTransform* rect = moved[i].Get())
      rect->AnchoredPosition(rest[i] + offset * (1 - progress));
  for (const Ref<Graphic>& g : faded)
    if (Graphic* graphic = g.Get()) {
      Color tint = graphic->Tint();
      tint.a = progress;
      graphic->Tint(tint);
    }
}

}  // namespace engine
