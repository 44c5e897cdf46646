#include "engine/gl/internal/GlTextures.h"

#include "engine/gl/internal/MipChain.h"
#include "engine/render/Texture.h"

namespace engine::gl {

TextureCache::~TextureCache() {
  for (auto& [name, id] : textures) glDeleteTextures(1, &id);
}

GLuint TextureCache::Get(std::string_view name) {
  if (version != Textures::Version()) {
    // A texture was added or replaced; everything is uploaded again on demand.
    for (auto& [n, id] : textures) glDeleteTextures(1, &id);
    textures.clear();
    version = Textures::Version();
  }
  if (name.empty()) name = "white";
  if (auto it = textures.find(name); it != textures.end()) return it->second;
  GLuint id = Upload(name);
  if (!id) id = Get("white");
  textures.emplace(std::string(name), id);
  return id;
}

GLuint TextureCache::Upload(std::string_view name) {
  const auto image = Textures::Find(name);
  if (!image) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image->rgba.data());
  // The levels are worked out here rather than by glGenerateMipmap, whose render pass a
  // software rasteriser compiles at the first texture and so holds up the first frame.
  const std::vector<gl::MipLevel> levels =
      gl::MipChain(image->rgba.data(), image->width, image->height);
  for (std::size_t i = 0; i < levels.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width,
                 levels[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
  const bool tiny = image->width <= 2;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  tiny ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace engine::gl
