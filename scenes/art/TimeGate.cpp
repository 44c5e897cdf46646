/*
 * Builds the gate in two stages. MakeTimeGateLook does the costly work once per layout: it bends
 * the arch mesh, creates the materials, paints the label and sizes the board from the painted
 * image. TimeGate then only places boxes, the arch and a quad under a new object, taking every
 * position from the layout stored in the look, so one look can serve many gates.
 */
#include "scenes/art/TimeGate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/render/SignPainter.h"
#include "engine/render/Texture.h"
#include "scenes/art/MeshPart.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kPillarWidth = 1.0f;
constexpr float kArchThickness = 0.9f;
constexpr float kArchDepth = 1.0f;
constexpr float kBoardHeight = 2.8f;
// Straight pieces that stand in for the curve; with four sides each and two end caps the arch has
// 14 × 4 + 2 = 58 quads.
constexpr int kArchSegments = 14;

// Collects flat-shaded quads. Each has four vertices of its own, so neighbouring faces keep
// separate normals and the edges stay sharp.
struct SolidBuilder {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // Four corners round the edge, turned so the face looks along `outward`.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec3& outward) {
    // Swapping b and d reverses the winding but keeps the corners in order round the edge, so
    // callers need not care which way they list them.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, d);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Vec3 n = glm::normalize(outward);
    for (const Vec3& p : {a, b, c, d}) vertices.push_back({p, n, {0, 0}, {}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

// A beam of rectangular section bent along a circular arc from (-half, 0) over a crown `rise`
// higher to (half, 0), in the xy plane and `depth` deep along z; closed, so its back faces are
// never drawn.
std::shared_ptr<const engine::Mesh> ArchMesh(float half, float rise, float thickness, float depth) {
  // A flat arch would divide by zero in the next line.
  rise = std::max(rise, 0.1f);
  // The circle through both ends and the crown. For a span of 21 and a rise of 3: (10.5² + 3²) / 6
  // = 19.875, its centre 16.875 below the ends, and the arc sweeps about 32 degrees to either
  // side.
  const float radius = (half * half + rise * rise) / (2 * rise);
  const float centreY = rise - radius;
  const float sweep = std::asin(std::clamp(half / radius, 0.0f, 1.0f));
  std::vector<float> angles;
  for (int i = 0; i <= kArchSegments; ++i)
    angles.push_back(-sweep + 2 * sweep * static_cast<float>(i) / kArchSegments);
  // Angles count from straight up, so 0 is the crown and negative ones lie to the left.
  auto at = [&](float angle, float r, float z) {
    return Vec3(r * std::sin(angle), centreY + r * std::cos(angle), z);
  };
  const float inner = radius - thickness / 2, outer = radius + thickness / 2;
  const float front = -depth / 2, back = depth / 2;
  SolidBuilder b;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const float a0 = angles[i], a1 = angles[i + 1], mid = (a0 + a1) / 2;
    // One normal for the whole piece, taken at its middle angle.
    const Vec3 radial(std::sin(mid), std::cos(mid), 0);
    b.Quad(at(a0, outer, front), at(a1, outer, front), at(a1, outer, back), at(a0, outer, back),
           radial);
    b.Quad(at(a0, inner, front), at(a1, inner, front), at(a1, inner, back), at(a0, inner, back),
           -radial);
    b.Quad(at(a0, inner, front), at(a1, inner, front), at(a1, outer, front), at(a0, outer, front),
           {0, 0, -1});
    b.Quad(at(a0, inner, back), at(a1, inner, back), at(a1, outer, back), at(a0, outer, back),
           {0, 0, 1});
  }
  for (const float end : {angles.front(), angles.back()}) {
    const Vec3 along(std::cos(end), -std::sin(end), 0);  // the arc's direction at that end
    // The direction runs left to right, so it points into the beam at the left end and is turned
    // round there.
    const Vec3 out = end < 0 ? -along : along;
    b.Quad(at(end, inner, front), at(end, outer, front), at(end, outer, back), at(end, inner, back),
           out);
  }
  return std::make_shared<const engine::Mesh>("TimeGateArch", std::move(b.vertices),
                                              std::move(b.indices));
}

// A 0 to 1 channel as 0 to 255, rounded to the nearest; values outside are clamped, so two hex
// digits are enough.
int Byte(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

std::shared_ptr<engine::Material> Glowing(const Color& c, float glow) {
  auto m = engine::Material::Create(c);
  m->EmissionColor({c.r * glow, c.g * glow, c.b * glow, 1});
  return m;
}

}  // namespace

std::string TimeGateLabel(float seconds) {
  if (!std::isfinite(seconds)) seconds = 0;
  // Rounding comes before the choice of format, so 10.04 reads \"+10 s\" and not \"+10.0 s\",
  // while 7.46 reads \"+7.5 s\". A value that is not finite counts as 0.
  const float tenths = std::round(seconds * 10) / 10;
  char text[32];
  if (tenths == std::round(tenths))
    std::snprintf(text, sizeof text, "%+.0f s", static_cast<double>(tenths));
  else
    std::snprintf(text, sizeof text, "%+.1f s", static_cast<double>(tenths));
  return text;
}

std::shared_ptr<const TimeGateLook> MakeTimeGateLook(const TimeGateLayout& layout) {
  auto look = std::make_shared<TimeGateLook>();
  look->layout = layout;
  look->arch = ArchMesh(layout.span / 2, layout.rise, kArchThickness, kArchDepth);
  look->steel = engine::Material::Create({0.16f, 0.18f, 0.22f, 1});
  look->steel->Gloss(0.35f);
  look->glow = Glowing(layout.accent, 0.55f);
  look->frame = Glowing({0.05f, 0.06f, 0.08f, 1}, 0);

  const std::string label = TimeGateLabel(layout.seconds);
  char accent[16];
  std::snprintf(accent, sizeof accent, " #%02X%02X%02X", Byte(layout.accent.r),
                Byte(layout.accent.g), Byte(layout.accent.b));
  // The name holds the two layout values the picture depends on, label and accent; the default
  // layout gives \"time-gate +10 s #33F273\". Anything else that comes to vary the painting must
  // go into the name too, or gates would share the wrong picture.
  look->labelTexture = "time-gate " + label + accent;
  // Painted once a process: every later run's gates take the same texture.
  if (!engine::Textures::Has(look->labelTexture)) {
    engine::SignStyle style;
    style.capHeight = 64;
    style.padding = 20;
    style.outlineWidth = 5;
    style.ink = {0.85f, 1, 0.88f, 1};
    style.outline = {layout.accent.r * 0.45f, layout.accent.g * 0.45f, layout.accent.b * 0.45f, 1};
    style.background = {0.04f, 0.07f, 0.1f, 1};
    engine::Textures::Add(look->labelTexture, engine::PaintSign(label, style));
  }
  const auto image = engine::Textures::Find(look->labelTexture);
  // Within the arch's span, however long the label; never stretched.
  const float aspect =
      image ? static_cast<float>(image->width) / static_cast<float>(image->height) : 3;
  // With a span of 21 the board may be (21 − 2) × 0.8 = 15.2 wide, so a label more than about 5.4
  // times as wide as high lowers the board below 2.8 instead of widening it further.
  look->boardHeight = std::min(kBoardHeight, (layout.span - 2 * kPillarWidth) * 0.8f / aspect);
  look->boardWidth = look->boardHeight * aspect;
  look->label = engine::Material::Create({1, 1, 1, 1}, look->labelTexture);
  look->label->Unlit(true);
  // The quad's v runs up, the image's rows down.
  look->label->MainTextureScale({1, -1});
  // The flip alone would run v from 0 to -1; the offset makes it 1 to 0.
  look->label->MainTextureOffset({0, 1});
  return look;
}

GameObject& TimeGate(GameObject& parent, const TimeGateLook& look) {
  const TimeGateLayout& l = look.layout;
  GameObject& gate = GameObject::Create("TimeGate", &parent);
  const float half = l.span / 2, top = l.pillarHeight;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = l.centreX + side * half;
    Part(gate, "Pillar", engine::Mesh::Box(), look.steel, {x, top / 2, 0},
         {kPillarWidth, top, kPillarWidth});
    Part(gate, "PillarFoot", engine::Mesh::Box(), look.steel, {x, 0.3f, 0},
         {kPillarWidth * 1.6f, 0.6f, kPillarWidth * 1.6f});
    // A lit strip down the face towards the road, and one towards the coming cars.
    Part(gate, "PillarGlow", engine::Mesh::Box(), look.glow,
         {x - side * (kPillarWidth / 2 + 0.03f), top / 2 + 0.3f, 0}, {0.12f, top - 1.4f, 0.4f});
    // Both strips are sunk 0.03 into the pillar and stand out 0.09, so no faces coincide. They run
    // from 1 m above the ground, clear of the foot, to 0.4 m below the top.
    Part(gate, "PillarGlow", engine::Mesh::Box(), look.glow,
         {x, top / 2 + 0.3f, -kPillarWidth / 2 - 0.03f}, {0.4f, top - 1.4f, 0.12f});
  }
  // The arch mesh has its ends at y = 0, so it is placed at the height of the pillars' tops.
  Part(gate, "Arch", look.arch, look.glow, {l.centreX, top, 0}, Vec3(1));

  // The board hangs from the crown, its face towards the coming cars.
  const float boardY = top + l.rise - kArchThickness / 2 - 0.35f - look.boardHeight / 2;
  // Reaches 0.1 into the arch and a little into the board's frame, so no gap shows at either end.
  Part(gate, "Hanger", engine::Mesh::Box(), look.steel,
       {l.centreX, boardY + look.boardHeight / 2 + 0.2f, 0}, {0.15f, 0.5f, 0.15f});
  Part(gate, "Board", engine::Mesh::Box(), look.frame, {l.centreX, boardY, 0},
       {look.boardWidth + 0.3f, look.boardHeight + 0.3f, 0.3f});
  // The frame's front is at z = -0.15; the label lies 0.01 before it so that the two don't
  // flicker.
  Part(gate, "Label", engine::Mesh::Quad(), look.label, {l.centreX, boardY, -0.16f},
       {look.boardWidth, look.boardHeight, 1});

  // As long as the gap between the pillars' inner faces: 20 for a span of 21.
  Part(gate, "GateLine", engine::Mesh::Box(), look.glow, {l.centreX, 0.02f, 0},
       {l.span - kPillarWidth, 0.04f, 0.6f});
  return gate;
}

}  // namespace scenes::art
