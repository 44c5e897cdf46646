/*
 * Shades instanced meshes, with light, clear coat and fog distance worked out per vertex and the
 * fragment stage left to add the texture and blend in the fog. Build chooses a variant by putting
 * defines before the vertex source and picking a fragment shader, then looks up the uniforms.
 * After a successful Build, Begin binds the program and sends what is constant for a camera's
 * view. The unlit and fogged switches are not part of Begin; the renderer sets them between
 * batches.
 */
#include "engine/gl/internal/GlMeshProgram.h"

#include <string>

namespace engine::gl {
namespace {
// Locations 0 to 3 advance per vertex and 4 to 10 per instance, matching the renderer's Upload and
// PointInstances. Ambient light is full on faces turned up, 0.75 on upright ones and 0.5 on those
// facing down. A point light of range 10 at distance 5 has a falloff of 0.5, squared to 0.25. Fog
// from 50 to 150 gives vFog 0.5 at distance 100 and 1.5 at the camera. Opacity comes from the
// instance colour alone; the vertex colour's alpha is unused.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iUv;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
uniform int uPointCount;
uniform int uUnlit;
uniform int uFogged;
uniform vec3 uFog;
out vec2 vUv;
out vec3 vTint;
out vec3 vEmission;
out float vFog;
out float vAlpha;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vec3 light = vec3(1.0);
  vec3 gloss = vec3(0.0);
  if (uUnlit == 0) {
    vec3 n = normalize(mat3(model) * aNormal);
    light = uAmbient * (0.75 + 0.25 * n.y) + uLightColor * max(dot(n, -uLightDir), 0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
      if (i >= uPointCount) break;
      vec3 d = uPointPos[i].xyz - world.xyz;
      float dist = length(d);
      float fall = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, d / max(dist, 0.001)), 0.0) * fall * fall;
    }
#endif
#ifdef GLOSS
    // The clear coat (gloss in the emission's alpha): a made-up sky over a dark ground mirrored
    // at the viewer's angle, stronger towards grazing, and the sun's highlight. Per vertex, so
    // a flat face shows it as a gradient across itself.
    {
      vec3 view = normalize(world.xyz - uCamPos);
      vec3 r = reflect(view, n);
      vec3 sky = uAmbient * 0.9 + uLightColor * 0.2;
      vec3 env = mix(uAmbient * 0.1, sky, smoothstep(-0.05, 0.3, r.y));
      float edge = 1.0 - max(dot(-view, n), 0.0);
      float fresnel = 0.15 + 0.85 * edge * edge * edge;
      float sun = pow(max(dot(r, -uLightDir), 0.0), 12.0);
      gloss = iEmission.a * (env * fresnel * 0.7 + uLightColor * sun * 0.8);
    }
#endif
  }
  vUv = aUv * iUv.zw + iUv.xy;
  vTint = (aColor * iColor).rgb * light;
  vEmission = iEmission.rgb + gloss;
  vAlpha = iColor.a;
  // Left unclamped so a long triangle running into the fog still fades at the right place.
  vFog = uFog.z > 0.5 && uFogged != 0
             ? (uFog.y - length(world.xyz - uCamPos)) / max(uFog.y - uFog.x, 0.001)
             : 1.0;
  gl_Position = uViewProj * world;
}
)";

// Emission is added after the texture is multiplied in, so the texture does not tint it, but fog
// covers both. vFog arrives unclamped and has to be clamped here, per pixel.
const char* kTexturedFragment = R"(
in vec2 vUv;
in vec3 vTint;
in vec3 vEmission;
in float vFog;
in float vAlpha;
uniform sampler2D uTex;
uniform vec4 uFogColor;
out vec4 fragColor;
void main() {
  vec3 rgb = texture(uTex, vUv).rgb * vTint + vEmission;
  fragColor = vec4(mix(uFogColor.rgb, rgb, clamp(vFog, 0.0, 1.0)), vAlpha);
}
)";

// Gives what the textured shader would with a white texel, without the read; the renderer picks it
// for batches that use the white texture.
const char* kPlainFragment = R"(
in vec2 vUv;
in vec3 vTint;
in vec3 vEmission;
in float vFog;
in float vAlpha;
uniform vec4 uFogColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(mix(uFogColor.rgb, vTint + vEmission, clamp(vFog, 0.0, 1.0)), vAlpha);
}
)";
}  // namespace

bool MeshProgram::Build(bool textured, bool pointLights, bool glossy) {
  // The defines must precede the body, whose #ifdef blocks test them. There is no #version here
  // because Compile puts it in front of everything.
  const std::string vertex = std::string(pointLights ? "#define POINT_LIGHTS\n" : "") +
                             (glossy ? "#define GLOSS\n" : "") + kVertex;
  if (!program.Build(textured ? "mesh" : "mesh-plain", vertex.c_str(),
                     textured ? kTexturedFragment : kPlainFragment))
    return false;
  const Program& p = program;
  uViewProj = p.Uniform("uViewProj");
  uCamPos = p.Uniform("uCamPos");
  uLightDir = p.Uniform("uLightDir");
  uLightColor = p.Uniform("uLightColor");
  uAmbient = p.Uniform("uAmbient");
  uPointPos = p.Uniform("uPointPos");
  uPointColor = p.Uniform("uPointColor");
  uPointCount = p.Uniform("uPointCount");
  uUnlit = p.Uniform("uUnlit");
  uFogged = p.Uniform("uFogged");
  uFogColor = p.Uniform("uFogColor");
  uFog = p.Uniform("uFog");
  uTex = p.Uniform("uTex");
  return true;
}

void MeshProgram::Begin(const MeshFrame& f) const {
  program.Use();
  glUniformMatrix4fv(uViewProj, 1, GL_FALSE, &f.viewProj[0][0]);
  glUniform3f(uCamPos, f.cameraPos.x, f.cameraPos.y, f.cameraPos.z);
  glUniform4f(uFogColor, f.fogColor.r, f.fogColor.g, f.fogColor.b, 1);
  glUniform3f(uFog, f.fogStart, f.fogEnd, f.fog ? 1.0f : 0.0f);
  glUniform3f(uAmbient, f.ambient.r, f.ambient.g, f.ambient.b);
  glUniform3f(uLightDir, f.sunDir.x, f.sunDir.y, f.sunDir.z);
  glUniform3f(uLightColor, f.sun.r, f.sun.g, f.sun.b);
  glUniform1i(uPointCount, f.points);
  // With no points the arrays keep their old values, which the shader never reads because its loop
  // stops at uPointCount. The shader's arrays hold 4 lights, so points must not exceed that.
  if (f.points) {
    glUniform4fv(uPointPos, f.points, f.pointPos);
    glUniform3fv(uPointColor, f.points, f.pointColor);
  }
  // The plain fragment shader has no uTex. Unit 0 is the one DrawMeshes makes active before
  // binding textures.
  if (uTex >= 0) glUniform1i(uTex, 0);
}

}  // namespace engine::gl
