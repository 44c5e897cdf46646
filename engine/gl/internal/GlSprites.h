#pragma once
// Internal to the OpenGL backend: camera-facing and ground quads (glows, flares, particles,
// blob shadows) collected per frame and drawn in a few batches.
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/gl/internal/GlProgram.h"

namespace engine::gl {

struct FrameView {
  Mat4 viewProj{1};
  Vec3 cameraPos{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Color fogColor;
  float fogStart = 0, fogEnd = 0;
  bool fog = false;
};

class FrameDigest;

class SpriteBatch {
 public:
  bool Init();
  ~SpriteBatch();

  // Starts a frame: the sections of the last one are dropped.
  void Reset();
  // Starts a section seen from view (one camera's); the quads added until the next Begin face
  // its camera. Returns the section's number for Draw.
  int Begin(const FrameView& view);
  // A quad facing the camera, centred on pos.
  void Billboard(GLuint texture, bool additive, const Vec3& pos, float halfSize, const Color& c);
  // A quad lying flat at height y.
  void Ground(GLuint texture, const Vec3& centre, float halfX, float halfZ, const Color& c);
  // A quad with the given corners (texture corners 00, 10, 11, 01), say a light's pool.
  void Flat(GLuint texture, bool additive, const Vec3 corners[4], const Color& c);
  // Every section but `skipped` (a view drawn into a cached picture, whose digest is its
  // generation).
  void AddTo(FrameDigest& digest, int skipped = -1) const;
  // Sends every section's quads to the GPU: once a frame, before the first Draw.
  void Upload();
  struct Counts {
    long calls = 0;
    long vertices = 0;
  };
  // Draws one section; returns the draw calls and vertices it took.
  Counts Draw(int section);

 private:
  struct SpriteVertex {
    Vec3 pos;
    Vec2 uv;
    Color color;
  };
  struct Run {
    GLuint texture;
    bool additive;
    int first;
    int count;
  };
  struct Section {
    FrameView view;
    std::size_t firstRun;
  };
  void Quad(GLuint texture, bool additive, const Vec3 corners[4], const Color& c);

  Program program;
  GLint uViewProj = -1, uCamPos = -1, uFogColor = -1, uFog = -1, uAdditive = -1, uTex = -1;
  GLuint vao = 0, vbo = 0;
  std::size_t capacity = 0;
  std::vector<SpriteVertex> vertices;
  std::vector<Run> runs;
  std::vector<Section> sections;
};

}  // namespace engine::gl
