#pragma once
// Turns the left and right controls into one-frame switch signals, repeating every
// nextInputCheckDelay seconds while a control is held. The controls are the arrow keys when
// keyboardControls is set, else the on-screen virtual buttons "LEFT" and "RIGHT".
#include "engine/core/Behaviour.h"

class InputManager : public engine::Behaviour {
 public:
  bool keyboardControls = true;
  bool left = false;
  bool right = false;
  float nextInputCheckDelay = 0.1f;
  // Countdown to the next repeat, shared by both controls.
  float inputCheckDelay = 0.1f;

  // The input manager of the current scene: the first one to wake while the slot was empty.
  static InputManager* Instance();

  // This frame's signals; they are recomputed every frame and last one frame.
  bool Left() const { return left; }
  bool Right() const { return right; }

  void Update() override;

 protected:
  void Awake() override;

 private:
  struct ControlState {
    bool down, up, held;
  };
  ControlState Read(bool leftControl) const;
  bool Pressed(const ControlState& control);
};
