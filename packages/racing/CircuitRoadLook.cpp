#include "packages/racing/CircuitRoadLook.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/internal/MeshBuilder.h"

namespace packages::racing {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Straights whose height changes by less than this are drawn as one slice.
constexpr float kFlat = 0.01f;
// Slices of a straight that climbs or falls.
constexpr float kSlopeSlice = 6;
// The inside edge of a bend's bands stops this short of the bend's centre.
constexpr float kCentreGap = 0.5f;

// Where the road crosses the line at one place.
struct Section {
  Vec3 centre;
  Vec3 right;
  Vec3 up;
  float height = 0;
  // How far each side's bands may reach before they fold over a bend's centre: [left, right].
  float reach[2] = {1e9f, 1e9f};
};

Section SectionAt(const CircuitLine& line, float s) {
  Section x;
  x.centre = line.At(s);
  x.height = x.centre.y;
  x.right = line.Right(s);
  const Vec3 along = glm::normalize(line.Heading(s) + Vec3(0, line.Slope(s), 0));
  x.up = glm::normalize(Vec3(0, 1, 0) - along * along.y);
  const float k = line.Curvature(s);
  if (k > 0) x.reach[1] = 1 / k - kCentreGap;
  if (k < 0) x.reach[0] = -1 / k - kCentreGap;
  return x;
}

// Places along piece p where slices of the road begin and end.
std::vector<float> SliceEnds(const CircuitLine& line, const CircuitLine::Piece& p,
                             const RoadLook& look) {
  int slices = 1;
  if (p.bend) {
    slices = static_cast<int>(std::ceil(p.length / std::max(0.5f, look.kerbBlock)));
  } else {
    const float y0 = line.At(p.start).y;
    bool flat = true;
    for (int k = 1; k <= 4 && flat; ++k)
      flat = std::fabs(line.At(p.start + p.length * static_cast<float>(k) / 4).y - y0) < kFlat;
    if (!flat) slices = static_cast<int>(std::ceil(p.length / kSlopeSlice));
  }
  slices = std::max(1, slices);
  std::vector<float> ends;
  for (int k = 0; k <= slices; ++k)
    ends.push_back(p.start + p.length * static_cast<float>(k) / static_cast<float>(slices));
  return ends;
}

class RoadPieces {
 public:
  RoadPieces(GameObject& road, const RoadLook& look, float outerEdge)
      : road(road),
        look(look),
        outerEdge(std::max(outerEdge, look.roadWidth / 2 + look.kerbWidth)) {
    asphalt = engine::Material::Create(look.asphalt, look.asphaltTexture);
    paint = engine::Material::Create({1, 1, 1, 1});
  }

  void Slice(const Section& a, const Section& b, float s0, float s1, bool kerbs, int index) {
    const float half = look.roadWidth / 2;
    const float edge = half - look.lineWidth;
    // Asphalt across, one texture repeat per road width along.
    const Vec2 uv[4] = {{0, s0 / look.roadWidth},
                        {1, s0 / look.roadWidth},
                        {1, s1 / look.roadWidth},
                        {0, s1 / look.roadWidth}};
    surface.Quad(Across(a, -edge), Across(a, edge), Across(b, edge), Across(b, -edge), a.up + b.up,
                 {1, 1, 1, 1}, uv);
    // In a bend the kerb takes the edge line's place.
    const Color& kerb = index % 2 ? look.kerbB : look.kerbA;
    for (const float sign : {-1.0f, 1.0f}) {
      if (kerbs) {
        Band(a, b, sign * edge, sign * (half + look.kerbWidth), kerb);
      } else {
        Band(a, b, sign * edge, sign * half, look.line);
        Band(a, b, sign * half, sign * (half + look.kerbWidth), look.vergeColor);
      }
      Band(a, b, sign * (half + look.kerbWidth), sign * outerEdge, look.vergeColor);
      Embankment(a, b, sign);
    }
    covered += s1 - s0;
    if (covered >= RoadLook::kPieceLength) Flush();
  }

  void Flush() {
    if (!surface.Empty()) Add("RoadSurface", surface.Take("RoadSurface"), asphalt);
    if (!markings.Empty()) Add("RoadMarkings", markings.Take("RoadMarkings"), paint);
    covered = 0;
  }

 private:
  // The point `offset` metres right of the line (left when negative), held short of the
  // centre of a bend on that side.
  static Vec3 Across(const Section& x, float offset) {
    const int side = offset < 0 ? 0 : 1;
    const float reach = std::min(std::fabs(offset), x.reach[side]);
    return x.centre + x.right * (offset < 0 ? -reach : reach);
  }

  void Band(const Section& a, const Section& b, float from, float to, const Color& c) {
    markings.Quad(Across(a, from), Across(a, to), Across(b, to), Across(b, from), a.up + b.up, c);
  }

  // From the verge's outer edge down to the ground, where the road stands above it.
  void Embankment(const Section& a, const Section& b, float sign) {
    if (std::max(a.height, b.height) - look.groundLevel < 0.1f) return;
    auto foot = [&](const Section& x) {
      const float run = (x.height - look.groundLevel) * look.embankmentRun;
      Vec3 p = Across(x, sign * (outerEdge + run));
      const float reached = glm::length(MeshBuilder::Flat(p - x.centre)) - outerEdge;
      // Held short of a bend's centre, the slope ends part way down.
      p.y = x.height - std::max(0.0f, reached) / std::max(0.01f, look.embankmentRun);
      return p;
    };
    const Vec3 outward = a.right * sign + Vec3(0, 0.6f, 0);
    markings.Quad(Across(a, sign * outerEdge), foot(a), foot(b), Across(b, sign * outerEdge),
                  outward, look.embankment);
  }

  void Add(const char* name, std::shared_ptr<const engine::Mesh> mesh,
           const std::shared_ptr<engine::Material>& material) {
    GameObject& o = GameObject::Create(name, &road);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  }

  GameObject& road;
  const RoadLook& look;
  float outerEdge;
  std::shared_ptr<engine::Material> asphalt, paint;
  MeshBuilder surface, markings;
  float covered = 0;
};

}  // namespace

GameObject& BuildRoadLook(GameObject& parent, const CircuitLine& line, const RoadLook& look,
                          float outerEdge) {
  GameObject& road = GameObject::Create("Road", &parent);
  road.GetTransform().SetPositionAndRotation(Vec3(0), engine::Identity());
  RoadPieces pieces(road, look, outerEdge);
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (p.length <= 0) continue;
    const bool kerbs = p.bend && p.radius < look.kerbRadius;
    const std::vector<float> ends = SliceEnds(line, p, look);
    Section a = SectionAt(line, ends.front());
    for (std::size_t k = 1; k < ends.size(); ++k) {
      // Inside one piece: a bend's sections take its own curvature, even at its ends.
      const Section b = SectionAt(line, ends[k] - (k + 1 == ends.size() ? 1e-3f : 0.0f));
      pieces.Slice(a, b, ends[k - 1], ends[k], kerbs, static_cast<int>(k));
      a = b;
    }
  }
  pieces.Flush();
  return road;
}

}  // namespace packages::racing
