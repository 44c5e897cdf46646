// A gamepad drives the game's controls through the window's event pump: SDL's virtual game
// controller presses its buttons and moves its stick, and the pump holds the keys and the
// on-screen buttons a keyboard player uses for the same controls.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gl/internal/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Input;
using engine::Key;

class GamepadBindingTest : public testing_support::EngineTest {
 protected:
  // The hint lets SDL report joystick input although no window has focus. The virtual pad is
  // attached before OpenControllers so that there is a controller to open. If SDL fails to start
  // or to attach the pad, pad stays null and the tests skip.
  GamepadBindingTest() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ready = SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
    engine.GetSystem<engine::InputSystem>();
    if (!ready) return;
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return;
    pad = SDL_JoystickOpen(index);
    pump.BindKeyToButton(Key::LeftArrow, "LEFT");
    pump.BindKeyToButton(Key::RightArrow, "RIGHT");
    pump.OpenControllers();
    Pump();
  }
  ~GamepadBindingTest() override {
    if (pad) {
      // Detaching takes a device index, which may have changed since attaching, so the instance id
      // is read before closing and used to look the index up.
      const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
      SDL_JoystickClose(pad);
      for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  }

  // One poll, then one frame. Down and up edges last a single frame, so each change of the pad
  // gets its own Pump and is checked right after it.
  void Pump() {
    pump.Poll(nullptr);
    Step();
  }
  void Press(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad, button, down ? SDL_PRESSED : SDL_RELEASED);
    Pump();
  }
  // The axis runs from -32768 at full left to 32767 at full right, with 0 at rest.
  void Stick(Sint16 x) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, x);
    Pump();
  }

  bool ready = false;
  SDL_Joystick* pad = nullptr;
  engine::gl::EventPump pump;
};

TEST_F(GamepadBindingTest, FaceButtonsPressTheKeysOfTheirControls) {
  if (!pad) {
    GTEST_SKIP() << "SDL has no virtual game controller: " << SDL_GetError();
  }
  // Start and Back share Escape. Each button is released before the next is pressed, so the second
  // one also gives a fresh key-down.
  const struct {
    SDL_GameControllerButton button;
    Key key;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::N},
               {SDL_CONTROLLER_BUTTON_START, Key::Escape},
               {SDL_CONTROLLER_BUTTON_BACK, Key::Escape}};
  for (const auto& c : cases) {
    Press(c.button, true);
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << engine::KeyName(c.key);
    Press(c.button, false);
    EXPECT_TRUE(Input::GetKeyUp(c.key)) << engine::KeyName(c.key);
    EXPECT_FALSE(Input::GetKey(c.key)) << engine::KeyName(c.key);
  }
}

TEST_F(GamepadBindingTest, TheDPadAndTheStickHoldTheLaneButtons) {
  if (!pad) {
    GTEST_SKIP() << "SDL has no virtual game controller: " << SDL_GetError();
  }
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_TRUE(Input::GetButtonDown("LEFT"));
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_FALSE(Input::GetButton("LEFT"));
  Stick(32767);
  EXPECT_TRUE(Input::GetButtonDown("RIGHT"));
  // The stick also feeds an analogue axis: full right should come out near 1, and 0.9 leaves some
  // room.
  EXPECT_GT(Input::GetInjectedAxis("Horizontal"), 0.9f);
  Stick(0);
  EXPECT_FALSE(Input::GetButton("RIGHT"));
}

TEST_F(GamepadBindingTest, AKeyHeldOnTheKeyboardOutlastsThePadLettingGo) {
  if (!pad) {
    GTEST_SKIP() << "SDL has no virtual game controller: " << SDL_GetError();
  }
  // The queued key event is read by the same poll as the pad's press, so N is held from two
  // sources. Only the pad lets go and no key-up is sent, so N must stay down.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_n;
  e.key.state = SDL_PRESSED;
  SDL_PushEvent(&e);
  Press(SDL_CONTROLLER_BUTTON_A, true);
  Press(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_TRUE(Input::GetKey(Key::N));
}

}  // namespace
