#pragma once
// Internal to the OpenGL backend: shader programs written in the GLSL subset shared by
// OpenGL 3.3 core and OpenGL ES 3.0. The version line is chosen once, when the context is made.
#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

// "#version 330 core" or "#version 300 es" plus the precision the ES shaders need.
void UseEsShaders(bool es);
bool UsingEsShaders();

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // False (with the compiler's log on the error log) when a stage fails.
  bool Build(const char* name, const char* vertexBody, const char* fragmentBody);
  void Use() const { glUseProgram(id); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
  GLuint Id() const { return id; }

 private:
  GLuint id = 0;
};

}  // namespace engine::gl
