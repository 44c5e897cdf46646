/*
 * Update reads both controls each frame and passes each through Pressed, which turns a press or a
 * long enough hold into a signal. Both controls draw on one repeat countdown, which Update refills
 * when neither is held.
 */
#include "game/endless/InputManager.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {
engine::SingletonSlot<InputManager> instance;
}

InputManager* InputManager::Instance() {
  return instance.Get();
}

void InputManager::Awake() {
  instance.ClaimFirst(*this);
}

InputManager::ControlState InputManager::Read(bool leftControl) const {
  using engine::Input;
  if (keyboardControls) {
    const engine::Key key = leftControl ? engine::Key::LeftArrow : engine::Key::RightArrow;
    return {Input::GetKeyDown(key), Input::GetKeyUp(key), Input::GetKey(key)};
  }
  const char* name = leftControl ? "LEFT" : "RIGHT";
  return {Input::GetButtonDown(name), Input::GetButtonUp(name), Input::GetButton(name)};
}

bool InputManager::Pressed(const ControlState& control) {
  if (control.down) return true;
  if (!control.up && control.held) {
    // With both controls held this runs twice a frame, so the shared countdown falls at double
    // speed.
    inputCheckDelay -= engine::Time::DeltaTime();
    if (inputCheckDelay <= 0) {
      inputCheckDelay = nextInputCheckDelay;
      return true;
    }
  }
  return false;
}

void InputManager::Update() {
  const ControlState leftControl = Read(true);
  const ControlState rightControl = Read(false);
  left = Pressed(leftControl);
  right = Pressed(rightControl);
  if (!leftControl.held && !rightControl.held) {
    right = false;
    // A new hold then waits the full delay before repeating, not what the last hold left over.
    inputCheckDelay = nextInputCheckDelay;
  }
}
