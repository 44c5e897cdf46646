#pragma once
// Internal to the OpenGL backend: the program that draws meshes flattened onto the ground
// (their instance matrices already hold the projection) in one dark, translucent colour that
// fades with the fog. Its vertex inputs are the mesh programs' position and instance matrix.
#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/gl/internal/GlProgram.h"

namespace engine::gl {

struct MeshFrame;

class ShadowProgram {
 public:
  bool Build();
  // Makes the program current with the frame's view and fog and the shadow's colour.
  void Begin(const MeshFrame& frame, const Color& shadow) const;

 private:
  Program program;
  GLint uViewProj = -1, uCamPos = -1, uFog = -1, uShadow = -1;
};

}  // namespace engine::gl
