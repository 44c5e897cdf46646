#pragma once
// An on-screen control that acts as the input layer's virtual button of its name ("LEFT",
// "RIGHT"): held while a pointer that went down on it stays down, wherever it moves. The
// button is set in the input stage of the same frame, so Input::GetButtonDown sees a touch in
// the frame it lands. Switching the object off releases the button.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class VirtualButton : public Behaviour {
 public:
  VirtualButton() = default;
  explicit VirtualButton(std::string buttonName) : buttonName(std::move(buttonName)) {}

  const std::string& ButtonName() const { return buttonName; }
  void ButtonName(std::string name);
  bool IsPressed() const { return pointerId >= 0; }

  // From the UI system.
  void Capture(int pointer);
  // Called every input stage: releases when the capturing pointer is no longer held.
  void Track();

 protected:
  void OnDisable() override;

 private:
  void Release();
  std::string buttonName;
  int pointerId = -1;
};

}  // namespace engine
