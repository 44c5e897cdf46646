#pragma once
// Gamepad buttons in the common layout (south face button = A). Axes are addressed by name
// through Input::GetAxis ("Horizontal", "Vertical", ...).
#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

enum class GamepadButton {
  A,
  B,
  X,
  Y,
  LeftShoulder,
  RightShoulder,
  Back,
  Start,
  LeftStick,
  RightStick,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

// The key a keyboard player presses for what the button does, so a gamepad works wherever the
// keys do: A the race's nitro (N), Start and Back Escape (which pauses the endless run). The
// d-pad and the left stick are the arrows, merged by the window; nothing for other buttons.
std::optional<Key> KeyForGamepadButton(GamepadButton button);

}  // namespace engine
