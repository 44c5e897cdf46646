/*
 * Collects textured, coloured quads for several views, uploads them into one vertex buffer and
 * draws them view by view. After Init, a frame runs Reset, then Begin for a view followed by its
 * quads, then Upload, then Draw with the index Begin returned. Consecutive quads with the same
 * texture and blend mode share a run, and a section owns the runs from its firstRun up to the next
 * section's. AddTo feeds the collected runs to a digest and can leave one section out.
 */
#include "engine/gl/internal/GlSprites.h"

#include <cstddef>

#include "engine/gl/internal/FrameDigest.h"

namespace engine::gl {
namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPos;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Fog fades an additive sprite through its alpha, because mixing in the fog colour would add that
// colour to the picture behind. Other sprites keep their alpha and blend their colour towards the
// fog.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec3 uCamPos;
uniform vec4 uFogColor;
uniform vec3 uFog;
uniform int uAdditive;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  float f = 1.0;
  if (uFog.z > 0.5) f = clamp((uFog.y - length(vWorld - uCamPos)) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  if (uAdditive == 1) c.a *= f;
  else c.rgb = mix(uFogColor.rgb, c.rgb, f);
  fragColor = c;
}
)";
}  // namespace

bool SpriteBatch::Init() {
  if (!program.Build("sprite", kVertex, kFragment)) return false;
  uViewProj = program.Uniform("uViewProj");
  uCamPos = program.Uniform("uCamPos");
  uFogColor = program.Uniform("uFogColor");
  uFog = program.Uniform("uFog");
  uAdditive = program.Uniform("uAdditive");
  uTex = program.Uniform("uTex");
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  // The vertex array remembers the attribute layout and the buffer each attribute reads, so Draw
  // only has to bind the vertex array.
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  glBindVertexArray(0);
  vertices.reserve(6 * 4096);
  runs.reserve(256);
  sections.reserve(8);
  return true;
}

// Deleting the GL objects needs their context to be current still.
SpriteBatch::~SpriteBatch() {
  if (vbo) glDeleteBuffers(1, &vbo);
  if (vao) glDeleteVertexArrays(1, &vao);
}

void SpriteBatch::Reset() {
  vertices.clear();
  runs.clear();
  sections.clear();
}

int SpriteBatch::Begin(const FrameView& view) {
  sections.push_back({view, runs.size()});
  return static_cast<int>(sections.size()) - 1;
}

// Needs an earlier Begin, since it reads the last section. The first test starts a new run for a
// section that has none yet, even if the texture matches, so no run spans two sections; it also
// keeps runs.back() from being read while runs is empty.
void SpriteBatch::Quad(GLuint texture, bool additive, const Vec3 corners[4], const Color& c) {
  if (runs.size() == sections.back().firstRun || runs.back().texture != texture ||
      runs.back().additive != additive)
    runs.push_back({texture, additive, static_cast<int>(vertices.size()), 0});
  static constexpr Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal, so a quad takes six vertices without an
  // index buffer.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({corners[i], uv[i], c});
  runs.back().count += 6;
}

// Spans the quad along the section view's right and up vectors so that it faces that camera. The
// corners go round from minus right, minus up, to match the order of the uv table in Quad.
void SpriteBatch::Billboard(GLuint texture, bool additive, const Vec3& pos, float halfSize,
                            const Color& c) {
  const FrameView& view = sections.back().view;
  const Vec3 r = view.right * halfSize, u = view.up * halfSize;
  const Vec3 corners[4] = {pos - r - u, pos + r - u, pos + r + u, pos - r + u};
  Quad(texture, additive, corners, c);
}

void SpriteBatch::Ground(GLuint texture, const Vec3& centre, float halfX, float halfZ,
                         const Color& c) {
  const Vec3 corners[4] = {centre + Vec3(-halfX, 0, -halfZ), centre + Vec3(halfX, 0, -halfZ),
                           centre + Vec3(halfX, 0, halfZ), centre + Vec3(-halfX, 0, halfZ)};
  Quad(texture, false, corners, c);
}

void SpriteBatch::Flat(GLuint texture, bool additive, const Vec3 corners[4], const Color& c) {
  Quad(texture, additive, corners, c);
}

// An index outside the sections, such as -1, skips nothing: skipFrom and skipTo are then both 0.
void SpriteBatch::AddTo(FrameDigest& digest, int skipped) const {
  const bool skipping = skipped >= 0 && skipped < static_cast<int>(sections.size());
  const std::size_t skipFrom = skipping ? sections[skipped].firstRun : 0;
  const std::size_t skipTo = !skipping ? 0
                             : skipped + 1 < static_cast<int>(sections.size())
                                 ? sections[skipped + 1].firstRun
                                 : runs.size();
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (r >= skipFrom && r < skipTo) continue;
    const Run& run = runs[r];
    // run.first stays out of the digest because it shifts with the number of vertices in a skipped
    // section before it.
    digest.Bytes(&vertices[static_cast<std::size_t>(run.first)],
                 static_cast<std::size_t>(run.count) * sizeof(SpriteVertex));
    digest.Value(run.texture);
    digest.Value(run.additive);
    digest.Value(run.count);
  }
  // A section's view is in the camera's part of the digest; where its runs begin is not.
  for (std::size_t n = 0; n < sections.size(); ++n) {
    if (skipping && static_cast<int>(n) == skipped) continue;
    const std::size_t first = sections[n].firstRun;
    // Starts after the gap are moved back as if the skipped section were empty. With sections
    // starting at runs 0, 2 and 5, skipping section 1 removes three runs and the last start is
    // digested as 2.
    digest.Value(first >= skipTo ? first - (skipTo - skipFrom) : first);
  }
}

// Call after the last quad and before Draw, whose runs index into this buffer. Storage grows to
// twice the need, so 1000 bytes that do not fit allocate 2000, and later frames up to that size
// reuse it.
void SpriteBatch::Upload() {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  const std::size_t bytes = vertices.size() * sizeof(SpriteVertex);
  if (bytes > capacity) {
    capacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

// The index must come from a Begin since the last Reset; it is not range checked. A section
// without runs returns zero counts before any GL state changes.
SpriteBatch::Counts SpriteBatch::Draw(int index) {
  const Section& section = sections[static_cast<std::size_t>(index)];
  const std::size_t end = static_cast<std::size_t>(index) + 1 < sections.size()
                              ? sections[static_cast<std::size_t>(index) + 1].firstRun
                              : runs.size();
  if (section.firstRun == end) return {};
  const FrameView& frame = section.view;
  program.Use();
  glUniformMatrix4fv(uViewProj, 1, GL_FALSE, &frame.viewProj[0][0]);
  glUniform3f(uCamPos, frame.cameraPos.x, frame.cameraPos.y, frame.cameraPos.z);
  glUniform4f(uFogColor, frame.fogColor.r, frame.fogColor.g, frame.fogColor.b, 1);
  glUniform3f(uFog, frame.fogStart, frame.fogEnd, frame.fog ? 1.0f : 0.0f);
  glUniform1i(uTex, 0);
  glBindVertexArray(vao);
  glEnable(GL_BLEND);
  // Depth writes are off so that a sprite's transparent parts do not hide what is drawn behind it
  // later. Runs go out in the order they were added, so any back-to-front sorting has to happen
  // before the quads are added.
  glDepthMask(GL_FALSE);
  glActiveTexture(GL_TEXTURE0);
  for (std::size_t i = section.firstRun; i < end; ++i) {
    const Run& run = runs[i];
    glBlendFunc(GL_SRC_ALPHA, run.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(uAdditive, run.additive ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  // Depth writes end up on and blending off whatever they were before, while the blend function
  // stays as the last run set it.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  Counts drawn;
  drawn.calls = static_cast<long>(end - section.firstRun);
  for (std::size_t i = section.firstRun; i < end; ++i) drawn.vertices += runs[i].count;
  return drawn;
}

}  // namespace engine::gl
