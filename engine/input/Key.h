#pragma once
// Keyboard keys the game and the command line address by name.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Space,
  Escape,
  Return,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The enumerator's own name ("LeftArrow", "F11", "A", "Num0"); "" for Key::Count.
std::string_view KeyName(Key key);
// Exact, case-sensitive match of KeyName; nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
