#pragma once
// Gamepad buttons in the common layout (south face button = A). Axes are addressed by name
// through Input::GetAxis ("Horizontal", "Vertical", ...).
#include <optional>
#include <string_view>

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

}  // namespace engine
