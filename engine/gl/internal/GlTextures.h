#pragma once
// Internal to the OpenGL backend: GPU copies of the named textures, uploaded on first use and
// again after the texture store changes.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine::gl {

class TextureCache {
 public:
  ~TextureCache();
  // The texture of that name, or the white texture for an empty or unknown name.
  GLuint Get(std::string_view name);

 private:
  GLuint Upload(std::string_view name);
  std::map<std::string, GLuint, std::less<>> textures;
  std::uint64_t version = 0;
};

}  // namespace engine::gl
