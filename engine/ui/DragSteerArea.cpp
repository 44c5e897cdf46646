/*
 * Turns sideways travel since the press into an axis value, zeroed on press, release and disable.
 */
#include "engine/ui/DragSteerArea.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

float DragSteerArea::SteerFor(float moved) {
  // With a range of 260, a move of 130 gives 0.5 and one of -400 is held at -1.
  return std::clamp(moved / Range(), -1.0f, 1.0f);
}

void DragSteerArea::PointerDown(Vec2 referencePos) {
  Selectable::PointerDown(referencePos);
  startX = referencePos.x;
  Input::SetAxis(axis, 0);
}

void DragSteerArea::PointerDrag(Vec2 referencePos) {
  Input::SetAxis(axis, SteerFor(referencePos.x - startX));
}

void DragSteerArea::PointerUp(Vec2 referencePos, bool inside) {
  Input::SetAxis(axis, 0);
  Selectable::PointerUp(referencePos, inside);
}

void DragSteerArea::OnDisable() {
  Input::SetAxis(axis, 0);
  Selectable::OnDisable();
}

}  // namespace engine
