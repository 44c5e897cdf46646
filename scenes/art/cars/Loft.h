#pragma once
// A lofted solid: cross-sections across the car (x sideways, y up) at points along it (z), joined
// face to face and capped at both ends. A section is symmetric about x = 0 and given by its
// right half from the underside up to the top; the halves are mirrored into one convex ring.
// Sections run from the front (largest z) to the rear.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/art/cars/FacetMesh.h"

namespace scenes::art::cars {

struct Section {
  float z = 0;
  // Right-half corners (x > 0) from the underside's edge up to the top's edge.
  std::array<engine::Vec2, 4> half{};
  // Tint of each of the ring's four kinds of face: the underside, the lower lip, the side and
  // the bevel with the top (the top takes the bevel's).
  std::array<engine::Color, 4> tint{};
};

// A body section: the underside tucked in, a short lip, the side up to the shoulder and a bevel
// to a narrower top.
Section BodySection(float z, float bottom, float shoulder, float top, float halfWidth,
                    float topHalfWidth);
// A glasshouse section from the belt (at beltHalfWidth) to the roof (at roofHalfWidth), its
// sides leaning in.
Section GlassSection(float z, float belt, float roof, float beltHalfWidth, float roofHalfWidth);
// The section between a and b at z, every corner taken in proportion.
Section Between(const Section& a, const Section& b, float z);

// Adds the loft's faces (and its two end caps) to mesh; needs two sections at least.
void Loft(FacetMesh& mesh, const std::vector<Section>& sections);

}  // namespace scenes::art::cars
