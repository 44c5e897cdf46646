/*
 * Compiles and links a vertex and fragment shader pair into a GL program, from bodies that carry
 * no version line. Build runs both through Compile, which prepends the header for desktop GL or GL
 * ES, and logs the driver's message on failure. The choice of header is shared by all programs, so
 * UseEsShaders has to come before the first Build.
 */
#include "engine/gl/internal/GlProgram.h"

#include "engine/core/Log.h"

namespace engine::gl {
namespace {
bool es = false;

GLuint Compile(const char* name, GLenum stage, const char* body) {
  const char* header = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                          : "#version 330 core\n";
  const char* parts[] = {header, body};
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    Debug::LogError(std::string("shader ") + name + " failed to compile: " + info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

void UseEsShaders(bool value) {
  es = value;
}

bool UsingEsShaders() {
  return es;
}

Program::~Program() {
  if (id) glDeleteProgram(id);
}

bool Program::Build(const char* name, const char* vertexBody, const char* fragmentBody) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexBody);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
  // Tested after both compiles, so errors in either stage are logged in one go.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Attached shaders are only marked here; GL frees them once the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(id, sizeof info, nullptr, info);
    Debug::LogError(std::string("shader ") + name + " failed to link: " + info);
    glDeleteProgram(id);
    // Keeps the destructor from deleting the name a second time.
    id = 0;
    return false;
  }
  return true;
}

}  // namespace engine::gl
