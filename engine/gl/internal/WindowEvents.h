#pragma once
// Internal to the window: turns SDL events into the input layer's injected state.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Key.h"

namespace engine::gl {

class EventPump {
 public:
  struct Result {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool toggleFullscreen = false;
    // The window's pixels may have been lost or no longer fit: shown, uncovered, resized.
    bool exposed = false;
  };
  EventPump();
  ~EventPump();
  void OpenControllers();
  void BindKeyToButton(Key key, std::string button);
  Result Poll(SDL_Window* window);

 private:
  void OnKey(const SDL_KeyboardEvent& e, Result& r);
  void OnControllerButton(std::uint8_t button, bool pressed);
  void OnControllerAxis(std::uint8_t axis, std::int16_t value);
  void SetArrow(Key key, bool fromPad, bool held);
  void ReleaseAll();
  int FingerPointer(SDL_FingerID finger, bool create);

  SDL_GameController* controller = nullptr;
  SDL_JoystickID controllerId = -1;
  // A key held by the keyboard and the pad at once stays held until both let go.
  std::array<bool, kKeyCount> keyboardHeld{};
  std::array<bool, kKeyCount> padHeld{};
  std::vector<std::pair<Key, std::string>> keyButtons;
  bool stickLeft = false, stickRight = false, stickUp = false, stickDown = false;
  bool dpadLeft = false, dpadRight = false, dpadUp = false, dpadDown = false;
  static constexpr int kFingers = 10;
  std::array<SDL_FingerID, kFingers> fingers{};
  std::array<bool, kFingers> fingerUsed{};
};

}  // namespace engine::gl
