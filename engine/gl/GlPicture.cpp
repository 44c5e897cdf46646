/*
 * Keeps a drawn view in an offscreen framebuffer so that later frames can copy it to the window
 * instead of drawing it again. The caller asks Shows whether the held picture still fits; if not,
 * it draws between BeginDrawing and EndDrawing, then calls Show. When BeginDrawing returns false
 * the view has to be drawn straight into the window, without EndDrawing.
 */
#include "engine/gl/internal/GlPicture.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

Picture::~Picture() {
  Release();
}

void Picture::Release() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (colour) glDeleteTextures(1, &colour);
  if (depth) glDeleteRenderbuffers(1, &depth);
  // Zeroed names let Release run again, as it does on a resize and later in the destructor.
  framebuffer = colour = depth = 0;
  width = height = 0;
  holds = false;
}

bool Picture::Shows(std::uint64_t wanted, int w, int h) const {
  return holds && generation == wanted && width == w && height == h;
}

bool Picture::BeginDrawing(int w, int h) {
  if (refused) return false;
  if (!askedBefore) {
    // The first view is drawn straight into the window: the framebuffer and the shader of the
    // enlarging copy cost a software rasteriser a fifth of a second, better spent once the
    // first frame shows. The view's next picture goes into the picture.
    askedBefore = true;
    return false;
  }
  if (!framebuffer || width != w || height != h) {
    Release();
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      Release();
      // Stays set, so later calls return at once instead of building and logging the same failure
      // each time.
      refused = true;
      Debug::LogError("The view picture's framebuffer is incomplete (status " +
                      std::to_string(status) + "); its view is drawn straight to the window");
      return false;
    }
    // Recorded only once the framebuffer is complete, so a failed attempt leaves the size at zero.
    width = w;
    height = h;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return true;
}

void Picture::EndDrawing(std::uint64_t drawn) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  generation = drawn;
  holds = true;
}

void Picture::Show(int x, int y, int shownWidth, int shownHeight) const {
  if (!holds) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool same = shownWidth == width && shownHeight == height;
  // A 400x300 picture shown at 800x600 is smoothed, while an equal size is copied exactly. The
  // scissor test would clip this copy, so it relies on DrawView having switched that off.
  glBlitFramebuffer(0, 0, width, height, x, y, x + shownWidth, y + shownHeight, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
