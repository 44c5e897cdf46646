#pragma once
// Turns a car design into a model: a lofted, bevelled body whose underside rises into an arch
// over each wheel, a glasshouse with windscreen and side and rear windows under a painted roof,
// wing mirrors, a dark under-tub and grille, four wheels, head, tail and signal lamps that glow,
// and the design's own extras. The body's meshes are built once per design and shared by every
// copy; each model gets materials of its own.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "scenes/art/LowPolyCar.h"
#include "scenes/art/cars/CarDesign.h"

namespace scenes::art::cars {

struct CarPaint {
  engine::Color body{0.8f, 0.2f, 0.2f, 1};
  engine::Color rim{0.8f, 0.8f, 0.82f, 1};
};

// The parts are children of root; parts.body is the lower body, whose material is the paint.
// With headLightsOn the head and tail lamps follow the scene's time of day (CarLamps.h), lit
// from dusk on; otherwise every lamp starts off for the caller to drive.
CarParts BuildDesign(engine::GameObject& root, const CarDesign& design, const CarPaint& paint,
                     bool headLightsOn);

// A part with a unit box scaled to size, turned by euler degrees, for extras.
engine::GameObject& BoxPart(engine::GameObject& parent, const char* name,
                            const std::shared_ptr<engine::Material>& material,
                            const engine::Vec3& centre, const engine::Vec3& size,
                            const engine::Vec3& euler = engine::Vec3(0));

}  // namespace scenes::art::cars
