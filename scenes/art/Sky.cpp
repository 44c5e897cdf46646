/*
 * Builds the sky's geometry: a gradient dome, a ring of far land or city blocks, and a sun disc,
 * along with each theme's colours for them. Dome and horizon vertices carry a blend weight in
 * place of a colour, and PaintWeights sets up a material so that weight 0 shows one colour and
 * weight 1 another. A change of theme colours therefore needs no new dome. HorizonMesh draws its
 * outline from a seeded Dice, so the order of draws in the functions it calls shapes the land.
 */
#include "scenes/art/Sky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Units.h"
#include "scenes/art/Dice.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kDegree = engine::kPi / 180;
// The land's foot, far enough below the eye to meet the haze under the horizon.
constexpr float kFoot = -30;
// Each segment covers 2° of the ring.
constexpr int kRingSegments = 180;

// Gathers one mesh. Build moves both lists out, so it is called once, as the last step.
struct Weighted {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // The normal points back at the origin, where the viewer is taken to be, so p must not be the
  // origin itself.
  std::uint32_t Add(const Vec3& p, float w) {
    vertices.push_back({p, -glm::normalize(p), {0, 0}, {w, w, w, 1}});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  // Corners go round the quad in order; the two triangles share the diagonal from a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  std::shared_ptr<const engine::Mesh> Build(const char* name) {
    return std::make_shared<const engine::Mesh>(name, std::move(vertices), std::move(indices));
  }
};

// Smooth noise round the ring in 0..1: `points` random values eased into each other, the last
// running back into the first so the ring has no seam.
std::vector<float> RingNoise(Dice& dice, int points) {
  std::vector<float> knots(static_cast<std::size_t>(points));
  for (float& k : knots) k = dice.Next();
  std::vector<float> out(kRingSegments);
  for (int i = 0; i < kRingSegments; ++i) {
    // With 18 points each spans 10 segments. Segment 175 lands at 17.5, halfway between knot 17
    // and knot 0, which is how the ring closes.
    const float at = static_cast<float>(i) * static_cast<float>(points) / kRingSegments;
    const int k0 = static_cast<int>(at) % points, k1 = (k0 + 1) % points;
    const float t = at - std::floor(at), ease = t * t * (3 - 2 * t);
    out[static_cast<std::size_t>(i)] = knots[k0] + (knots[k1] - knots[k0]) * ease;
  }
  return out;
}

float SmoothStep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The road runs along +z and the camera looks along it: land behind it is never seen, only
// within 120° either side of straight ahead (a turned or shaken camera included).
bool Ahead(float segment) {
  return std::cos(2 * engine::kPi * segment / kRingSegments) > -0.5f;
}

// Angle 0 is straight ahead along +z and grows towards +x. The remainder makes segment 180 give
// exactly the same point as segment 0, so no crack opens.
Vec3 OnRing(float radius, int segment, float y) {
  const float a = 2 * engine::kPi * static_cast<float>(segment % kRingSegments) / kRingSegments;
  return {radius * std::sin(a), y, radius * std::cos(a)};
}

// One ridge line round the ring: its heights, and the weight at its crest (snow below 0).
struct Ridge {
  float radius;
  std::vector<float> heights;
  std::vector<float> crest;
};

void AddRidge(Weighted& m, const Ridge& r, float landWeight) {
  // Remembers where this ridge starts, since a second one is appended to the same mesh and its
  // indices must be offset.
  const auto first = static_cast<std::uint32_t>(m.vertices.size());
  for (int i = 0; i <= kRingSegments; ++i) {
    const auto s = static_cast<std::size_t>(i % kRingSegments);
    // Profile can give heights below zero for a coast; the floor of 0.3 keeps the upper rows above
    // the one at y = 0, so no quad folds over.
    const float h = std::max(r.heights[s], 0.3f);
    m.Add(OnRing(r.radius, i, kFoot), 0);
    m.Add(OnRing(r.radius, i, 0), 0.45f * landWeight);
    m.Add(OnRing(r.radius, i, h * 0.6f), landWeight);
    // A negative crest weight carries the blend past the colour at 0, away from the land's colour,
    // and that makes the snow.
    m.Add(OnRing(r.radius, i, h), r.crest[s] * landWeight);
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kRingSegments); ++i) {
    // Only the faces behind are left out. Their vertices stay, so that column i always begins at
    // first + i * 4.
    if (!Ahead(static_cast<float>(i) + 0.5f)) continue;
    for (std::uint32_t row = 0; row < 3; ++row) {
      const std::uint32_t a = first + i * 4 + row, b = a + 4;
      m.Quad(a, b, b + 1, a + 1);
    }
  }
}

Ridge Profile(HorizonKind kind, Dice& dice, float radius, float scale) {
  Ridge r{radius, std::vector<float>(kRingSegments), std::vector<float>(kRingSegments, 1)};
  // These two draws come before the peaks for every kind; swapping them would change the land a
  // seed gives.
  const std::vector<float> broad = RingNoise(dice, 18), fine = RingNoise(dice, 70);
  std::vector<float> peaks(kRingSegments, 0);
  if (kind == HorizonKind::Peaks) {
    for (int p = 0; p < 22; ++p) {
      const float at = dice.Range(0, kRingSegments), top = dice.Range(35, 90) * scale;
      // The peak falls in a straight line to nothing within 4 to 9 segments: a top of 60 over 6
      // loses 10 m per segment and ends 12° away.
      const float slope = top / dice.Range(4, 9);  // metres per segment
      for (int i = 0; i < kRingSegments; ++i) {
        float d = std::abs(static_cast<float>(i) - at);
        // Takes the shorter way round: from segment 178 to a peak at 2 is 4 segments, not 176.
        d = std::min(d, kRingSegments - d);
        peaks[static_cast<std::size_t>(i)] =
            std::max(peaks[static_cast<std::size_t>(i)], top - slope * d);
      }
    }
  }
  for (std::size_t i = 0; i < r.heights.size(); ++i) {
    const float b = broad[i], f = fine[i];
    float& h = r.heights[i];
    switch (kind) {
      case HorizonKind::Hills:
        h = (8 + 24 * b + 6 * f) * scale;
        break;
      // Before the ripple and the scale, ground lies at 4 while b is below 0.48, at 30 once past
      // 0.53 and at 42 past 0.76.
      case HorizonKind::Mesas:
        // Flat tops on steep sides: the noise cut into two levels.
        h = (4 + 26 * SmoothStep(0.48f, 0.53f, b) + 12 * SmoothStep(0.72f, 0.76f, b) + 2 * f) *
            scale;
        r.crest[i] = 0.85f;
        break;
      case HorizonKind::Peaks:
        // top was already multiplied by scale, so only the foothills are scaled here. The lower
        // peaks stay under the snow line of 55 * scale and keep a bare crest.
        h = std::max(peaks[i] + 4 * f, (10 + 12 * b) * scale);
        if (h > 55 * scale) r.crest[i] = -0.7f;
        break;
      case HorizonKind::Coast:
        h = (22 * b - 8 + 4 * f) * scale;
        break;
      // Heights stay 0 here; HorizonMesh sends this kind to AddSkyline and does not ask for a
      // profile.
      case HorizonKind::Skyline:
        break;
    }
  }
  return r;
}

// Blocks of a far city: flat-topped, of many widths and heights, with the odd gap.
void AddSkyline(Weighted& m, Dice& dice, float radius, float landWeight, float scale) {
  float at = 0;
  while (at < kRingSegments) {
    const float width = dice.Range(0.6f, 2.6f);
    const bool gap = dice.Next() < 0.12f;
    const float h = gap ? 2.0f : dice.Range(10, 58) * scale * (dice.Next() < 0.15f ? 1.5f : 1);
    // The block's numbers are drawn before this test, so hidden blocks use up their share and the
    // cut-off does not alter those in view.
    if (!Ahead(at + width / 2)) {
      at += width;
      continue;
    }
    const float a0 = 2 * engine::kPi * at / kRingSegments;
    // Cuts the last block at the full circle so it does not run into the first.
    const float a1 = 2 * engine::kPi * std::min<float>(at + width, kRingSegments) / kRingSegments;
    auto p = [radius](float a, float y) {
      return Vec3(radius * std::sin(a), y, radius * std::cos(a));
    };
    // Blocks share no vertices with their neighbours, which keeps the step between two heights
    // upright.
    const std::uint32_t f0 = m.Add(p(a0, kFoot), 0), f1 = m.Add(p(a1, kFoot), 0);
    const std::uint32_t b0 = m.Add(p(a0, 0), 0.45f * landWeight),
                        b1 = m.Add(p(a1, 0), 0.45f * landWeight);
    const std::uint32_t t0 = m.Add(p(a0, h), landWeight), t1 = m.Add(p(a1, h), landWeight);
    m.Quad(f0, f1, b1, b0);
    m.Quad(b0, b1, t1, t0);
    at += width;
  }
}

struct DomeRing {
  float elevation, weight;
};
// Elevations in degrees must rise from row to row: SkyDomeWeight searches them in order and
// SkyDomeMesh makes the last one a single point. Most of the change lies low, near the horizon.
constexpr std::array<DomeRing, 10> kDome = {{{-15, 0},
                                             {0, 0},
                                             {2, 0.1f},
                                             {5, 0.22f},
                                             {9, 0.36f},
                                             {15, 0.52f},
                                             {24, 0.7f},
                                             {38, 0.86f},
                                             {58, 0.96f},
                                             {90, 1}}};

}  // namespace

SkyLook SkyLookOf(Theme theme) {
  SkyLook look;
  look.horizon = SkyColor(theme);
  switch (theme) {
    case Theme::Autumn:
      look.zenith = {0.42f, 0.42f, 0.68f, 1};
      look.sun = {1, 0.8f, 0.5f, 1};
      look.sunGlow = {1, 0.55f, 0.25f, 1};
      look.sunRadius = 2.6f;
      look.horizonKind = HorizonKind::Hills;
      look.land = {0.52f, 0.36f, 0.27f, 1};
      // The autumn road runs into a low, reddening sun: dusk, with the cars' lamps on.
      look.darkness = 0.6f;
      break;
    case Theme::Desert:
      look.zenith = {0.36f, 0.56f, 0.88f, 1};
      look.sun = {1, 1, 0.93f, 1};
      look.sunGlow = {1, 0.9f, 0.6f, 1};
      look.sunRadius = 2.1f;
      look.horizonKind = HorizonKind::Mesas;
      look.land = {0.76f, 0.45f, 0.3f, 1};
      break;
    case Theme::Snow:
      look.zenith = {0.5f, 0.62f, 0.84f, 1};
      look.sun = {1, 1, 1, 1};
      look.sunGlow = {0.85f, 0.92f, 1, 1};
      look.sunRadius = 1.8f;
      look.horizonKind = HorizonKind::Peaks;
      look.land = {0.4f, 0.47f, 0.6f, 1};
      break;
    case Theme::Bridge:
      look.zenith = {0.16f, 0.42f, 0.84f, 1};
      look.sun = {1, 0.98f, 0.9f, 1};
      look.sunGlow = {1, 0.88f, 0.65f, 1};
      look.sunRadius = 2.0f;
      look.horizonKind = HorizonKind::Coast;
      look.land = {0.3f, 0.46f, 0.46f, 1};
      break;
    case Theme::City:
    default:
      look.zenith = {0.27f, 0.47f, 0.83f, 1};
      look.sun = {1, 0.97f, 0.88f, 1};
      look.sunGlow = {1, 0.86f, 0.6f, 1};
      look.sunRadius = 1.8f;
      look.horizonKind = HorizonKind::Skyline;
      look.land = {0.4f, 0.47f, 0.6f, 1};
      break;
  }
  return look;
}

// A unit vector 5° above the horizon and 27° from +z towards +x, roughly (0.45, 0.09, 0.89).
Vec3 SunDirection() {
  const float elevation = 5 * kDegree, azimuth = 27 * kDegree;
  return {std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
          std::cos(elevation) * std::cos(azimuth)};
}

// Interpolates between the two rings around the angle and holds the end weights beyond them. At
// 12°, halfway from 9 to 15, it gives 0.44.
float SkyDomeWeight(float elevationDegrees) {
  if (elevationDegrees <= kDome.front().elevation) return kDome.front().weight;
  for (std::size_t i = 1; i < kDome.size(); ++i)
    if (elevationDegrees <= kDome[i].elevation) {
      const DomeRing &a = kDome[i - 1], &b = kDome[i];
      return a.weight +
             (b.weight - a.weight) * (elevationDegrees - a.elevation) / (b.elevation - a.elevation);
    }
  return kDome.back().weight;
}

std::shared_ptr<const engine::Mesh> SkyDomeMesh() {
  static const std::shared_ptr<const engine::Mesh> dome = [] {
    constexpr int kSegments = 32;
    Weighted m;
    // Stops before the last ring, whose points would all fall together at the zenith; the single
    // vertex top replaces them.
    for (std::size_t r = 0; r + 1 < kDome.size(); ++r) {
      const float e = kDome[r].elevation * kDegree;
      for (int s = 0; s <= kSegments; ++s) {
        const float a = 2 * engine::kPi * static_cast<float>(s % kSegments) / kSegments;
        m.Add({std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)}, kDome[r].weight);
      }
    }
    const std::uint32_t top = m.Add({0, 1, 0}, kDome.back().weight);
    // 33 vertices per ring, the last repeating the first, so quads need no wrap at the seam.
    const std::uint32_t width = kSegments + 1;
    for (std::uint32_t r = 0; r + 2 < kDome.size(); ++r)
      for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
        const std::uint32_t a = r * width + s;
        m.Quad(a, a + 1, a + width + 1, a + width);
      }
    // Index of the first vertex of the 58° ring (8 * 33 = 264), from which a fan closes the dome
    // at top.
    const std::uint32_t last = static_cast<std::uint32_t>(kDome.size() - 2) * width;
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s)
      m.indices.insert(m.indices.end(), {last + s, last + s + 1, top});
    return m.Build("SkyDome");
  }();
  return dome;
}

std::shared_ptr<const engine::Mesh> HorizonMesh(HorizonKind kind, std::uint32_t seed) {
  Dice dice(seed);
  Weighted m;
  // A hazier ridge behind a nearer one.
  if (kind == HorizonKind::Skyline) {
    // The farther row is scaled taller so that it shows above the nearer one, and its weight of
    // 0.55 fades it into the haze.
    AddSkyline(m, dice, kHorizonRadius + 18, 0.55f, 1.25f);
    AddSkyline(m, dice, kHorizonRadius, 1, 0.8f);
  } else {
    AddRidge(m, Profile(kind, dice, kHorizonRadius + 18, 1.3f), 0.55f);
    AddRidge(m, Profile(kind, dice, kHorizonRadius, 0.75f), 1);
  }
  return m.Build("Horizon");
}

std::shared_ptr<const engine::Mesh> SunDiscMesh() {
  static const std::shared_ptr<const engine::Mesh> disc = [] {
    constexpr int kSegments = 28;
    Weighted m;
    const std::uint32_t centre = static_cast<std::uint32_t>(m.vertices.size());
    // Pushed directly, because Add would normalise a zero vector for the centre. The disc has
    // radius 1 and faces -z, and its size is left to whoever places it.
    m.vertices.push_back({{0, 0, 0}, {0, 0, -1}, {0, 0}, {}});
    for (int s = 0; s < kSegments; ++s) {
      const float a = 2 * engine::kPi * static_cast<float>(s) / kSegments;
      m.vertices.push_back({{std::cos(a), std::sin(a), 0}, {0, 0, -1}, {0, 0}, {}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s)
      m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 1 + (s + 1) % kSegments});
    return m.Build("SunDisc");
  }();
  return disc;
}

// Unlit and free of fog because the weights already hold the fade into haze. The colours stay
// black until PaintWeights sets them; each call gives a separate material.
std::shared_ptr<engine::Material> WeightedSkyMaterial() {
  auto m = engine::Material::Create({0, 0, 0, 1});
  m->Unlit(true);
  m->Fogged(false);
  return m;
}

// Weight w shows atZero + w * (atOne - atZero): from 0.62 to 0.27, a weight of 0.52 gives about
// 0.44. The difference can be negative, so it must reach the material unclamped.
void PaintWeights(engine::Material& material, const Color& atZero, const Color& atOne) {
  material.EmissionColor({atZero.r, atZero.g, atZero.b, 1});
  material.Color({atOne.r - atZero.r, atOne.g - atZero.g, atOne.b - atZero.b, 1});
}

}  // namespace scenes::art
