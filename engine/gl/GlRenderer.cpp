#include "engine/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gl/internal/FrameDigest.h"
#include "engine/gl/internal/GlMeshProgram.h"
#include "engine/gl/internal/GlPicture.h"
#include "engine/gl/internal/GlShadowProgram.h"
#include "engine/gl/internal/GlSprites.h"
#include "engine/gl/internal/GlTextures.h"
#include "engine/render/CachedView.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlanarShadow.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
struct GpuMesh {
  std::weak_ptr<const Mesh> source;
  std::uint64_t id = 0;  // the mesh's, never reused (GL names are)
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  bool closed = false;  // back faces never show: they are culled
  float radius = 0;     // bounding sphere around the bounds centre
  Vec3 centre{0};
};

// One renderer's share of the instance buffer: model matrix, colour, emission (its alpha the
// gloss), uv transform.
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
  bool fogged;
  bool glossy;     // drawn by the programs that add the clear coat
  bool mirrored;   // a negative scale turns the triangles' winding around
  bool blended;    // a transparent material, drawn in the blended pass
  float distance;  // camera to the bounding sphere's centre
  const MeshRenderer* renderer;
};

// The flattened copies of one mesh, drawn with one instanced call.
struct ShadowBatch {
  GpuMesh* mesh;
  std::size_t firstInstance, count;
};

// A shadow lies this far above its ground, and the sun is steepened to this elevation (degrees)
// for it, so a low sun never stretches a car's shadow across the lanes.
constexpr float kShadowLift = 0.03f;
constexpr float kShadowMinSunElevation = 35;
constexpr float kShadowAlpha = 0.5f;

// A run of items drawn with one instanced call.
struct Batch {
  std::size_t begin, end;
  float distance;  // of its nearest item
  bool fogged;
  bool blended;
};

// One camera's share of the frame: its viewport, view, lights, batches and sprites.
struct CameraPass {
  int x, y, width, height;
  Color background;
  gl::FrameView view;
  gl::MeshFrame frame;
  std::size_t firstBatch, endBatch;
  std::size_t firstBlended;  // the blended batches run from here to endBatch
  std::size_t firstShadow, endShadow;
  int sprites;
  // A cached view is drawn into the picture (Into) now and then and copied from it (From) in
  // the frames between.
  enum class Cached { No, Into, From } cached;
  std::uint64_t generation;
  int pictureWidth, pictureHeight;
};

bool SameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.unlit == b.unlit && a.fogged == b.fogged &&
         a.glossy == b.glossy && a.mirrored == b.mirrored && a.blended == b.blended;
}

bool SameColour(const Color& a, const Color& b) {
  constexpr float kStep = 0.5f / 255;
  return std::abs(a.r - b.r) < kStep && std::abs(a.g - b.g) < kStep && std::abs(a.b - b.b) < kStep;
}

// Shadows darken as much as the sun is bright, up to kShadowAlpha; a night has none.
Color ShadowColour(const gl::MeshFrame& frame) {
  const float sun = std::max({frame.sun.r, frame.sun.g, frame.sun.b});
  return {0.02f, 0.03f, 0.06f, kShadowAlpha * std::clamp(sun, 0.0f, 1.0f)};
}

// Points the instance attributes of the bound mesh at the instances from first on.
void PointInstances(std::size_t first) {
  const std::size_t base = first * sizeof(Instance);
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
  // By texture use, then by what a variant adds: point lights (1), the clear coat (2). All but
  // the plain ones are built when first needed.
  gl::MeshProgram meshPrograms[2][4];
  gl::TextureCache textures;
  gl::SpriteBatch sprites;
  gl::ShadowProgram shadowProgram;
  bool shadowsReady = false;  // a program that failed to build has logged why: no shadows
  std::vector<std::pair<GpuMesh*, Mat4>> shadowCasters;
  std::vector<ShadowBatch> shadowBatches;
  // Sent after the items' instances, whose positions are the items' own.
  std::vector<Instance> shadowInstances;
  std::unordered_map<std::uint64_t, GpuMesh> meshes;
  GLuint instanceVbo = 0;
  std::size_t instanceCapacity = 0;
  std::vector<DrawItem> items;
  std::vector<Batch> batches;
  std::vector<Instance> instances;
  std::vector<const Camera*> cameras;
  std::vector<CameraPass> passes;
  bool clearFirst = false;  // some of the window is covered by no camera
  std::uint64_t shownDigest = 0;
  bool shownValid = false;
  // The one cached view's picture; a second cached camera is drawn as an ordinary one.
  gl::Picture picture;
  long frame = 0;
  GlRenderer::DrawCounts counts;

  ~Impl() {
    for (auto& [id, m] : meshes) Release(m);
    if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
  }

  bool Init() {
    if (!meshPrograms[0][0].Build(false, false, false) ||
        !meshPrograms[1][0].Build(true, false, false) || !sprites.Init())
      return false;
    shadowsReady = shadowProgram.Build();
    glGenBuffers(1, &instanceVbo);
    items.reserve(4096);
    shadowCasters.reserve(64);
    shadowBatches.reserve(32);
    shadowInstances.reserve(64);
    batches.reserve(256);
    instances.reserve(4096);
    cameras.reserve(8);
    passes.reserve(8);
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
    m.id = mesh->Id();
    m.indexCount = static_cast<GLsizei>(mesh->Indices().size());
    m.closed = mesh->Closed();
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

  // Works out the whole frame without drawing; returns its digest.
  std::uint64_t Prepare(const RenderSystem& world, int width, int height);
  void PrepareCamera(const RenderSystem& world, const Camera& cam, int width, int height);
  void PrepareMeshes(const RenderSystem& world, const Camera& cam, CameraPass& pass);
  void CollectItems(const RenderSystem& world, const Camera& cam, const gl::FrameView& view);
  std::size_t OrderBatches(std::size_t firstItem);
  void CollectLights(const RenderSystem& world, const Camera& cam, gl::MeshFrame& frame) const;
  void PrepareShadows(const RenderSystem& world, const Camera& cam, CameraPass& pass);
  void PrepareSprites(const RenderSystem& world, const Camera& cam, const gl::FrameView& view);
  void AddLightPool(const Light& lamp, GLuint glow);
  void AddTo(gl::FrameDigest& digest, const CameraPass& pass) const;
  // Draws what Prepare worked out.
  void Submit(int width, int height);
  void DrawCamera(const CameraPass& pass);
  void DrawView(const CameraPass& pass, int x, int y, int width, int height);
  void DrawMeshes(const CameraPass& pass, std::size_t firstBatch, std::size_t endBatch);
  void DrawBlended(const CameraPass& pass);
  void DrawShadows(const CameraPass& pass);
  const gl::MeshProgram& MeshProgramFor(int textured, bool pointLights, bool glossy);
};

void GlRenderer::Impl::PrepareCamera(const RenderSystem& world, const Camera& cam, int width,
                                     int height) {
  const CameraRect& r = cam.Rect();
  CameraPass pass{};
  pass.x = static_cast<int>(std::lround(r.x * width));
  pass.y = static_cast<int>(std::lround(r.y * height));
  pass.width = static_cast<int>(std::lround(r.width * width));
  pass.height = static_cast<int>(std::lround(r.height * height));
  if (pass.width <= 0 || pass.height <= 0) return;
  pass.background = cam.BackgroundColor();
  const CachedView* cache = cam.GetComponent<CachedView>();
  const bool pictureFree = std::none_of(passes.begin(), passes.end(), [](const CameraPass& p) {
    return p.cached != CameraPass::Cached::No;
  });
  if (cache && cache->IsActiveAndEnabled() && pictureFree && !picture.Refused()) {
    pass.generation = cache->Generation();
    pass.pictureWidth =
        std::max(1, static_cast<int>(std::lround(pass.width * cache->PictureScale())));
    pass.pictureHeight =
        std::max(1, static_cast<int>(std::lround(pass.height * cache->PictureScale())));
    if (picture.Shows(pass.generation, pass.pictureWidth, pass.pictureHeight)) {
      // Nothing of the world is worked out: the picture stands for it.
      pass.cached = CameraPass::Cached::From;
      pass.firstBatch = pass.endBatch = pass.firstBlended = batches.size();
      passes.push_back(pass);
      return;
    }
    pass.cached = CameraPass::Cached::Into;
  }

  const Transform& t = cam.GetTransform();
  gl::FrameView& view = pass.view;
  view.viewProj = cam.ProjectionMatrix() * cam.ViewMatrix();
  view.cameraPos = t.Position();
  view.right = t.Right();
  view.up = t.Up();
  const FogSettings& fog = world.Look().fog;
  view.fog = fog.enabled;
  view.fogColor = fog.color;
  view.fogStart = fog.start;
  view.fogEnd = fog.end;

  PrepareMeshes(world, cam, pass);
  pass.sprites = sprites.Begin(view);
  PrepareSprites(world, cam, view);
  passes.push_back(pass);
}

void GlRenderer::Impl::DrawCamera(const CameraPass& pass) {
  if (pass.cached == CameraPass::Cached::Into &&
      picture.BeginDrawing(pass.pictureWidth, pass.pictureHeight)) {
    DrawView(pass, 0, 0, pass.pictureWidth, pass.pictureHeight);
    picture.EndDrawing(pass.generation);
  } else if (pass.cached != CameraPass::Cached::From) {
    return DrawView(pass, pass.x, pass.y, pass.width, pass.height);
  }
  picture.Show(pass.x, pass.y, pass.width, pass.height);
}

void GlRenderer::Impl::DrawView(const CameraPass& pass, int x, int y, int width, int height) {
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  DrawMeshes(pass, pass.firstBatch, pass.firstBlended);
  DrawShadows(pass);
  DrawBlended(pass);
  const gl::SpriteBatch::Counts drawn = sprites.Draw(pass.sprites);
  counts.sprites.calls += drawn.calls;
  counts.sprites.vertices += drawn.vertices;
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::CollectItems(const RenderSystem& world, const Camera& cam,
                                    const gl::FrameView& view) {
  Vec4 planes[6];
  FrustumPlanes(view.viewProj, planes);
  // Beyond the fog's end a surface is pure fog colour; where that is also the background it is
  // invisible and need not be drawn at all.
  const bool fogHides = view.fog && SameColour(view.fogColor, cam.BackgroundColor());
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
    const Material& m = *r->SharedMaterial();
    if (fogHides && m.Fogged() && distance - radius >= view.fogEnd) continue;
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    items.push_back({mesh, textures.Get(m.MainTexture()), m.Unlit(), m.Fogged(), m.Gloss() > 0,
                     mirrored, m.Transparent(), distance, r});
  }
}

// Opaque geometry goes front to back, so the depth test turns away hidden pixels before they
// are shaded: items within a batch by distance, and batches by their nearest item, unfogged
// ones after all others. Transparent geometry follows all of it far to near, so what lies
// behind a blended surface is there when it is blended. Orders the items from firstItem on (one
// camera's), appends their batches and returns where the blended ones start.
std::size_t GlRenderer::Impl::OrderBatches(std::size_t firstItem) {
  const auto from = items.begin() + static_cast<std::ptrdiff_t>(firstItem);
  std::sort(from, items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.blended != b.blended) return b.blended;
    if (a.blended) return a.distance > b.distance;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.unlit != b.unlit) return a.unlit < b.unlit;
    if (a.fogged != b.fogged) return a.fogged < b.fogged;
    if (a.glossy != b.glossy) return a.glossy < b.glossy;
    if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
    return a.distance < b.distance;
  });
  const std::size_t firstBatch = batches.size();
  for (std::size_t start = firstItem; start < items.size();) {
    std::size_t end = start + 1;
    while (end < items.size() && SameBatch(items[end], items[start])) ++end;
    batches.push_back(
        {start, end, items[start].distance, items[start].fogged, items[start].blended});
    start = end;
  }
  // What is drawn without fog lies beyond it (a sky, a far horizon): it goes last, so it only
  // fills the pixels nothing nearer has covered.
  std::sort(batches.begin() + static_cast<std::ptrdiff_t>(firstBatch), batches.end(),
            [](const Batch& a, const Batch& b) {
              if (a.blended != b.blended) return b.blended;
              if (a.blended) return a.distance > b.distance;
              if (a.fogged != b.fogged) return a.fogged;
              return a.distance < b.distance;
            });
  return static_cast<std::size_t>(
      std::find_if(batches.begin() + static_cast<std::ptrdiff_t>(firstBatch), batches.end(),
                   [](const Batch& b) { return b.blended; }) -
      batches.begin());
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

const gl::MeshProgram& GlRenderer::Impl::MeshProgramFor(int textured, bool pointLights,
                                                        bool glossy) {
  const int variant = (pointLights ? 1 : 0) | (glossy ? 2 : 0);
  gl::MeshProgram& wanted = meshPrograms[textured][variant];
  // A variant that fails to build has logged why; the scene is then drawn without what it adds.
  if (variant == 0 || wanted.Built() || wanted.Build(textured != 0, pointLights, glossy))
    return wanted;
  return meshPrograms[textured][0];
}

void GlRenderer::Impl::PrepareMeshes(const RenderSystem& world, const Camera& cam,
                                     CameraPass& pass) {
  const gl::FrameView& view = pass.view;
  const std::size_t firstItem = items.size();
  pass.firstBatch = batches.size();
  CollectItems(world, cam, view);
  pass.firstBlended = OrderBatches(firstItem);
  pass.endBatch = batches.size();
  for (std::size_t i = firstItem; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    const Material& m = *item.renderer->SharedMaterial();
    // The emission's alpha carries the material's gloss to the shader.
    Color emission = m.EmissionColor();
    emission.a = m.Gloss();
    // The colour's alpha is the blended pass's opacity; an opaque surface is wholly opaque.
    Color colour = m.Color();
    if (!item.blended) colour.a = 1;
    instances.push_back({item.renderer->GetTransform().LocalToWorld(), colour, emission,
                         Vec4(m.MainTextureOffset(), m.MainTextureScale())});
  }

  gl::MeshFrame& frame = pass.frame;
  frame.viewProj = view.viewProj;
  frame.cameraPos = view.cameraPos;
  frame.fog = view.fog;
  frame.fogColor = view.fogColor;
  frame.fogStart = view.fogStart;
  frame.fogEnd = view.fogEnd;
  frame.ambient = world.Look().ambient;
  CollectLights(world, cam, frame);
  PrepareShadows(world, cam, pass);
}

// Renderers that cast their shape are flattened along the sun onto the ground under them;
// their instances follow the meshes' ones, grouped by mesh.
void GlRenderer::Impl::PrepareShadows(const RenderSystem& world, const Camera& cam,
                                      CameraPass& pass) {
  pass.firstShadow = pass.endShadow = shadowBatches.size();
  const gl::MeshFrame& frame = pass.frame;
  if (!shadowsReady || ShadowColour(frame).a <= 0.01f) return;
  Vec4 planes[6];
  FrustumPlanes(frame.viewProj, planes);
  const std::uint32_t mask = cam.CullingMask();
  shadowCasters.clear();
  for (const MeshRenderer* r : world.Renderers()) {
    if (r->Shadow() != ShadowKind::Shape || !r->Visible()) continue;
    if (!(mask & (1u << (r->GetGameObject().Layer() & 31)))) continue;
    const Transform& t = r->GetTransform();
    GroundPlane ground = GroundUnder(t);
    ground.point += ground.normal * kShadowLift;
    const std::optional<Mat4> flatten = PlanarShadowMatrix(
        ShadowLight(frame.sunDir, ground.normal, kShadowMinSunElevation), ground);
    if (!flatten) continue;
    GpuMesh* mesh = Upload(r->Mesh());
    const Mat4& model = t.LocalToWorld();
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    // At the steepened sun a flattened mesh reaches under twice its radius from its centre.
    const Mat4 flat = *flatten * model;
    if (!Visible(planes, Vec3(flat * Vec4(mesh->centre, 1)), mesh->radius * scale * 2)) continue;
    shadowCasters.emplace_back(mesh, flat);
  }
  std::sort(shadowCasters.begin(), shadowCasters.end(),
            [](const auto& a, const auto& b) { return a.first->id < b.first->id; });
  for (std::size_t i = 0; i < shadowCasters.size(); ++i) {
    GpuMesh* mesh = shadowCasters[i].first;
    if (i == 0 || mesh != shadowCasters[i - 1].first)
      shadowBatches.push_back({mesh, shadowInstances.size(), 0});
    shadowInstances.push_back({shadowCasters[i].second, {}, {}, {}});
    ++shadowBatches.back().count;
  }
  pass.endShadow = shadowBatches.size();
}

void GlRenderer::Impl::DrawMeshes(const CameraPass& pass, std::size_t firstBatch,
                                  std::size_t endBatch) {
  if (firstBatch == endBatch) return;
  const gl::MeshFrame& frame = pass.frame;
  // Batches drawn with the white texture skip the texture read; each program's uniforms are
  // set once, when it is first needed this frame.
  const GLuint white = textures.Get("white");
  const gl::MeshProgram* current = nullptr;
  constexpr std::size_t kPrograms = sizeof meshPrograms / sizeof meshPrograms[0][0];
  bool begun[kPrograms] = {};
  int unlit[kPrograms], fogged[kPrograms];  // uniform state is kept per program
  std::fill(std::begin(unlit), std::end(unlit), -1);
  std::fill(std::begin(fogged), std::end(fogged), -1);
  GLuint boundTexture = 0;
  int culling = -1;  // 0 off, 1 front faces wound clockwise on screen, 2 counter-clockwise
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  glCullFace(GL_BACK);
  for (std::size_t b = firstBatch; b < endBatch; ++b) {
    const Batch& batch = batches[b];
    const DrawItem& first = items[batch.begin];
    const int kind = first.texture != white ? 1 : 0;
    const gl::MeshProgram& program = MeshProgramFor(kind, frame.points > 0, first.glossy);
    const auto slot = static_cast<std::size_t>(&program - &meshPrograms[0][0]);
    if (&program != current) {
      current = &program;
      if (begun[slot]) {
        program.Use();
      } else {
        program.Begin(frame);
        begun[slot] = true;
      }
    }
    if (unlit[slot] != static_cast<int>(first.unlit)) {
      unlit[slot] = first.unlit;
      program.Unlit(first.unlit);
    }
    if (fogged[slot] != static_cast<int>(first.fogged)) {
      fogged[slot] = first.fogged;
      program.Fogged(first.fogged);
    }
    // The left-handed view shows the meshes' counter-clockwise faces clockwise on screen; open
    // meshes (planes, roads, signs) are seen from both sides.
    const int cull = !first.mesh->closed ? 0 : first.mirrored ? 2 : 1;
    if (cull != culling) {
      if (cull == 0) {
        glDisable(GL_CULL_FACE);
      } else {
        if (culling <= 0) glEnable(GL_CULL_FACE);
        glFrontFace(cull == 1 ? GL_CW : GL_CCW);
      }
      culling = cull;
    }
    if (kind && first.texture != boundTexture) {
      boundTexture = first.texture;
      glBindTexture(GL_TEXTURE_2D, first.texture);
    }
    glBindVertexArray(first.mesh->vao);
    PointInstances(batch.begin);
    glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.end - batch.begin));
    GlRenderer::PassCount& count = batch.blended ? counts.blended : counts.opaque;
    ++count.calls;
    count.vertices += static_cast<long>(first.mesh->indexCount) *
                      static_cast<long>(batch.end - batch.begin);
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Over the opaque scene, with the depth test: what stands in front of a shadow hides it. The
// stencil lets each pixel be darkened once however many flattened faces (or cars) cover it.
void GlRenderer::Impl::DrawShadows(const CameraPass& pass) {
  if (pass.firstShadow == pass.endShadow) return;
  shadowProgram.Begin(pass.frame, ShadowColour(pass.frame));
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  for (std::size_t b = pass.firstShadow; b < pass.endShadow; ++b) {
    const ShadowBatch& batch = shadowBatches[b];
    glBindVertexArray(batch.mesh->vao);
    PointInstances(instances.size() + batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++counts.shadows.calls;
    counts.shadows.vertices +=
        static_cast<long>(batch.mesh->indexCount) * static_cast<long>(batch.count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
}

// Transparent surfaces over the opaque scene and its shadows: tested against the depth the
// opaque scene left, writing none, so nearer blended faces never hide farther ones. The
// window's alpha is kept as the opaque scene left it.
void GlRenderer::Impl::DrawBlended(const CameraPass& pass) {
  if (pass.firstBlended == pass.endBatch) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  DrawMeshes(pass, pass.firstBlended, pass.endBatch);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::Impl::PrepareSprites(const RenderSystem& world, const Camera& cam,
                                      const gl::FrameView& view) {
  const std::uint32_t mask = cam.CullingMask();
  auto seen = [mask](const Component& c) {
    return (mask & (1u << (c.GetGameObject().Layer() & 31))) != 0;
  };
  const GLuint blob = textures.Get("blob");
  for (const MeshRenderer* r : world.Renderers()) {
    if (r->Shadow() != ShadowKind::Blob || !r->Visible() || !seen(*r)) continue;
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
    if (l->PoolLength() > 0) AddLightPool(*l, glow);
  }
  const GLuint flare = textures.Get("flare");
  for (const LensFlare* f : world.Flares()) {
    if (!f->ActiveAndEnabled() || f->Brightness() <= 0.01f || !seen(*f)) continue;
    const float k = std::min(f->Brightness(), 3.0f);
    const Color& c = f->Color();
    sprites.Billboard(flare, true, f->GetTransform().Position(), f->Size() * std::sqrt(k),
                      {c.r, c.g, c.b, std::min(1.0f, k)});
  }
}

// A lamp's pool: a glow stretched along the ground ahead of it, widening like a beam.
void GlRenderer::Impl::AddLightPool(const Light& lamp, GLuint glow) {
  const Transform& t = lamp.GetTransform();
  GroundPlane ground = GroundUnder(t);
  const Vec3& up = ground.normal;
  Vec3 ahead = t.Forward() - up * glm::dot(t.Forward(), up);
  if (glm::length(ahead) < 1e-3f) return;
  ahead = glm::normalize(ahead);
  const Vec3 across = glm::cross(up, ahead);
  const Vec3 at = t.Position();
  const Vec3 foot = at - up * (glm::dot(at - ground.point, up) - kShadowLift);
  const float length = lamp.PoolLength();
  const Vec3 near = foot + ahead * (length * 0.05f), far = foot + ahead * length;
  const float nearHalf = 0.6f, farHalf = 0.25f * length;
  const Vec3 corners[4] = {near - across * nearHalf, near + across * nearHalf,
                           far + across * farHalf, far - across * farHalf};
  const float k = std::min(lamp.Intensity(), 1.0f);
  const Color& c = lamp.Color();
  sprites.Flat(glow, true, corners, {c.r, c.g, c.b, 0.3f * k});
}

void GlRenderer::Impl::AddTo(gl::FrameDigest& digest, const CameraPass& pass) const {
  digest.Value(pass.x);
  digest.Value(pass.y);
  digest.Value(pass.width);
  digest.Value(pass.height);
  digest.Floats(pass.background);
  // A picture's generation stands for everything its view shows, so the frame that draws it and
  // the frames that show it again are alike.
  digest.Value(pass.cached != CameraPass::Cached::No);
  if (pass.cached != CameraPass::Cached::No) return digest.Value(pass.generation);
  // The mesh frame repeats the view's matrix, position and fog; the sprites' quads already
  // face the camera, so its axes add nothing.
  const gl::MeshFrame& f = pass.frame;
  digest.Floats(f.viewProj);
  digest.Floats(f.cameraPos);
  digest.Value(f.fog);
  digest.Floats(f.fogColor);
  digest.Value(f.fogStart);
  digest.Value(f.fogEnd);
  digest.Floats(f.ambient);
  digest.Floats(f.sunDir);
  digest.Floats(f.sun);
  digest.Value(f.points);
  digest.Floats(f.pointPos);
  digest.Floats(f.pointColor);
  for (std::size_t b = pass.firstBatch; b < pass.endBatch; ++b) {
    const Batch& batch = batches[b];
    const DrawItem& first = items[batch.begin];
    digest.Value(first.mesh->id);
    digest.Value(first.texture);
    digest.Value(first.unlit);
    digest.Value(first.fogged);
    digest.Value(first.mirrored);
    digest.Value(first.blended);
    digest.Value(batch.end - batch.begin);
    digest.Bytes(&instances[batch.begin], (batch.end - batch.begin) * sizeof(Instance));
  }
  for (std::size_t b = pass.firstShadow; b < pass.endShadow; ++b) {
    const ShadowBatch& batch = shadowBatches[b];
    digest.Value(batch.mesh->id);
    digest.Value(batch.count);
    digest.Bytes(&shadowInstances[batch.firstInstance], batch.count * sizeof(Instance));
  }
}

std::uint64_t GlRenderer::Impl::Prepare(const RenderSystem& world, int width, int height) {
  cameras.clear();
  for (const Camera* c : world.Cameras())
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  // What no camera covers shows black, never the last frame's pixels.
  clearFirst = !std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
    const auto& r = c->Rect();
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
  });
  items.clear();
  batches.clear();
  instances.clear();
  shadowBatches.clear();
  shadowInstances.clear();
  passes.clear();
  sprites.Reset();
  for (const Camera* c : cameras) PrepareCamera(world, *c, width, height);

  gl::FrameDigest digest;
  digest.Value(width);
  digest.Value(height);
  digest.Value(clearFirst);
  // Texture names map to GL names that are made anew when the store changes.
  digest.Value(Textures::Version());
  digest.Value(passes.size());
  int pictureSprites = -1;  // what a view drawn into its picture shows counts by its generation
  for (const CameraPass& pass : passes) {
    AddTo(digest, pass);
    if (pass.cached == CameraPass::Cached::Into) pictureSprites = pass.sprites;
  }
  sprites.AddTo(digest, pictureSprites);
  return digest.Result();
}

void GlRenderer::Impl::Submit(int width, int height) {
  if (!instances.empty() || !shadowInstances.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const std::size_t bytes = instances.size() * sizeof(Instance);
    const std::size_t shadowBytes = shadowInstances.size() * sizeof(Instance);
    if (bytes + shadowBytes > instanceCapacity) {
      instanceCapacity = (bytes + shadowBytes) * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr,
                   GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    if (shadowBytes)
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes),
                      static_cast<GLsizeiptr>(shadowBytes), shadowInstances.data());
  }
  sprites.Upload();
  counts = {};
  glViewport(0, 0, width, height);
  if (clearFirst) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const CameraPass& pass : passes) DrawCamera(pass);
  glViewport(0, 0, width, height);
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
  if (++impl->frame % 600 == 0) impl->SweepMeshes();
  gl::FrameDigest digest;
  digest.Value(impl->Prepare(world, width, height));
  if (overlay) digest.Value(overlay->Prepare(width, height));
  drew = !impl->shownValid || digest.Result() != impl->shownDigest;
  if (!drew) return;
  impl->shownDigest = digest.Result();
  impl->shownValid = true;
  impl->Submit(width, height);
  if (overlay) overlay->Draw();
}

bool GlRenderer::Drew() const {
  return drew;
}

void GlRenderer::Invalidate() {
  impl->shownValid = false;
}

const GlRenderer::DrawCounts& GlRenderer::LastDrawCounts() const {
  return impl->counts;
}

}  // namespace engine
