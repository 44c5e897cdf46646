#pragma once
// Internal to the OpenGL backend: the programs that draw lit, fogged, instanced meshes.
// Lighting and the fog factor are worked out per vertex: the game's meshes are low-poly and
// flat-shaded, so a pixel would only repeat its vertices' answer, and a software rasteriser
// spends most of a frame in the fragment stage. What is left per pixel is one texture read
// (none for untextured batches), the emission and the fog blend.
#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/gl/internal/GlProgram.h"

namespace engine::gl {

constexpr int kMaxPointLights = 4;

// What every batch of one camera's view shares.
struct MeshFrame {
  Mat4 viewProj{1};
  Vec3 cameraPos{0};
  Color fogColor;
  float fogStart = 0, fogEnd = 0;
  bool fog = false;
  Color ambient;
  Vec3 sunDir{0, -1, 0};
  Color sun{0, 0, 0, 1};
  int points = 0;
  float pointPos[4 * kMaxPointLights] = {};  // xyz and range
  float pointColor[3 * kMaxPointLights] = {};
};

class MeshProgram {
 public:
  // textured false builds the variant that ignores the texture (batches drawn with "white");
  // pointLights adds the point lights, which cost every vertex even when there are none.
  // glossy adds the clear coat of materials with a gloss, which every vertex of the other
  // batches would pay for too if one program held it.
  bool Build(bool textured, bool pointLights, bool glossy);
  bool Built() const { return program.Id() != 0; }
  // Makes the program current and sets the frame's uniforms.
  void Begin(const MeshFrame& frame) const;
  // Makes it current again later in the same frame; its uniforms are kept.
  void Use() const { program.Use(); }
  void Unlit(bool unlit) const { glUniform1i(uUnlit, unlit ? 1 : 0); }
  void Fogged(bool fogged) const { glUniform1i(uFogged, fogged ? 1 : 0); }

 private:
  Program program;
  GLint uViewProj = -1, uCamPos = -1, uLightDir = -1, uLightColor = -1, uAmbient = -1,
        uPointPos = -1, uPointColor = -1, uPointCount = -1, uUnlit = -1, uFogged = -1,
        uFogColor = -1, uFog = -1, uTex = -1;
};

}  // namespace engine::gl
