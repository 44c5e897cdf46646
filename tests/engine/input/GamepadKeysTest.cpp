// The keys a gamepad's buttons stand for.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Gamepad.h"

namespace {

using engine::GamepadButton;
using engine::Key;

TEST(GamepadKeysTest, EachButtonPressesTheKeyOfItsControl) {
  const struct {
    GamepadButton button;
    std::optional<Key> key;
  } cases[] = {
      {GamepadButton::A, Key::N},  // the race's nitro
      {GamepadButton::Start, Key::Escape},
      {GamepadButton::Back, Key::Escape},
      {GamepadButton::B, std::nullopt},
      {GamepadButton::X, std::nullopt},
      {GamepadButton::Y, std::nullopt},
      {GamepadButton::LeftShoulder, std::nullopt},
      // The window merges the d-pad with the stick into the arrows itself.
      {GamepadButton::DPadLeft, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::KeyForGamepadButton(c.button), c.key) << GamepadButtonName(c.button);
}

}  // namespace
