#pragma once
// What one family of the catalogue's cars looks like, as numbers: the body's silhouette as
// profile keys along the car, the glasshouse on it, the wheels and where the lamps sit. The
// body kit (CarBodyKit) turns a design into a model; a family's own file may add parts of its
// own (wings, fins, intakes) through its extras. Metres; the car faces +z with its wheels on
// y = 0 and the middle of its length at z = 0.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace scenes::art::cars {

// The body's cross-section at z: side up to the shoulder, a bevel to the narrower top.
struct ProfileKey {
  float z;
  float shoulder;
  float top;
  float halfWidth;
  float topHalfWidth;
};

struct Glasshouse {
  float screenBaseZ;  // where the windscreen meets the bonnet
  float roofFrontZ;   // the windscreen's top edge
  float roofRearZ;    // the rear window's top edge
  float rearBaseZ;    // where the rear window meets the deck
  float roof;         // height of the roof
  float roofHalfWidth;
  // The glass sits this far in from the edge of the body's top.
  float inset = 0.04f;
};

// A lamp of the right side (x > 0); the left one is its mirror image. A bar is one lamp across
// the car's middle instead. Pitch tilts it about x to lie along a sloping nose or tail.
struct LampSpot {
  engine::Vec3 centre{0};
  engine::Vec3 size{0.34f, 0.1f, 0.04f};
  float pitch = 0;
  bool bar = false;
};

// The materials a model's parts are drawn with, for extras to use.
struct CarMaterials {
  // paint also covers the roof and any body-coloured extra; trim is the dark plastic and
  // rubber; head and tail glow.
  std::shared_ptr<engine::Material> paint, glass, trim, rim, head, tail;
};

struct CarDesign {
  const char* name;
  // From the front key to the rear one, z falling.
  std::vector<ProfileKey> profile;
  float sill = 0.2f;  // underside height between the wheels
  Glasshouse glass;
  // The wheels stand where the level race's physics puts them (CarSettings' defaults), so the
  // arches fit in the race as on the highway.
  float wheelRadius = 0.34f;
  float tyreWidth = 0.26f;
  float wheelX = 0.78f;  // the tyres' middle
  float frontAxleZ = 1.35f;
  float rearAxleZ = -1.35f;
  LampSpot headLamp;
  LampSpot tailLamp;
  // Parts of the family's own, built as children of the model's root.
  std::function<void(engine::GameObject& root, const CarMaterials& looks)> extras;
};

// The body's section values at z, taken between the profile keys (clamped at the ends).
ProfileKey ProfileAt(const CarDesign& design, float z);

}  // namespace scenes::art::cars
