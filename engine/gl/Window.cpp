/*
 * Opens an SDL window with a GL context and passes its events and pixels to the rest of the
 * engine. Open brings up SDL, then the window, then the context, and yields a Window only when all
 * three succeeded. PollEvents lets the event pump drain SDL's queue and folds the result into
 * sticky flags, which FocusChanged and PictureLost hand out once and clear. Sizes and screenshots
 * are in drawable pixels, which on a high-DPI display can outnumber window units.
 */
#include "engine/gl/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/gl/internal/WindowEvents.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  gl::EventPump events;
  // The checks let a half-built Impl be dropped when Open fails midway. The context goes before
  // the window it was made for.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  }
};

namespace {
// SDL reads these attributes when the context is created, so they are set afresh for each attempt.
// Null on failure, which Open takes as the cue to try ES.
SDL_GLContext MakeContext(SDL_Window* window, bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  return SDL_GL_CreateContext(window);
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display could be opened (") + SDL_GetError() + ")");
  // SDL falls back to its invisible drivers when there is no display; a window nobody can see
  // is only wanted when asked for by name (SDL_VIDEODRIVER=offscreen renders without X).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") &&
      !(asked && *asked)) {
    // No Impl exists yet to undo the initialisation, so it is undone by hand; later failures leave
    // that to ~Impl.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no display could be opened");
  }
  // A missing controller subsystem only loses the gamepad.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Debug::LogWarning(std::string("gamepads unavailable: ") + SDL_GetError());
  auto impl = std::make_unique<Impl>();
  // The buffer sizes must be set before SDL_CreateWindow, since the window's pixel format may be
  // chosen there.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // The cars' shadows darken each pixel once through the stencil.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!impl->window) return fail(std::string("no window could be opened (") + SDL_GetError() + ")");
  bool es = false;
  impl->context = MakeContext(impl->window, false);
  if (!impl->context) {
    // The second attempt reuses the same window; only the context differs.
    es = true;
    impl->context = MakeContext(impl->window, true);
  }
  if (!impl->context)
    return fail(std::string("no OpenGL 3.3 or OpenGL ES 3.0 context (") + SDL_GetError() + ")");
  SDL_GL_MakeCurrent(impl->window, impl->context);
  // An interval of -1 asks for adaptive sync, which not every driver offers; a refusal falls back
  // to plain sync with 1.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  SDL_StartTextInput();
  impl->events.OpenControllers();
  // The constructor is private, so make_unique cannot reach it.
  auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
  window->es = es;
  Debug::Log(std::string("OpenGL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
             " / " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return window;
}

Window::Window(std::unique_ptr<Impl> value) : impl(std::move(value)) {}
Window::~Window() = default;

bool Window::PollEvents() {
  gl::EventPump::Result r = impl->events.Poll(impl->window);
  if (r.toggleFullscreen) ToggleFullscreen();
  if (r.exposed) pictureLost = true;
  // Only a real change of state raises the flag; a repeated loss while already unfocused is
  // ignored.
  if (r.focusLost && focused) {
    focused = false;
    focusChanged = true;
  }
  if (r.focusGained && !focused) {
    focused = true;
    focusChanged = true;
  }
  return !r.quit;
}

void Window::BindKeyToButton(Key key, std::string button) {
  impl->events.BindKeyToButton(key, std::move(button));
}

// Reading clears the flag, so several changes between two calls are reported as one.
bool Window::FocusChanged() {
  const bool changed = focusChanged;
  focusChanged = false;
  return changed;
}

bool Window::PictureLost() {
  const bool lost = pictureLost;
  pictureLost = false;
  return lost;
}

void Window::ToggleFullscreen() {
  // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of fullscreen
  // counts as full.
  const bool full = (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(impl->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(impl->window);
}

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl->window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl->window, &w, &h);
  return h;
}

void Window::Finish() const {
  glFinish();
}

std::vector<std::uint8_t> Window::ReadPixels() const {
  const int w = Width(), h = Height();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows come bottom-up.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> swap(row);
  // Rows are swapped in pairs from the outside in. With h = 5, rows 0 and 4 then 1 and 3 trade
  // places, and row 2 stays.
  for (int y = 0; y < h / 2; ++y) {
    std::uint8_t* a = &pixels[y * row];
    std::uint8_t* b = &pixels[(h - 1 - y) * row];
    std::copy(a, a + row, swap.begin());
    std::copy(b, b + row, a);
    std::copy(swap.begin(), swap.end(), b);
  }
  // Alpha is forced opaque, so whatever blending left in that channel cannot make the picture
  // see-through.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

bool Window::SaveScreenshot(const std::string& path) const {
  const std::vector<std::uint8_t> pixels = ReadPixels();
  if (!stbi_write_png(path.c_str(), Width(), Height(), 4, pixels.data(), Width() * 4)) {
    Debug::LogError("could not write the screenshot \"" + path + "\"");
    return false;
  }
  return true;
}

}  // namespace engine
