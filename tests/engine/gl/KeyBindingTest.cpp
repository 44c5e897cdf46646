/*
 * Sends made-up key events through SDL's own queue into an EventPump and checks that a key bound
 * to an on-screen button holds and releases it. Key only delivers the event to the input state; a
 * Step has to follow before Input answers with it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gl/internal/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestEngine.h"

namespace {
class KeyBindingTest : public testing_support::EngineTest {
 protected:
  KeyBindingTest() {
    SDL_Init(SDL_INIT_EVENTS);
    engine.GetSystem<engine::InputSystem>();
    pump.BindKeyToButton(engine::Key::LeftArrow, "LEFT");
  }
  // Gives back the SDL_Init of the constructor, as SDL counts the users of each subsystem.
  ~KeyBindingTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
    pump.Poll(nullptr);
  }

  engine::gl::EventPump pump;
};
}  // namespace

TEST_F(KeyBindingTest, ABoundKeyHoldsItsOnScreenButton) {
  Key(SDLK_LEFT, true);
  Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::LeftArrow));
  EXPECT_TRUE(engine::Input::GetButtonDown("LEFT"));
  Step();
  EXPECT_TRUE(engine::Input::GetButton("LEFT"));
  Key(SDLK_LEFT, false);
  Step();
  EXPECT_TRUE(engine::Input::GetButtonUp("LEFT"));
  EXPECT_FALSE(engine::Input::GetButton("RIGHT"));
}

// Only the left arrow is bound to LEFT. Polling events of another key must not write the bound
// key's idle state over the finger's hold.
TEST_F(KeyBindingTest, AnUnchangedKeyLeavesATouchHeldButtonAlone) {
  engine::Input::SetButtonHeld("LEFT", true);  // a finger on the on-screen control
  Key(SDLK_RIGHT, true);
  Key(SDLK_RIGHT, false);
  Step();
  EXPECT_TRUE(engine::Input::GetButton("LEFT"));
}
