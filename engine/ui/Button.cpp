/*
 * Runs the click listeners from a release inside the control or a direct call, while it is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::PointerUp(Vec2 referencePos, bool inside) {
  Selectable::PointerUp(referencePos, inside);
  if (inside) Click();
}

}  // namespace engine
