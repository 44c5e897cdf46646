/*
 * Plays a fading sine on an element's anchored position. Play records the rest position and
 * switches the behaviour on, and Update adds time and writes rest plus OffsetAt. Settle, reached
 * when the time is up or from OnDisable, writes rest back.
 */
#include "game/menus/LockedShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Accessibility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

float LockedShake::OffsetAt(float elapsed) {
  const float t = std::clamp(elapsed / Duration, 0.0f, 1.0f);
  // At a twelfth of Duration the sine is at its first peak, so the offset is 14 * 11/12, about
  // 12.8 units; at t = 1 the fade factor makes it 0.
  return Amplitude * (1 - t) * std::sin(2 * std::numbers::pi_v<float> * Swings * t);
}

void LockedShake::Play() {
  auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  if (!shaking) rest = rect->AnchoredPosition();
  shaking = true;
  elapsed = 0;
  Enabled(true);
}

void LockedShake::Update() {
  if (!shaking) {
    Enabled(false);
    return;
  }
  // Unscaled: a menu shake keeps its pace whatever the game's time scale.
  elapsed += engine::Time::UnscaledDeltaTime();
  if (elapsed >= Duration) {
    Settle();
    return;
  }
  // With reduced motion the shake keeps its time but the element keeps still.
  const float offset = engine::Accessibility::ReducedMotion() ? 0 : OffsetAt(elapsed);
  if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
    rect->AnchoredPosition({rest.x + offset, rest.y});
}

void LockedShake::OnDisable() {
  Settle();
}

void LockedShake::Settle() {
  if (!shaking) return;
  // Cleared before Enabled(false), so a Settle arriving again through OnDisable returns at once.
  shaking = false;
  if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
    rect->AnchoredPosition(rest);
  Enabled(false);
}
