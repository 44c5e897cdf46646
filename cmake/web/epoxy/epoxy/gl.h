#pragma once
// The web build's OpenGL: WebGL 2 through emscripten's OpenGL ES 3.0 header. Entry points are
// linked directly, so there is nothing to load.
#include <GLES3/gl3.h>
