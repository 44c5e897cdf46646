#pragma once
// Internal to the OpenGL backend: a picture of one camera's view kept between frames (a colour
// texture and a depth buffer on a framebuffer object), so a slowly changing view is drawn into
// it now and then and copied to the window in every frame between. OpenGL 3.3 and ES 3.0 (WebGL
// 2) alike: the copy is a framebuffer blit, which both have.
#include <epoxy/gl.h>

#include <cstdint>

namespace engine::gl {

class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  // The driver refused the framebuffer once: cached views are drawn as ordinary ones.
  bool Refused() const { return refused; }
  // Whether the picture holds that generation of a view width × height pixels big.
  bool Shows(std::uint64_t generation, int width, int height) const;
  // Binds the picture for drawing a view width × height big (made or remade to that size);
  // false, with one line on the error log, when the driver refuses the framebuffer, and the
  // view is then drawn straight into the window. The first call is declined too, without a
  // word, so the first frame shows the view drawn straight into the window.
  bool BeginDrawing(int width, int height);
  // Back to the window's framebuffer; the picture now holds that generation.
  void EndDrawing(std::uint64_t generation);
  // Copies the picture into the window's framebuffer over width × height pixels at (x, y),
  // from the bottom left, enlarged smoothly when it is smaller.
  void Show(int x, int y, int shownWidth, int shownHeight) const;

 private:
  void Release();
  GLuint framebuffer = 0, colour = 0, depth = 0;
  int width = 0, height = 0;
  std::uint64_t generation = 0;
  bool holds = false;
  bool refused = false;
  bool askedBefore = false;
};

}  // namespace engine::gl
