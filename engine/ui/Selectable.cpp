/*
 * Keeps a control's pressed and interactable state and shows it as a tint on its target graphic.
 * Changes of state, colours or target end in RefreshTint, which pushes StateColor to the graphic
 * if there is one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::Interactable(bool value) {
  interactable = value;
  if (!value) SetPressed(false);
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
  return !canvas || canvas->Enabled();
}

void Selectable::Colors(const ColorBlock& value) {
  colors = value;
  RefreshTint();
}

Graphic* Selectable::TargetGraphic() const {
  // targetSet tells a target set to null, which means no tint, from one that was not set, which
  // falls back to the object's own Graphic.
  return targetSet ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Selectable::TargetGraphic(Graphic* graphic) {
  // The outgoing graphic would otherwise keep the last state's tint.
  if (Graphic* old = TargetGraphic()) old->Tint({1, 1, 1, 1});
  targetGraphic = graphic;
  targetSet = true;
  RefreshTint();
}

Color Selectable::StateColor() const {
  if (!interactable) return colors.disabled;
  return pressed ? colors.pressed : colors.normal;
}

void Selectable::PointerDown(Vec2) {
  SetPressed(true);
}

void Selectable::PointerUp(Vec2, bool) {
  SetPressed(false);
}

void Selectable::OnEnable() {
  RefreshTint();
}

void Selectable::OnDisable() {
  SetPressed(false);
}

void Selectable::SetPressed(bool value) {
  if (pressed == value) return;
  pressed = value;
  RefreshTint();
}

void Selectable::RefreshTint() {
  if (Graphic* g = TargetGraphic()) g->Tint(StateColor());
}

}  // namespace engine
