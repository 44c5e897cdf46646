#include "engine/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gl/internal/GlMeshProgram.h"
#include "engine/gl/internal/GlSprites.h"
#include "engine/gl/internal/GlTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {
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
  float distance;  // camera to the bounding sphere's centre
  const MeshRenderer* renderer;
};

// A run of items drawn with one instanced call.
struct Batch {
  std::size_t begin, end;
  float distance;  // of its nearest item
};

bool SameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.unlit == b.unlit;
}

bool SameColour(const Color& a, const Color& b) {
  constexpr float kStep = 0.5f / 255;
  return std::abs(a.r - b.r) < kStep && std::abs(a.g - b.g) < kStep && std::abs(a.b - b.b) < kStep;
}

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
  // By texture use and point lights; the point-light variants are built when first needed.
  gl::MeshProgram meshPrograms[2][2];
  gl::TextureCache textures;
  gl::SpriteBatch sprites;
  std::unordered_map<std::uint64_t, GpuMesh> meshes;
  GLuint instanceVbo = 0;
  std::size_t instanceCapacity = 0;
  std::vector<DrawItem> items;
  std::vector<Batch> batches;
  std::vector<Instance> instances;
  std::vector<const Camera*> cameras;
  long frame = 0;

  ~Impl() {
    for (auto& [id, m] : meshes) Release(m);
    if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
  }

  bool Init() {
    if (!meshPrograms[0][0].Build(false, false) || !meshPrograms[1][0].Build(true, false) ||
        !sprites.Init())
      return false;
    glGenBuffers(1, &instanceVbo);
    items.reserve(4096);
    batches.reserve(256);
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
  void DrawMeshes(const RenderSystem& world, const Camera& cam, const gl::FrameView& view);
  const gl::MeshProgram& MeshProgramFor(int textured, bool pointLights);
  void CollectItems(const RenderSystem& world, const Camera& cam, const gl::FrameView& view);
  void OrderBatches();
  void CollectLights(const RenderSystem& world, const Camera& cam, gl::MeshFrame& frame) const;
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
  DrawMeshes(world, cam, view);
  DrawSprites(world, cam, view);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::CollectItems(const RenderSystem& world, const Camera& cam,
                                    const gl::FrameView& view) {
  Vec4 planes[6];
  FrustumPlanes(view.viewProj, planes);
  // Beyond the fog's end a surface is pure fog colour; where that is also the background it is
  // invisible and need not be drawn at all.
  const bool fogHides = view.fog && SameColour(view.fogColor, cam.BackgroundColor());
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
    const float radius = mesh->radius * scale;
    if (!Visible(planes, centre, radius)) continue;
    const float distance = glm::length(centre - view.cameraPos);
    if (fogHides && distance - radius >= view.fogEnd) continue;
    const Material& m = *r->SharedMaterial();
    items.push_back({mesh, textures.Get(m.MainTexture()), m.Unlit(), distance, r});
  }
}

// Opaque geometry goes front to back, so the depth test turns away hidden pixels before they
// are shaded: items within a batch by distance, and batches by their nearest item.
void GlRenderer::Impl::OrderBatches() {
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.unlit != b.unlit) return a.unlit < b.unlit;
    return a.distance < b.distance;
  });
  batches.clear();
  for (std::size_t start = 0; start < items.size();) {
    std::size_t end = start + 1;
    while (end < items.size() && SameBatch(items[end], items[start])) ++end;
    batches.push_back({start, end, items[start].distance});
    start = end;
  }
  std::sort(batches.begin(), batches.end(),
            [](const Batch& a, const Batch& b) { return a.distance < b.distance; });
}

// The first directional light that lights something is the sun; nearby point lights add.
void GlRenderer::Impl::CollectLights(const RenderSystem& world, const Camera& cam,
                                     gl::MeshFrame& frame) const {
  bool haveSun = false;
  for (const Light* l : world.Lights()) {
    if (!l->ActiveAndEnabled() || l->CullingMask() == 0 || l->Intensity() <= 0) continue;
    const Color& c = l->Color();
    if (l->Type() == LightType::Directional) {
      if (haveSun) continue;
      haveSun = true;
      frame.sunDir = glm::normalize(l->GetTransform().Forward());
      frame.sun = {c.r * l->Intensity(), c.g * l->Intensity(), c.b * l->Intensity(), 1};
    } else if (frame.points < gl::kMaxPointLights) {
      const Vec3 p = l->GetTransform().Position();
      if (glm::length(p - frame.cameraPos) > cam.FarClipPlane()) continue;
      float* pos = &frame.pointPos[frame.points * 4];
      float* colour = &frame.pointColor[frame.points * 3];
      pos[0] = p.x;
      pos[1] = p.y;
      pos[2] = p.z;
      pos[3] = std::max(l->Range(), 0.01f);
      colour[0] = c.r * l->Intensity();
      colour[1] = c.g * l->Intensity();
      colour[2] = c.b * l->Intensity();
      ++frame.points;
    }
  }
}

const gl::MeshProgram& GlRenderer::Impl::MeshProgramFor(int textured, bool pointLights) {
  gl::MeshProgram& lit = meshPrograms[textured][1];
  // A variant that fails to build has logged why; the scene is then drawn without point lights.
  if (pointLights && (lit.Built() || lit.Build(textured != 0, true))) return lit;
  return meshPrograms[textured][0];
}

void GlRenderer::Impl::DrawMeshes(const RenderSystem& world, const Camera& cam,
                                  const gl::FrameView& view) {
  CollectItems(world, cam, view);
  if (items.empty()) return;
  OrderBatches();
  instances.clear();
  for (const DrawItem& item : items) {
    const Material& m = *item.renderer->SharedMaterial();
    instances.push_back({item.renderer->GetTransform().LocalToWorld(), m.Color(), m.EmissionColor(),
                         Vec4(m.MainTextureOffset(), m.MainTextureScale())});
  }

  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const std::size_t bytes = instances.size() * sizeof(Instance);
  if (bytes > instanceCapacity) {
    instanceCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

  gl::MeshFrame frame;
  frame.viewProj = view.viewProj;
  frame.cameraPos = view.cameraPos;
  frame.fog = view.fog;
  frame.fogColor = view.fogColor;
  frame.fogStart = view.fogStart;
  frame.fogEnd = view.fogEnd;
  frame.ambient = world.Look().ambient;
  CollectLights(world, cam, frame);

  // Batches drawn with the white texture skip the texture read; each program's uniforms are
  // set once, when it is first needed this frame.
  const GLuint white = textures.Get("white");
  const gl::MeshProgram* current = nullptr;
  bool begun[2] = {false, false};
  int unlit[2] = {-1, -1};  // uniform state is kept per program
  GLuint boundTexture = 0;
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches) {
    const DrawItem& first = items[batch.begin];
    const int kind = first.texture != white ? 1 : 0;
    const gl::MeshProgram& program = MeshProgramFor(kind, frame.points > 0);
    if (&program != current) {
      current = &program;
      if (begun[kind]) {
        program.Use();
      } else {
        program.Begin(frame);
        begun[kind] = true;
      }
    }
    if (unlit[kind] != static_cast<int>(first.unlit)) {
      unlit[kind] = first.unlit;
      program.Unlit(first.unlit);
    }
    if (kind && first.texture != boundTexture) {
      boundTexture = first.texture;
      glBindTexture(GL_TEXTURE_2D, first.texture);
    }
    glBindVertexArray(first.mesh->vao);
    const std::size_t base = batch.begin * sizeof(Instance);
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
    glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.end - batch.begin));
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
  // What no camera covers shows black, never the last frame's pixels.
  const bool covered = std::any_of(impl->cameras.begin(), impl->cameras.end(), [](const Camera* c) {
    const auto& r = c->Rect();
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
  });
  if (!covered) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* c : impl->cameras) impl->DrawCamera(world, *c, width, height);
  glViewport(0, 0, width, height);
  if (overlay) overlay->Draw(width, height);
  if (++impl->frame % 600 == 0) impl->SweepMeshes();
}

}  // namespace engine
