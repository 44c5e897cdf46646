/*
 * Translates SDL events into calls on Input and collects what the window itself must act on in a
 * Result. Poll drains the queue and hands keys, controller buttons and stick movement to their
 * handlers, which meet in SetArrow. There the keyboard and the gamepad keep separate held states,
 * so that letting go of one does not release a key the other still holds. Mouse and touch
 * positions are converted to drawable pixels and share one numbering of pointers. Losing focus or
 * the open controller clears all held state, here and in Input together.
 */
#include "engine/gl/internal/WindowEvents.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine::gl {
namespace {
// Stick positions past this press the arrow; they release below the smaller value so a stick
// resting near the threshold does not chatter.
constexpr float kStickPress = 0.5f;
constexpr float kStickRelease = 0.35f;

// Keys without a counterpart give nullopt, and OnKey then drops the event.
std::optional<Key> MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT:
      return Key::LeftArrow;
    case SDLK_RIGHT:
      return Key::RightArrow;
    case SDLK_UP:
      return Key::UpArrow;
    case SDLK_DOWN:
      return Key::DownArrow;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    default:
      break;
  }
  // The ranges below rely on Key listing F1 to F12, A to Z and Num0 to Num9 without gaps and in
  // SDL's order. For example SDLK_c lies 2 past SDLK_a and so becomes the value 2 past Key::A.
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  return std::nullopt;
}

std::optional<GamepadButton> MapButton(std::uint8_t b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

// The threshold depends on the present state. A stick at 0.4 stays pressed if it was held, being
// above 0.35, but does not start a press, being below 0.5.
bool Hysteresis(bool held, float value) {
  return held ? value > kStickRelease : value > kStickPress;
}

// SDL reports positions in window units while the UI works in drawable pixels. With a window 1280
// wide and a drawable 2560 wide, x = 320 becomes 640. The lower bound of 1 keeps a zero-sized
// window from dividing by zero.
Vec2 ToDrawable(SDL_Window* window, float x, float y) {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  return {x * static_cast<float>(dw) / std::max(ww, 1),
          y * static_cast<float>(dh) / std::max(wh, 1)};
}
}  // namespace

EventPump::EventPump() {
  // Touch is reported as touch; synthetic mouse events would count every tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The reverse is off too, so a mouse click does not also arrive as a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

EventPump::~EventPump() {
  if (controller) SDL_GameControllerClose(controller);
}

// Opens the first controller that can be opened and does nothing if one is already open. A device
// that fails to open is passed over for the next.
void EventPump::OpenControllers() {
  for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller = SDL_GameControllerOpen(i);
    if (controller) {
      // Later events name the device by its instance id, not by the index used to open it, so the
      // id is kept for comparison.
      controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      Debug::Log(std::string("gamepad connected: ") + SDL_GameControllerName(controller));
    }
  }
}

void EventPump::BindKeyToButton(Key key, std::string button) {
  keyButtons.emplace_back(key, std::move(button));
}

// Serves every mapped key, not just arrows. The key counts as held while either source holds it:
// with Left down on both keyboard and pad, releasing the keyboard leaves `now` true, and bound
// buttons are not touched.
void EventPump::SetArrow(Key key, bool fromPad, bool held) {
  auto& mine = fromPad ? padHeld : keyboardHeld;
  const auto i = static_cast<std::size_t>(key);
  const bool was = keyboardHeld[i] || padHeld[i];
  mine[i] = held;
  const bool now = keyboardHeld[i] || padHeld[i];
  Input::SetKeyHeld(key, now);
  if (now == was) return;  // leave a button an on-screen touch holds alone
  for (const auto& [bound, button] : keyButtons)
    if (bound == key) Input::SetButtonHeld(button, now);
}

// The records here must be cleared along with Input's. A stale true would make SetArrow see no
// change at the next press, and the bound buttons would not be pressed.
void EventPump::ReleaseAll() {
  keyboardHeld.fill(false);
  padHeld.fill(false);
  stickLeft = stickRight = stickUp = stickDown = false;
  dpadLeft = dpadRight = dpadUp = dpadDown = false;
  fingerUsed.fill(false);
  Input::ReleaseAll();
}

void EventPump::OnKey(const SDL_KeyboardEvent& e, Result& r) {
  const bool down = e.type == SDL_KEYDOWN;
  // Auto-repeat is ignored here, so holding F11 toggles once rather than flickering between modes.
  if (down && !e.repeat && e.keysym.sym == SDLK_F11) r.toggleFullscreen = true;
  if (auto key = MapKey(e.keysym.sym)) SetArrow(*key, false, down);
}

void EventPump::OnControllerButton(std::uint8_t button, bool pressed) {
  if (auto b = MapButton(button)) {
    Input::SetGamepadButton(*b, pressed);
    if (auto key = KeyForGamepadButton(*b)) SetArrow(*key, true, pressed);
  }
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      dpadLeft = pressed;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      dpadRight = pressed;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      dpadUp = pressed;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      dpadDown = pressed;
      break;
    default:
      // Only the d-pad shares its arrows with the stick; the other buttons are finished here.
      return;
  }
  // The pad has a single held flag per arrow, so d-pad and stick are merged before it is set.
  // Releasing the d-pad while the stick still points the same way leaves the arrow held.
  SetArrow(Key::LeftArrow, true, dpadLeft || stickLeft);
  SetArrow(Key::RightArrow, true, dpadRight || stickRight);
  SetArrow(Key::UpArrow, true, dpadUp || stickUp);
  SetArrow(Key::DownArrow, true, dpadDown || stickDown);
}

void EventPump::OnControllerAxis(std::uint8_t axis, std::int16_t raw) {
  // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    // A dead zone hides the drift of a resting stick: a raw 4000 is about 0.12 and reads as 0.
    // Beyond it the value passes unscaled, so the axis jumps from 0 to about 0.15.
    Input::SetAxis("Horizontal", std::abs(v) < 0.15f ? 0 : v);
    // Each direction is tested as a positive amount, so left uses -v. At v = -0.6 left is pressed
    // and right is not.
    stickLeft = Hysteresis(stickLeft, -v);
    stickRight = Hysteresis(stickRight, v);
    SetArrow(Key::LeftArrow, true, dpadLeft || stickLeft);
    SetArrow(Key::RightArrow, true, dpadRight || stickRight);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    // SDL's y grows downward; "Vertical" grows upward like the arrow keys.
    Input::SetAxis("Vertical", std::abs(v) < 0.15f ? 0 : -v);
    // Up is the negative side of SDL's y, hence -v here and v for down.
    stickUp = Hysteresis(stickUp, -v);
    stickDown = Hysteresis(stickDown, v);
    SetArrow(Key::UpArrow, true, dpadUp || stickUp);
    SetArrow(Key::DownArrow, true, dpadDown || stickDown);
  }
}

// Gives a finger a pointer number that stays the same until it lifts. Slot i becomes pointer i +
// 1, because 0 is the mouse. Returns -1 when the finger is unknown and `create` is false, or when
// every slot is taken.
int EventPump::FingerPointer(SDL_FingerID finger, bool create) {
  for (int i = 0; i < kFingers; ++i)
    if (fingerUsed[i] && fingers[i] == finger) return i + 1;
  if (!create) return -1;
  for (int i = 0; i < kFingers; ++i)
    if (!fingerUsed[i]) {
      fingerUsed[i] = true;
      fingers[i] = finger;
      return i + 1;
    }
  return -1;
}

EventPump::Result EventPump::Poll(SDL_Window* window) {
  Result r;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        r.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Releases may go unseen while another window has the focus, so everything held is let
          // go now.
          r.focusLost = true;
          ReleaseAll();
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) r.focusGained = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          r.exposed = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(e.key, r);
        break;
      case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        // Mouse events that SDL makes up from touches are skipped, as the finger events already
        // cover them.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::SetPointer(
              kMousePointer,
              ToDrawable(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
              (e.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::SetPointer(
              kMousePointer,
              ToDrawable(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
              e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const bool up = e.type == SDL_FINGERUP;
        // A lift must not claim a slot, but a motion may: a finger still down after ReleaseAll
        // gets a pointer again as soon as it moves.
        const int id = FingerPointer(e.tfinger.fingerId, !up);
        if (id < 0) break;
        int w = 1, h = 1;
        // Finger positions come as fractions of the window, so they are scaled to window units
        // first. On a 1280 wide window, x = 0.25 is 320 before ToDrawable.
        SDL_GetWindowSize(window, &w, &h);
        Input::SetPointer(id, ToDrawable(window, e.tfinger.x * w, e.tfinger.y * h), !up);
        // The slot is freed only after the release was reported under its number; the next new
        // finger may reuse it.
        if (up) fingerUsed[id - 1] = false;
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // While one controller is open, others plugged in are left alone.
        if (!controller) OpenControllers();
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (controller && e.cdevice.which == controllerId) {
          SDL_GameControllerClose(controller);
          controller = nullptr;
          controllerId = -1;
          // No release events will follow from a device that is gone, so its held controls are let
          // go here.
          ReleaseAll();
          Debug::Log("gamepad disconnected");
          // Another controller that is still connected takes over at once.
          OpenControllers();
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        // Input from any controller but the open one is ignored.
        if (e.cbutton.which == controllerId)
          OnControllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.which == controllerId) OnControllerAxis(e.caxis.axis, e.caxis.value);
        break;
      default:
        break;
    }
  }
  return r;
}

}  // namespace engine::gl
