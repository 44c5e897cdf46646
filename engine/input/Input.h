#pragma once
// Frame-stable input queries and the one injection interface that tests, the headless command
// line and the window's event pump all use.
//
// Every control answers three questions for the current frame: went down (GetXDown), went up
// (GetXUp) and held (GetX). The answers are fixed once per frame by InputSystem::BeginFrame,
// which compares the injected state with the previous frame's, so they do not change while the
// frame runs. Injection may happen at any time:
//   - a press injected between frames is went-down in the next frame, then held;
//   - a press and release injected within one frame still gives one went-down (and the
//     went-up in the following frame): a tap is never lost;
//   - a release and press within one frame of a held control keeps it held (no edges).
// Virtual buttons are plain names ("LEFT", "RIGHT"); an unknown name is simply never held.
// Pointers: the mouse is pointer 0, touch fingers take further ids; positions are in window
// pixels, origin at the top left, y down. Main thread only; requires a running Engine.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

inline constexpr int kMousePointer = 0;

struct PointerState {
  int id = 0;
  Vec2 position{0, 0};
  bool held = false;  // pressed during this frame (a tap counts as held for its one frame)
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
};

class Input {
 public:
  // Keys.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static std::optional<Key> KeyFromName(std::string_view name) { return engine::KeyFromName(name); }

  // Virtual buttons by name.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  // Gamepad (the first connected one).
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);
  static bool GetGamepadButtonUp(GamepadButton button);
  // In [-1, 1]. "Horizontal" and "Vertical" also follow the arrow keys and A/D, W/S (added to
  // the injected value, then clamped); any other name is the injected value alone, 0 if never
  // set.
  static float GetAxis(std::string_view name);
  // The injected value alone (a gamepad's stick), without the keys; 0 if never set.
  static float GetInjectedAxis(std::string_view name);

  // Pointers seen this frame: held ones and those that went up this frame, in id order.
  static std::span<const PointerState> Pointers();
  static int PointerCount();
  // False / (0, 0) for a pointer not seen this frame; the mouse keeps its last position.
  static bool GetPointer(int id);
  static bool GetPointerDown(int id);
  static bool GetPointerUp(int id);
  static Vec2 PointerPosition(int id);

  // Text typed since the previous frame (UTF-8), for text entry fields.
  static const std::string& InputString();

  // --- Injection ---------------------------------------------------------------------------
  static void SetKeyHeld(Key key, bool held);
  static void SetButtonHeld(std::string_view name, bool held);
  static void SetGamepadButton(GamepadButton button, bool held);
  static void SetAxis(std::string_view name, float value);
  // Moves pointer id to pos; pressed says whether it is pressed now.
  static void SetPointer(int id, Vec2 pos, bool pressed);
  static void InjectText(std::string_view utf8);
  // Releases every key, button, gamepad button and pointer and zeroes the axes (focus lost).
  static void ReleaseAll();
  // A key or virtual button by the name the command line uses: a key name (KeyName) is the
  // key, anything else is a virtual button.
  static void SetNamedHeld(std::string_view name, bool held);
};

}  // namespace engine
