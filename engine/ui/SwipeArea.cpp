#include "engine/ui/SwipeArea.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

void SwipeArea::PointerDown(Vec2 referencePos) {
  Selectable::PointerDown(referencePos);
  start = referencePos;
  tracking = true;
}

void SwipeArea::PointerDrag(Vec2 referencePos) {
  Check(referencePos);
}

void SwipeArea::PointerUp(Vec2 referencePos, bool inside) {
  // A quick flick may go down and up between two frames' samples.
  Check(referencePos);
  tracking = false;
  Selectable::PointerUp(referencePos, inside);
}

void SwipeArea::Check(Vec2 referencePos) {
  if (!tracking) return;
  const Vec2 moved = referencePos - start;
  if (std::abs(moved.x) < Threshold() || std::abs(moved.x) <= std::abs(moved.y)) return;
  tracking = false;
  // Pressed and let go at once: the input layer counts a press seen since its last commit for
  // the frame, so the button is down for exactly this frame and up in the next.
  const std::string& button = moved.x < 0 ? leftButton : rightButton;
  Input::SetButtonHeld(button, true);
  Input::SetButtonHeld(button, false);
}

void SwipeArea::OnDisable() {
  tracking = false;
  Selectable::OnDisable();
}

}  // namespace engine
