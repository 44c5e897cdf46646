/*
 * Turns a row of cross-sections into a closed, faceted solid. BodySection and GlassSection set out
 * the four right-hand corners of a section, Between blends two sections, and Loft mirrors each one
 * into a ring of eight points, bridges neighbouring rings with quads and closes the ends. They all
 * share one corner order, underside first and top last, and TintOf depends on it to match faces
 * with tints.
 */
#include "scenes/art/cars/Loft.h"

#include <algorithm>

namespace scenes::art::cars {

using engine::Vec2;
using engine::Vec3;

namespace {

// The ring of a section at its z: right half upwards, then the left half downwards.
std::array<Vec3, 8> Ring(const Section& s) {
  std::array<Vec3, 8> ring;
  for (int i = 0; i < 4; ++i) {
    ring[i] = Vec3(s.half[i].x, s.half[i].y, s.z);
    ring[7 - i] = Vec3(-s.half[i].x, s.half[i].y, s.z);
  }
  return ring;
}

// Which tint the face from ring corner k to k + 1 takes.
int TintOf(int k) {
  switch (k) {
    case 7:
      return 0;  // the underside
    case 0:
    case 6:
      return 1;
    case 1:
    case 5:
      return 2;
    default:
      return 3;  // bevels and the top
  }
}

Vec3 Inside(const std::array<Vec3, 8>& ring) {
  Vec3 centre(0);
  for (const Vec3& p : ring) centre += p;
  return centre / 8.0f;
}

}  // namespace

Section BodySection(float z, float bottom, float shoulder, float top, float halfWidth,
                    float topHalfWidth) {
  // The lip is at most 0.08 high and shrinks on a shallow side: with bottom 0.48 and shoulder 0.56
  // it is 0.08 * 0.3 = 0.024, so it stays below the shoulder.
  const float lip = std::min(0.08f, (shoulder - bottom) * 0.3f);
  Section s;
  s.z = z;
  s.half = {Vec2(halfWidth * 0.9f, bottom), Vec2(halfWidth, bottom + lip),
            Vec2(halfWidth, shoulder), Vec2(topHalfWidth, top)};
  return s;
}

Section GlassSection(float z, float belt, float roof, float beltHalfWidth, float roofHalfWidth) {
  const float h = roof - belt;
  Section s;
  s.z = z;
  s.half = {Vec2(beltHalfWidth, belt), Vec2(beltHalfWidth * 0.985f, belt + h * 0.35f),
            Vec2(roofHalfWidth + (beltHalfWidth - roofHalfWidth) * 0.2f, belt + h * 0.85f),
            Vec2(roofHalfWidth * 0.8f, roof)};
  return s;
}

Section Between(const Section& a, const Section& b, float z) {
  // Equal z would divide by zero, so a's corners are used as they are. A z beyond the pair is not
  // clamped but extrapolates, and the tints come from a.
  const float t = a.z == b.z ? 0.0f : (z - a.z) / (b.z - a.z);
  Section s = a;
  s.z = z;
  for (int i = 0; i < 4; ++i) s.half[i] = a.half[i] + (b.half[i] - a.half[i]) * t;
  return s;
}

void Loft(FacetMesh& mesh, const std::vector<Section>& sections) {
  if (sections.size() < 2) return;
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    const std::array<Vec3, 8> front = Ring(sections[i]), rear = Ring(sections[i + 1]);
    const Vec3 inside = (Inside(front) + Inside(rear)) * 0.5f;
    for (int k = 0; k < 8; ++k) {
      const int next = (k + 1) % 8;
      // A segment takes its tints from its front section, so the last section's tints show only on
      // the rear cap.
      mesh.Quad(front[k], front[next], rear[next], rear[k], inside,
                sections[i].tint[static_cast<std::size_t>(TintOf(k))]);
    }
  }
  for (const Section* cap : {&sections.front(), &sections.back()}) {
    const std::array<Vec3, 8> ring = Ring(*cap);
    // Inside is a step into the solid from the cap.
    const float into = cap == &sections.front() ? -0.1f : 0.1f;
    mesh.Face(std::vector<Vec3>(ring.begin(), ring.end()), Inside(ring) + Vec3(0, 0, into),
              cap->tint[2]);
  }
}

}  // namespace scenes::art::cars
