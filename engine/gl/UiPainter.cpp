#include "engine/gl/UiPainter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/gl/internal/FrameDigest.h"
#include "engine/gl/internal/GlFont.h"
#include "engine/gl/internal/GlProgram.h"
#include "engine/gl/internal/GlTextures.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUv) * vColor;
}
)";

// Glyphs: the atlas holds coverage in its one channel, which becomes the alpha of white. Done
// here rather than with a texture swizzle, which WebGL does not have.
const char* kGlyphFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = vec4(1.0, 1.0, 1.0, texture(uTex, vUv).r) * vColor;
}
)";

// Plain fills: a software rasteriser spends most of a menu frame reading textures, and a fill
// needs none.
const char* kPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

struct UiVertex {
  Vec2 pos;
  Vec2 uv;
  Color color;
};

// A styled run of a text, ready to draw.
struct RunLook {
  int px = 0;
  Color color;
  float boldOffset = 0;  // pixels between the two strokes of a bold run; 0 when not bold
  bool italic = false;
};
}  // namespace

struct UiPainter::Impl {
  gl::Program program;
  gl::Program plain;
  gl::Program glyphs;
  GLint uScreen = -1, uTex = -1, uPlainScreen = -1, uGlyphScreen = -1, uGlyphTex = -1;
  GLuint vao = 0, vbo = 0;
  std::size_t capacity = 0;
  gl::TextureCache textures;
  gl::Font font;
  std::vector<UiVertex> vertices;
  // Consecutive triangles drawn alike: with one texture, or as plain fills (no texture), which
  // need no blending where they are opaque.
  struct Run {
    GLuint texture;  // 0 for plain fills
    bool opaque;
    int first, count;
  };
  GLuint texture = 0;  // what the next triangles are drawn with; 0 for a plain fill
  std::vector<Run> runs;
  int width = 0, height = 0;
  std::uint64_t prepared = 0;
  std::uint64_t uploaded = 0;
  bool haveUploaded = false;
  // Layout asks the atlas for advances, which bakes the glyphs it will draw.
  struct AtlasMetrics final : FontMetrics {
    explicit AtlasMetrics(gl::Font& font) : font(font) {}
    float Advance(std::uint32_t codePoint, int px) override {
      return font.Get(codePoint, px).advance;
    }
    float Kerning(std::uint32_t left, std::uint32_t right, int px) override {
      return font.Kerning(left, right, px);
    }
    float LineHeight(int px) override { return font.LineHeight(px); }
    float Ascent(int px) override { return font.Ascent(px); }
    gl::Font& font;
  };
  AtlasMetrics metrics{font};
  TextLayout layout;
  std::vector<RunLook> looks;  // per laid run

  ~Impl() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
  }

  bool Init(const std::string& fontPath) {
    if (!program.Build("ui", kVertex, kFragment) ||
        !plain.Build("ui-plain", kVertex, kPlainFragment) ||
        !glyphs.Build("ui-glyphs", kVertex, kGlyphFragment))
      return false;
    uScreen = program.Uniform("uScreen");
    uTex = program.Uniform("uTex");
    uPlainScreen = plain.Uniform("uScreen");
    uGlyphScreen = glyphs.Uniform("uScreen");
    uGlyphTex = glyphs.Uniform("uTex");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    auto attrib = [](GLuint loc, GLint n, std::size_t offset) {
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            reinterpret_cast<void*>(offset));
    };
    attrib(0, 2, offsetof(UiVertex, pos));
    attrib(1, 2, offsetof(UiVertex, uv));
    attrib(2, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);
    vertices.reserve(6 * 8192);
    runs.reserve(512);
    looks.reserve(64);
    font.Load(fontPath);
    return true;
  }

  void Use(GLuint value) { texture = value; }
  void UseSolid() { texture = 0; }
  void Triangle(UiVertex a, UiVertex b, UiVertex c) {
    const bool opaque = !texture && a.color.a >= 1 && b.color.a >= 1 && c.color.a >= 1;
    if (!texture) a.uv = b.uv = c.uv = Vec2(0);
    if (runs.empty() || runs.back().texture != texture || runs.back().opaque != opaque)
      runs.push_back({texture, opaque, static_cast<int>(vertices.size()), 0});
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    runs.back().count += 3;
  }
  // Axis-aligned quad; y grows downward, v = 0 at the top edge of the picture.
  void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
            const Color& c) {
    const UiVertex a{{x0, y0}, {u0, v0}, c}, b{{x1, y0}, {u1, v0}, c}, d{{x1, y1}, {u1, v1}, c},
        e{{x0, y1}, {u0, v1}, c};
    Triangle(a, b, d);
    Triangle(a, d, e);
  }

  void PaintImage(const Image& image);
  void PaintRadial(const Rect& r, const Image& image, const Color& c);
  void PaintShaped(Rect r, const ImageShape& shape, const Color& c);
  // A plain rectangle with corners of that radius, shaded from top to bottom.
  void RoundedRect(float x0, float y0, float x1, float y1, float radius, const Color& top,
                   const Color& bottom);
  void PaintText(const Text& text, const InputField* caretField);
  // The text's plate behind the lines just laid out.
  void PaintPlate(const Color& color);
  void Glyph(float x, float baseline, const gl::Glyph& g, const RunLook& look);
  std::uint64_t Digest() const;
  void Flush();
};

void UiPainter::Impl::PaintImage(const Image& image) {
  const Rect r = image.ScreenRect();
  const Color c = image.DrawColor();
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  const GLuint sprite = textures.Get(image.Sprite());
  if (sprite == textures.Get("white"))
    UseSolid();
  else
    Use(sprite);
  if (!texture && !image.Filled() && !image.Shape().Plain())
    return PaintShaped(r, image.Shape(), c);
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (image.Filled()) {
    const float f = image.FillAmount();
    if (f <= 0) return;
    switch (image.Method()) {
      case FillMethod::Horizontal:
        if (image.FillOrigin() == 1) {
          x0 = x1 - r.width * f;
          u0 = 1 - f;
        } else {
          x1 = x0 + r.width * f;
          u1 = f;
        }
        break;
      case FillMethod::Vertical:
        // Screen y grows downward: filling from the bottom keeps the lower part.
        if (image.FillOrigin() == 1) {
          y1 = y0 + r.height * f;
          v1 = f;
        } else {
          y0 = y1 - r.height * f;
          v0 = 1 - f;
        }
        break;
      case FillMethod::Radial360:
        PaintRadial(r, image, c);
        return;
    }
  }
  Quad(x0, y0, x1, y1, u0, v0, u1, v1, c);
}

void UiPainter::Impl::PaintRadial(const Rect& r, const Image& image, const Color& c) {
  const float f = image.FillAmount();
  const Vec2 centre = r.Center();
  // Origin 0 bottom, 1 right, 2 top, 3 left; angles measured on screen, y down.
  const float startAngles[4] = {kPi / 2, 0, -kPi / 2, kPi};
  const float start = startAngles[std::clamp(image.FillOrigin(), 0, 3)];
  // With y pointing down, a growing angle sweeps clockwise on screen.
  const float dir = image.FillClockwise() ? 1.0f : -1.0f;
  const int segments = std::max(2, static_cast<int>(std::ceil(f * 48)));
  auto point = [&](float angle) {
    // Project the direction onto the rectangle's edge so the full fill covers it exactly.
    const float cx = std::cos(angle), sy = std::sin(angle);
    const float k = 1.0f / std::max(std::abs(cx), std::abs(sy));
    const Vec2 p(centre.x + cx * k * r.width * 0.5f, centre.y + sy * k * r.height * 0.5f);
    return UiVertex{p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}, c};
  };
  const UiVertex mid{centre, {0.5f, 0.5f}, c};
  for (int i = 0; i < segments; ++i) {
    const float a0 = start + dir * 2 * kPi * f * static_cast<float>(i) / segments;
    const float a1 = start + dir * 2 * kPi * f * static_cast<float>(i + 1) / segments;
    Triangle(mid, point(a0), point(a1));
  }
}

void UiPainter::Impl::RoundedRect(float x0, float y0, float x1, float y1, float radius,
                                  const Color& top, const Color& bottom) {
  if (x1 <= x0 || y1 <= y0) return;
  radius = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
  // The colour is linear in y, so a fan from the centre shades it exactly.
  auto at = [&](float x, float y) {
    const float k = (y - y0) / (y1 - y0);
    return UiVertex{{x, y},
                    {0, 0},
                    {top.r + (bottom.r - top.r) * k, top.g + (bottom.g - top.g) * k,
                     top.b + (bottom.b - top.b) * k, top.a + (bottom.a - top.a) * k}};
  };
  if (radius < 0.5f) {
    const UiVertex a = at(x0, y0), b = at(x1, y0), d = at(x1, y1), e = at(x0, y1);
    Triangle(a, b, d);
    Triangle(a, d, e);
    return;
  }
  constexpr int kSteps = 6;  // per quarter turn: smooth at a button's size
  const UiVertex mid = at((x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
  // Corner centres clockwise on screen from the top right, each sweeping its quarter.
  const float cx[4] = {x1 - radius, x1 - radius, x0 + radius, x0 + radius};
  const float cy[4] = {y0 + radius, y1 - radius, y1 - radius, y0 + radius};
  UiVertex first{}, previous{};
  bool started = false;
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kSteps; ++step) {
      const float angle =
          (static_cast<float>(corner) - 1 + static_cast<float>(step) / kSteps) * kPi * 0.5f;
      const UiVertex v =
          at(cx[corner] + std::cos(angle) * radius, cy[corner] + std::sin(angle) * radius);
      if (started)
        Triangle(mid, previous, v);
      else
        first = v;
      previous = v;
      started = true;
    }
  Triangle(mid, previous, first);
}

void UiPainter::Impl::PaintShaped(Rect r, const ImageShape& shape, const Color& c) {
  const float scale = UISystem::Get().Scale();
  if (shape.scale != 1) {
    const Vec2 centre = r.Center();
    r.width *= shape.scale;
    r.height *= shape.scale;
    r.x = centre.x - r.width * 0.5f;
    r.y = centre.y - r.height * 0.5f;
  }
  const float radius = shape.cornerRadius * scale * shape.scale;
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  auto shade = [&c](float k, float a) { return Color{c.r * k, c.g * k, c.b * k, c.a * a}; };
  // Under a software rasteriser a menu frame's cost is its pixels: what lies under the face is
  // only the strip along its foot that shows.
  const float hidden = std::min(radius * 2, r.height);
  if (shape.shadow > 0) {
    const float drop = shape.shadow * scale;
    const Color top{0, 0, 0, 0.3f * c.a}, bottom{0, 0, 0, 0.12f * c.a};
    RoundedRect(x0 + drop * 0.2f, y1 - hidden, x1 - drop * 0.2f, y1 + drop, radius, top, bottom);
  }
  const float lip = std::min(shape.bevel * scale, r.height * 0.3f);
  if (lip > 0) RoundedRect(x0, y1 - lip - hidden, x1, y1, radius, shade(0.62f, 1), shade(0.5f, 1));
  // The face, lit from above: lighter toward white at the top, a little darker at the foot.
  const Color top{c.r + (1 - c.r) * 0.22f, c.g + (1 - c.g) * 0.22f, c.b + (1 - c.b) * 0.22f, c.a};
  RoundedRect(x0, y0, x1, y1 - lip, radius, top, shade(0.9f, 1));
}

void UiPainter::Impl::PaintText(const Text& text, const InputField* caretField) {
  if (!font.Loaded()) return;
  TextLayoutInput input;
  input.text = text.GetText();
  // The caret counts code points of the text as typed, so a field's label is never parsed.
  input.rich = text.RichText() && !caretField;
  input.fontSize = text.FontSize();
  input.scale = UISystem::Get().Scale();
  input.area = text.ScreenRect();
  input.alignment = text.Alignment();
  input.wrap = text.Wrap();
  if (caretField && std::fmod(Time::UnscaledNow(), 1.0) < 0.5)
    input.caret = caretField->CaretPosition();
  if (!LayScaled(layout, input, metrics, UISystem::Get().TextScale())) return;
  if (text.Plate().a > 0) PaintPlate(text.DrawColor(text.Plate()));

  looks.clear();
  const Color base = text.GetColor();
  for (const LaidRun& run : layout.Runs()) {
    const TextStyle& style = run.style;
    looks.push_back({run.px,
                     style.hasColor ? text.DrawColor({style.color.r, style.color.g, style.color.b,
                                                      style.color.a * base.a})
                                    : text.DrawColor(),
                     run.boldOffset, style.italic});
  }
  const std::optional<LaidCaret>& caret = layout.Caret();
  auto paintCaret = [&] {
    const Rect& box = caret->box;
    UseSolid();
    Quad(box.x, box.y, box.x + box.width, box.y + box.height, 0, 0, 1, 1, looks.front().color);
    Use(font.Texture());
  };
  Use(font.Texture());
  const int generation = font.Generation();
  const std::vector<LaidGlyph>& glyphs = layout.Glyphs();
  if (text.Outline().Visible()) {
    // Every glyph's edge before any glyph, so no edge covers a neighbour's stroke.
    const TextOutline& edge = text.Outline();
    const float w = std::max(1.0f, edge.width * UISystem::Get().Scale());
    const Color ink =
        text.DrawColor({edge.color.r, edge.color.g, edge.color.b, edge.color.a * base.a});
    for (const LaidGlyph& laid : glyphs) {
      const RunLook& look = looks[laid.run];
      const gl::Glyph g = font.Get(laid.codePoint, look.px);
      if (font.Generation() != generation) return;
      if (g.x1 <= g.x0) continue;
      const RunLook edgeLook{look.px, ink, 0, look.italic};
      for (const Vec2 d : {Vec2(-w, -w), Vec2(w, -w), Vec2(-w, w), Vec2(w, w)})
        Glyph(laid.x + d.x, laid.baseline + d.y, g, edgeLook);
    }
  }
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    if (caret && caret->beforeGlyph == k) paintCaret();
    const LaidGlyph& laid = glyphs[k];
    const RunLook& look = looks[laid.run];
    const gl::Glyph g = font.Get(laid.codePoint, look.px);
    if (font.Generation() != generation) return;  // the atlas was refilled mid-text
    if (g.x1 > g.x0) {
      Glyph(laid.x, laid.baseline, g, look);
      if (look.boldOffset > 0) Glyph(laid.x + look.boldOffset, laid.baseline, g, look);
    }
  }
  if (caret && caret->beforeGlyph == glyphs.size()) paintCaret();
}

void UiPainter::Impl::PaintPlate(const Color& color) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const LaidLine& line : layout.Lines()) {
    if (line.width <= 0) continue;
    if (!any) x0 = line.x, y0 = line.top, x1 = line.x + line.width, y1 = line.top + line.height;
    x0 = std::min(x0, line.x), y0 = std::min(y0, line.top);
    x1 = std::max(x1, line.x + line.width), y1 = std::max(y1, line.top + line.height);
    any = true;
  }
  if (!any) return;
  // A margin of a fifth of the line's height all round.
  const float pad = (y1 - y0) / static_cast<float>(layout.Lines().size()) * 0.2f;
  UseSolid();
  Quad(x0 - pad, y0 - pad * 0.5f, x1 + pad, y1 + pad * 0.5f, 0, 0, 1, 1, color);
}

void UiPainter::Impl::Glyph(float x, float baseline, const gl::Glyph& g, const RunLook& look) {
  const float x0 = x + g.x0, x1 = x + g.x1, y0 = baseline + g.y0, y1 = baseline + g.y1;
  if (!look.italic) return Quad(x0, y0, x1, y1, g.u0, g.v0, g.u1, g.v1, look.color);
  // Slanted: each corner leans right by its height above the baseline.
  constexpr float kSlant = 0.2f;
  const float top = (baseline - y0) * kSlant, bottom = (baseline - y1) * kSlant;
  const Color& c = look.color;
  const UiVertex p{{x0 + top, y0}, {g.u0, g.v0}, c}, q{{x1 + top, y0}, {g.u1, g.v0}, c},
      d{{x1 + bottom, y1}, {g.u1, g.v1}, c}, e{{x0 + bottom, y1}, {g.u0, g.v1}, c};
  Triangle(p, q, d);
  Triangle(p, d, e);
}

std::uint64_t UiPainter::Impl::Digest() const {
  gl::FrameDigest digest;
  digest.Value(width);
  digest.Value(height);
  // Glyph and sprite coordinates point into textures that are made anew when these change.
  digest.Value(font.Generation());
  digest.Value(Textures::Version());
  digest.Bytes(vertices.data(), vertices.size() * sizeof(UiVertex));
  for (const Run& run : runs) {
    digest.Value(run.texture);
    digest.Value(run.opaque);
    digest.Value(run.count);
  }
  return digest.Result();
}

void UiPainter::Impl::Flush() {
  if (vertices.empty()) return;
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  // UI that did not change since the last upload is still in the buffer.
  if (!haveUploaded || uploaded != prepared) {
    const std::size_t bytes = vertices.size() * sizeof(UiVertex);
    if (bytes > capacity) {
      capacity = bytes * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    uploaded = prepared;
    haveUploaded = true;
  }
  glDisable(GL_DEPTH_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  const gl::Program* current = nullptr;
  int blending = -1;
  for (const Run& run : runs) {
    if (!run.count) continue;
    const bool glyphRun = run.texture && run.texture == font.Texture();
    const gl::Program& wanted = !run.texture ? plain : glyphRun ? glyphs : program;
    if (&wanted != current) {
      current = &wanted;
      wanted.Use();
      glUniform2f(!run.texture ? uPlainScreen
                  : glyphRun   ? uGlyphScreen
                               : uScreen,
                  static_cast<float>(width), static_cast<float>(height));
      if (run.texture) glUniform1i(glyphRun ? uGlyphTex : uTex, 0);
    }
    // Without blending an opaque fill writes exactly what blending would have left.
    if (blending != !run.opaque) {
      blending = !run.opaque;
      if (blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    if (run.texture) glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

std::unique_ptr<UiPainter> UiPainter::Create(const std::string& fontPath) {
  auto impl = std::make_unique<Impl>();
  if (!impl->Init(fontPath)) return nullptr;
  return std::unique_ptr<UiPainter>(new UiPainter(std::move(impl)));
}

UiPainter::UiPainter(std::unique_ptr<Impl> value) : impl(std::move(value)) {}
UiPainter::~UiPainter() = default;

std::uint64_t UiPainter::Prepare(int width, int height) {
  impl->vertices.clear();
  impl->runs.clear();
  impl->width = width;
  impl->height = height;
  if (UISystem* ui = UISystem::Find()) {
    const InputField* focused = ui->FocusedField();
    const Text* caretLabel = focused ? focused->TextComponent() : nullptr;
    for (Graphic* g : ui->DrawnGraphics()) {
      if (!g->IsActiveAndEnabled()) continue;
      if (g->Kind() == GraphicKind::Image) {
        impl->PaintImage(static_cast<const Image&>(*g));
      } else {
        const auto& text = static_cast<const Text&>(*g);
        impl->PaintText(text, &text == caretLabel ? focused : nullptr);
      }
    }
  }
  impl->prepared = impl->Digest();
  return impl->prepared;
}

void UiPainter::Draw() {
  impl->Flush();
}

}  // namespace engine
