/*
 * Forwards the static Input calls to the one InputSystem, which holds the state; nothing is stored
 * here. Queries read a control's held, down or up flag, while the injecting calls set what is held
 * or pass on axis values, pointers and text. What this layer adds is the blending of keys into two
 * axes, the clamping of axis values and the choice between key and button for a name.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
InputSystem& Sys() {
  return InputSystem::Get();
}
// Two keys of one direction count once, and opposite directions cancel: A and RightArrow together
// give -1 + 1 = 0.
float KeyAxis(const InputSystem& s, Key negA, Key negB, Key posA, Key posB) {
  float v = 0;
  if (s.KeyControl(negA).held || s.KeyControl(negB).held) v -= 1;
  if (s.KeyControl(posA).held || s.KeyControl(posB).held) v += 1;
  return v;
}
}  // namespace

bool Input::GetKey(Key key) {
  return Sys().KeyControl(key).held;
}
bool Input::GetKeyDown(Key key) {
  return Sys().KeyControl(key).down;
}
bool Input::GetKeyUp(Key key) {
  return Sys().KeyControl(key).up;
}

bool Input::GetButton(std::string_view name) {
  const auto* c = Sys().FindButton(name);
  // A name without a control gives a null pointer, which reads as not held.
  return c && c->held;
}
bool Input::GetButtonDown(std::string_view name) {
  const auto* c = Sys().FindButton(name);
  return c && c->down;
}
bool Input::GetButtonUp(std::string_view name) {
  const auto* c = Sys().FindButton(name);
  return c && c->up;
}

bool Input::GetGamepadButton(GamepadButton button) {
  return Sys().PadControl(button).held;
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
  return Sys().PadControl(button).down;
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
  return Sys().PadControl(button).up;
}

float Input::GetAxis(std::string_view name) {
  const InputSystem& s = Sys();
  float v = s.AxisValue(name);
  if (name == "Horizontal") v += KeyAxis(s, Key::LeftArrow, Key::A, Key::RightArrow, Key::D);
  if (name == "Vertical") v += KeyAxis(s, Key::DownArrow, Key::S, Key::UpArrow, Key::W);
  // Clamped only after the sum, so a stick at 0.6 with D held gives 1.6, returned as 1, while -0.6
  // with D gives 0.4.
  return std::clamp(v, -1.0f, 1.0f);
}

float Input::GetInjectedAxis(std::string_view name) {
  // SetAxis passes values on unclamped, so the range is enforced on reading.
  return std::clamp(Sys().AxisValue(name), -1.0f, 1.0f);
}

std::span<const PointerState> Input::Pointers() {
  return Sys().Pointers();
}
int Input::PointerCount() {
  return static_cast<int>(Sys().Pointers().size());
}
bool Input::GetPointer(int id) {
  const auto* p = Sys().FindPointer(id);
  return p && p->held;
}
bool Input::GetPointerDown(int id) {
  const auto* p = Sys().FindPointer(id);
  return p && p->down;
}
bool Input::GetPointerUp(int id) {
  const auto* p = Sys().FindPointer(id);
  return p && p->up;
}
Vec2 Input::PointerPosition(int id) {
  return Sys().LastPosition(id);
}

const std::string& Input::InputString() {
  return Sys().FrameText();
}

void Input::SetKeyHeld(Key key, bool held) {
  // Count is the enum's end marker, not a key.
  if (key == Key::Count) return;
  Sys().KeyControl(key).Set(held);
}
void Input::SetButtonHeld(std::string_view name, bool held) {
  InputSystem& s = Sys();
  // Releasing a name that has no control changes nothing, so it stops before asking ButtonControl
  // for one.
  if (!held && !s.FindButton(name)) return;
  s.ButtonControl(name).Set(held);
}
void Input::SetGamepadButton(GamepadButton button, bool held) {
  if (button == GamepadButton::Count) return;
  Sys().PadControl(button).Set(held);
}
void Input::SetAxis(std::string_view name, float value) {
  Sys().SetAxisValue(name, value);
}
void Input::SetPointer(int id, Vec2 pos, bool pressed) {
  Sys().SetPointer(id, pos, pressed);
}
void Input::InjectText(std::string_view utf8) {
  Sys().AppendText(utf8);
}
void Input::ReleaseAll() {
  Sys().ReleaseAll();
}
void Input::SetNamedHeld(std::string_view name, bool held) {
  // Key names win: a virtual button sharing a key's name can't be reached from here, only through
  // SetButtonHeld.
  if (auto key = engine::KeyFromName(name))
    SetKeyHeld(*key, held);
  else
    SetButtonHeld(name, held);
}

}  // namespace engine
