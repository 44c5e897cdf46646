/*
 * Draws instanced meshes in one flat colour whose alpha fades with distance from the camera when
 * fog is on. Build compiles the shaders and looks up the uniforms; Begin relies on that, makes the
 * program current and loads one camera's values, so it comes before the draw calls of that view.
 */
#include "engine/gl/internal/GlShadowProgram.h"

#include "engine/gl/internal/GlMeshProgram.h"

namespace engine::gl {
namespace {
// Each instance's model matrix arrives as four column vectors. With fog from 10 to 30, a point 25
// away gets vFade (30 - 25) / 20 = 0.25; the max avoids dividing by zero when both distances are
// equal.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uFog;
out float vFade;
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
  vFade = 1.0;
  if (uFog.z > 0.5)
    vFade = clamp((uFog.y - length(world.xyz - uCamPos)) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in float vFade;
uniform vec4 uShadow;
out vec4 fragColor;
void main() {
  fragColor = vec4(uShadow.rgb, uShadow.a * vFade);
}
)";
}  // namespace

bool ShadowProgram::Build() {
  if (!program.Build("shadow", kVertex, kFragment)) return false;
  uViewProj = program.Uniform("uViewProj");
  uCamPos = program.Uniform("uCamPos");
  uFog = program.Uniform("uFog");
  uShadow = program.Uniform("uShadow");
  return true;
}

void ShadowProgram::Begin(const MeshFrame& frame, const Color& shadow) const {
  program.Use();
  glUniformMatrix4fv(uViewProj, 1, GL_FALSE, &frame.viewProj[0][0]);
  glUniform3f(uCamPos, frame.cameraPos.x, frame.cameraPos.y, frame.cameraPos.z);
  glUniform3f(uFog, frame.fogStart, frame.fogEnd, frame.fog ? 1.0f : 0.0f);
  glUniform4f(uShadow, shadow.r, shadow.g, shadow.b, shadow.a);
}

}  // namespace engine::gl
