#pragma once
// The game's desktop window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 when
// desktop GL is not available). PollEvents feeds the input layer: keys, the mouse as pointer 0,
// touch fingers as further pointers, typed text, and the first game controller (hot-plugged),
// whose d-pad and left stick also press LeftArrow/RightArrow/UpArrow/DownArrow and set the
// "Horizontal" and "Vertical" axes. F11 toggles fullscreen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

struct WindowOptions {
  std::string title = "Laneshift";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
};

class Window {
 public:
  // Null, with the reason in *error, when there is no display or no suitable GL context.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending event. Returns false once the window was asked to close.
  bool PollEvents();
  bool Focused() const { return focused; }
  // True the first time focus was lost or regained since the last call.
  bool FocusChanged();
  // True the first time since the last call that the window was shown, uncovered or resized:
  // what it shows must be drawn again even if the picture did not change.
  bool PictureLost();
  void ToggleFullscreen();
  void SwapBuffers();
  // Waits until the GPU has carried out every command given so far, for timing a frame.
  void Finish() const;
  // Also holds the virtual button `button` while `key` (or the gamepad control mapped to it)
  // is held, so desktop keys can drive on-screen controls.
  void BindKeyToButton(Key key, std::string button);

  // Drawable size in pixels.
  int Width() const;
  int Height() const;
  bool IsEs() const { return es; }
  // The GL back buffer as RGBA rows top to bottom (read before SwapBuffers).
  std::vector<std::uint8_t> ReadPixels() const;
  // Writes the back buffer as a PNG; false (with an error line) when it cannot.
  bool SaveScreenshot(const std::string& path) const;

  struct Impl;

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
  bool focused = true;
  bool focusChanged = false;
  bool pictureLost = false;
  bool es = false;
};

}  // namespace engine
