/*
 * Mirrors one captured pointer into the input layer's held state for buttonName; a negative
 * pointerId means no capture.
 */
#include "engine/ui/VirtualButton.h"

#include "engine/input/Input.h"

namespace engine {

void VirtualButton::ButtonName(std::string name) {
  if (name == buttonName) return;
  const bool wasPressed = IsPressed();
  // The old name is let go before the rename, because Release only clears the current name and the
  // old one would stay held.
  if (wasPressed) Input::SetButtonHeld(buttonName, false);
  buttonName = std::move(name);
  if (wasPressed) Input::SetButtonHeld(buttonName, true);
}

void VirtualButton::Capture(int pointer) {
  pointerId = pointer;
  Input::SetButtonHeld(buttonName, true);
}

void VirtualButton::Track() {
  if (pointerId < 0) return;
  if (Input::GetPointer(pointerId))
    Input::SetButtonHeld(buttonName, true);
  else
    Release();
}

void VirtualButton::Release() {
  if (pointerId < 0) return;
  pointerId = -1;
  Input::SetButtonHeld(buttonName, false);
}

void VirtualButton::OnDisable() {
  Release();
}

}  // namespace engine
