/*
 * Translates gamepad buttons to names and back through one shared table, and to the keyboard keys
 * that stand in for some of them.
 */
#include "engine/input/Gamepad.h"

#include <array>

namespace engine {
namespace {
// Indexed by the enum's value, so the order must follow GamepadButton; a button added there
// without a name here leaves an empty last entry.
constexpr std::array<std::string_view, kGamepadButtonCount> kNames = {
    "A",     "B",         "X",          "Y",      "LeftShoulder", "RightShoulder", "Back",
    "Start", "LeftStick", "RightStick", "DPadUp", "DPadDown",     "DPadLeft",      "DPadRight"};
}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
  const auto i = static_cast<std::size_t>(button);
  // Count, or a negative value turned huge by the cast, gives an empty name.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

std::optional<Key> KeyForGamepadButton(GamepadButton button) {
  switch (button) {
    case GamepadButton::A:
      return Key::N;
    case GamepadButton::Start:
    case GamepadButton::Back:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace engine
