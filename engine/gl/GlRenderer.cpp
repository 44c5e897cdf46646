#include "engine/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlSprites.h"
#include "engine/gl/GlTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {
constexpr int kMaxPointLights = 4;

const char* kMeshVertex = R"(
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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(model) * aNormal;
  vUv = aUv * iUv.zw + iUv.xy;
  vColor = aColor * iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProj * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTex;
uniform vec3 uCamPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
uniform int uPointCount;
uniform int uUnlit;
uniform vec4 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTex, vUv) * vColor;
  vec3 rgb = base.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient * (0.75 + 0.25 * n.y) + uLightColor * max(dot(n, -uLightDir), 0.0);
    for (int i = 0; i < 4; ++i) {
      if (i >= uPointCount) break;
      vec3 d = uPointPos[i].xyz - vWorld;
      float dist = length(d);
      float fall = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, d / max(dist, 0.001)), 0.0) * fall * fall;
    }
    rgb *= light;
  }
  rgb += vEmission;
  if (uFog.z > 0.5) {
    float f = clamp((uFog.y - length(vWorld - uCamPos)) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    rgb = mix(uFogColor.rgb, rgb, f);
  }
  fragColor = vec4(rgb, 1.0);
}
)";

struct GpuMesh {
  std::weak_ptr<const Mesh> source;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  float radius = 0;  // bounding sphere around the bounds centre
  Vec3 centre{0};
};

// One renderer's share of the instance buffer: model matrix, colour, emission, uv transform.
struct Instance {
  Mat4 model;
  Color color;
  Color emission;
  Vec4 uv;
};

struct DrawItem {
  GpuMesh* mesh;
  GLuint texture;
  bool unlit;
  const MeshRenderer* renderer;
};

bool Visible(const Vec4 planes[6], const Vec3& centre, float radius) {
  for (int i = 0; i < 6; ++i)
    if (glm::dot(Vec3(planes[i]), centre) + planes[i].w < -radius) return false;
  return true;
}

void FrustumPlanes(const Mat4& m, Vec4 out[6]) {
  const Mat4 t = glm::transpose(m);
  out[0] = t[3] + t[0];
  out[1] = t[3] - t[0];
  out[2] = t[3] + t[1];
  out[3] = t[3] - t[1];
  out[4] = t[3] + t[2];
  out[5] = t[3] - t[2];
  for (int i = 0; i < 6; ++i) out[i] /= glm::length(Vec3(out[i]));
}
}  // namespace

struct GlRenderer::Impl {
  gl::Program meshProgram;
  GLint uViewProj = -1, uCamPos = -1, uLightDir = -1, uLightColor = -1, uAmbient = -1,
        uPointPos = -1, uPointColor = -1, uPointCount = -1, uUnlit = -1, uFogColor = -1, uFog = -1,
        uTex = -1;
  gl::TextureCache textures;
  gl::SpriteBatch sprites;
  std::unordered_map<std::uint64_t, GpuMesh> meshes;
  GLuint instanceVbo = 0;
  std::size_t instanceCapacity = 0;
  std::vector<DrawItem> items;
  std::vector<Instance> instances;
  std::vector<const Camera*> cameras;
  long frame = 0;

  ~Impl() {
    for (auto& [id, m] : meshes) Release(m);
    if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
  }

  bool Init() {
    if (!meshProgram.Build("mesh", kMeshVertex, kMeshFragment) || !sprites.Init()) return false;
    const gl::Program& p = meshProgram;
    uViewProj = p.Uniform("uViewProj");
    uCamPos = p.Uniform("uCamPos");
    uLightDir = p.Uniform("uLightDir");
    uLightColor = p.Uniform("uLightColor");
    uAmbient = p.Uniform("uAmbient");
    uPointPos = p.Uniform("uPointPos");
    uPointColor = p.Uniform("uPointColor");
    uPointCount = p.Uniform("uPointCount");
    uUnlit = p.Uniform("uUnlit");
    uFogColor = p.Uniform("uFogColor");
    uFog = p.Uniform("uFog");
    uTex = p.Uniform("uTex");
    glGenBuffers(1, &instanceVbo);
    items.reserve(4096);
    instances.reserve(4096);
    cameras.reserve(8);
    return true;
  }

  static void Release(GpuMesh& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
  }

  GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes.find(mesh->Id());
    if (it != meshes.end()) return &it->second;
    GpuMesh m;
    m.source = mesh;
    m.indexCount = static_cast<GLsizei>(mesh->Indices().size());
    m.centre = mesh->LocalBounds().Center();
    m.radius = glm::length(mesh->LocalBounds().Size()) * 0.5f;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    auto attrib = [](GLuint loc, GLint n, std::size_t offset) {
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<void*>(offset));
    };
    attrib(0, 3, offsetof(Vertex, position));
    attrib(1, 3, offsetof(Vertex, normal));
    attrib(2, 2, offsetof(Vertex, uv));
    attrib(3, 4, offsetof(Vertex, color));
    for (GLuint loc = 4; loc <= 10; ++loc) {
      glEnableVertexAttribArray(loc);
      glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
    return &meshes.emplace(mesh->Id(), m).first->second;
  }

  void SweepMeshes() {
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.source.expired()) {
        Release(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
  }

  void DrawCamera(const RenderSystem& world, const Camera& cam, int width, int height);
  void DrawMeshes(const RenderSystem& world, const Camera& cam, const gl::FrameView& view,
                  const Mat4& viewProj);
  void DrawSprites(const RenderSystem& world, const Camera& cam, const gl::FrameView& view);
};

void GlRenderer::Impl::DrawCamera(const RenderSystem& world, const Camera& cam, int width,
                                  int height) {
  const CameraRect& r = cam.Rect();
  const int x = static_cast<int>(std::lround(r.x * width));
  const int y = static_cast<int>(std::lround(r.y * height));
  const int w = static_cast<int>(std::lround(r.width * width));
  const int h = static_cast<int>(std::lround(r.height * height));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  const Color& bg = cam.BackgroundColor();
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const Transform& t = cam.GetTransform();
  gl::FrameView view;
  view.viewProj = cam.ProjectionMatrix() * cam.ViewMatrix();
  view.cameraPos = t.Position();
  view.right = t.Right();
  view.up = t.Up();
  const FogSettings& fog = world.Look().fog;
  view.fog = fog.enabled;
  view.fogColor = fog.color;
  view.fogStart = fog.start;
  view.fogEnd = fog.end;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The left-handed view flips winding, and thin meshes are seen from both sides: no culling.
  glDisable(GL_CULL_FACE);
  DrawMeshes(world, cam, view, view.viewProj);
  DrawSprites(world, cam, view);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::DrawMeshes(const RenderSystem& world, const Camera& cam,
                                  const gl::FrameView& view, const Mat4& viewProj) {
  Vec4 planes[6];
  FrustumPlanes(viewProj, planes);
  items.clear();
  const std::uint32_t mask = cam.CullingMask();
  for (const MeshRenderer* r : world.Renderers()) {
    if (!r->Visible()) continue;
    const GameObject& obj = r->GetGameObject();
    if (!(mask & (1u << (obj.Layer() & 31)))) continue;
    GpuMesh* mesh = Upload(r->Mesh());
    const Mat4& model = obj.GetTransform().LocalToWorld();
    const Vec3 centre = Vec3(model * Vec4(mesh->centre, 1));
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    if (!Visible(planes, centre, mesh->radius * scale)) continue;
    const Material& m = *r->SharedMaterial();
    items.push_back({mesh, textures.Get(m.MainTexture()), m.Unlit(), r});
  }
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.texture != b.texture) return a.texture < b.texture;
    return a.unlit < b.unlit;
  });
  instances.clear();
  for (const DrawItem& item : items) {
    const Material& m = *item.renderer->SharedMaterial();
    instances.push_back({item.renderer->GetTransform().LocalToWorld(), m.Color(), m.EmissionColor(),
                         Vec4(m.MainTextureOffset(), m.MainTextureScale())});
  }
  if (instances.empty()) return;

  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const std::size_t bytes = instances.size() * sizeof(Instance);
  if (bytes > instanceCapacity) {
    instanceCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

  meshProgram.Use();
  glUniformMatrix4fv(uViewProj, 1, GL_FALSE, &viewProj[0][0]);
  glUniform3f(uCamPos, view.cameraPos.x, view.cameraPos.y, view.cameraPos.z);
  glUniform4f(uFogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b, 1);
  glUniform3f(uFog, view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f);
  const Color& ambient = world.Look().ambient;
  glUniform3f(uAmbient, ambient.r, ambient.g, ambient.b);
  glUniform1i(uTex, 0);

  // The first directional light that lights something is the sun; nearby point lights add.
  Vec3 sunDir(0, -1, 0);
  Color sun{0, 0, 0, 1};
  float pointPos[4 * kMaxPointLights];
  float pointColor[3 * kMaxPointLights];
  int points = 0;
  bool haveSun = false;
  for (const Light* l : world.Lights()) {
    if (!l->ActiveAndEnabled() || l->CullingMask() == 0 || l->Intensity() <= 0) continue;
    const Color& c = l->Color();
    if (l->Type() == LightType::Directional) {
      if (haveSun) continue;
      haveSun = true;
      sunDir = glm::normalize(l->GetTransform().Forward());
      sun = {c.r * l->Intensity(), c.g * l->Intensity(), c.b * l->Intensity(), 1};
    } else if (points < kMaxPointLights) {
      const Vec3 p = l->GetTransform().Position();
      if (glm::length(p - view.cameraPos) > cam.FarClipPlane()) continue;
      pointPos[points * 4 + 0] = p.x;
      pointPos[points * 4 + 1] = p.y;
      pointPos[points * 4 + 2] = p.z;
      pointPos[points * 4 + 3] = std::max(l->Range(), 0.01f);
      pointColor[points * 3 + 0] = c.r * l->Intensity();
      pointColor[points * 3 + 1] = c.g * l->Intensity();
      pointColor[points * 3 + 2] = c.b * l->Intensity();
      ++points;
    }
  }
  glUniform3f(uLightDir, sunDir.x, sunDir.y, sunDir.z);
  glUniform3f(uLightColor, sun.r, sun.g, sun.b);
  glUniform1i(uPointCount, points);
  if (points) {
    glUniform4fv(uPointPos, points, pointPos);
    glUniform3fv(uPointColor, points, pointColor);
  }

  glActiveTexture(GL_TEXTURE0);
  std::size_t start = 0;
  while (start < items.size()) {
    std::size_t end = start + 1;
    const DrawItem& first = items[start];
    while (end < items.size() && items[end].mesh == first.mesh &&
           items[end].texture == first.texture && items[end].unlit == first.unlit)
      ++end;
    glBindVertexArray(first.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const std::size_t base = start * sizeof(Instance);
    for (GLuint col = 0; col < 4; ++col)
      glVertexAttribPointer(
          4 + col, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
          reinterpret_cast<void*>(base + offsetof(Instance, model) + col * sizeof(Vec4)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, emission)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, uv)));
    glUniform1i(uUnlit, first.unlit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, first.texture);
    glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(end - start));
    start = end;
  }
  glBindVertexArray(0);
}

void GlRenderer::Impl::DrawSprites(const RenderSystem& world, const Camera& cam,
                                   const gl::FrameView& view) {
  sprites.Begin(view);
  const std::uint32_t mask = cam.CullingMask();
  auto seen = [mask](const Component& c) {
    return (mask & (1u << (c.GetGameObject().Layer() & 31))) != 0;
  };
  const GLuint blob = textures.Get("blob");
  for (const MeshRenderer* r : world.Renderers()) {
    if (!r->CastShadow() || !r->Visible() || !seen(*r)) continue;
    const Mat4& model = r->GetTransform().LocalToWorld();
    const MeshBounds& b = r->Mesh()->LocalBounds();
    const Vec3 centre = Vec3(model * Vec4(b.Center(), 1));
    const Vec3 size = b.Size() * r->GetTransform().LossyScale();
    // Soft, slightly larger than the footprint; it fades as the body rises off the ground.
    const float lift = std::clamp(1.0f - (centre.y - size.y * 0.5f) / 3.0f, 0.0f, 1.0f);
    if (lift <= 0) continue;
    sprites.Ground(blob, Vec3(centre.x, 0.02f, centre.z), size.x * 0.65f, size.z * 0.6f,
                   {1, 1, 1, 0.55f * lift});
  }
  const GLuint glow = textures.Get("glow");
  for (const ParticleSystem* ps : world.ParticleSystems()) {
    if (ps->ParticleCount() == 0 || !ps->GetGameObject().ActiveInHierarchy() || !seen(*ps))
      continue;
    for (const Particle& p : ps->Particles())
      sprites.Billboard(glow, ps->Additive(), p.position, p.size * 0.5f, p.color);
  }
  for (const Light* l : world.Lights()) {
    // Lamps that light nothing are seen as glows; their brightness follows the intensity.
    if (!l->ActiveAndEnabled() || l->CullingMask() != 0 || l->Intensity() <= 0.01f || !seen(*l))
      continue;
    const float k = std::min(l->Intensity(), 2.0f);
    const Color& c = l->Color();
    sprites.Billboard(glow, true, l->GetTransform().Position(), l->GlowSize() * (0.6f + 0.4f * k),
                      {c.r, c.g, c.b, std::min(1.0f, k)});
  }
  const GLuint flare = textures.Get("flare");
  for (const LensFlare* f : world.Flares()) {
    if (!f->ActiveAndEnabled() || f->Brightness() <= 0.01f || !seen(*f)) continue;
    const float k = std::min(f->Brightness(), 3.0f);
    const Color& c = f->Color();
    sprites.Billboard(flare, true, f->GetTransform().Position(), f->Size() * std::sqrt(k),
                      {c.r, c.g, c.b, std::min(1.0f, k)});
  }
  sprites.Flush();
}

std::unique_ptr<GlRenderer> GlRenderer::Create(bool es) {
  gl::UseEsShaders(es);
  auto impl = std::make_unique<Impl>();
  if (!impl->Init()) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> value) : impl(std::move(value)) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::SetOverlay(std::unique_ptr<Overlay> value) {
  overlay = std::move(value);
}

void GlRenderer::Draw(const RenderSystem& world) {
  const int width = world.ScreenWidth(), height = world.ScreenHeight();
  impl->cameras.clear();
  for (const Camera* c : world.Cameras())
    if (c->IsActiveAndEnabled()) impl->cameras.push_back(c);
  std::stable_sort(impl->cameras.begin(), impl->cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  glViewport(0, 0, width, height);
  if (impl->cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* c : impl->cameras) impl->DrawCamera(world, *c, width, height);
  glViewport(0, 0, width, height);
  if (overlay) overlay->Draw(width, height);
  if (++impl->frame % 600 == 0) impl->SweepMeshes();
}

}  // namespace engine
