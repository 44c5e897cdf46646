#include "engine/gl/internal/GlTextures.h"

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
  glGenerateMipmap(GL_TEXTURE_2D);
  const bool tiny = image->width <= 2;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  tiny ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace engine::gl
