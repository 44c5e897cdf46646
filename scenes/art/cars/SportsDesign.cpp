/*
 * Describes one car as data: its profile, sill, glass and lamps, and a callback that adds further
 * box parts to a given root. The design is built on the first call and every later call returns a
 * reference to that same object.
 */
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/Families.h"

namespace scenes::art::cars {

const CarDesign& SportsDesign() {
  static const CarDesign design = [] {
    CarDesign d;
    d.name = "Sports";
    // Low, with the wings swelling over the wheels and wide rear haunches.
    d.profile = {{2.20f, 0.48f, 0.56f, 0.88f, 0.64f},  {1.95f, 0.64f, 0.70f, 0.96f, 0.72f},
                 {1.35f, 0.80f, 0.82f, 1.00f, 0.74f},  {0.60f, 0.74f, 0.80f, 0.96f, 0.74f},
                 {-1.35f, 0.82f, 0.88f, 1.01f, 0.76f}, {-2.05f, 0.84f, 0.90f, 0.96f, 0.72f},
                 {-2.20f, 0.80f, 0.86f, 0.89f, 0.64f}};
    d.sill = 0.16f;
    d.glass = {0.50f, -0.35f, -0.80f, -1.60f, 1.20f, 0.58f};
    d.headLamp = {{0.60f, 0.46f, 2.21f}, {0.32f, 0.07f, 0.03f}};
    d.tailLamp = {{0.55f, 0.80f, -2.21f}, {0.30f, 0.06f, 0.03f}, 0, true};
    // Captures nothing, so it can run for one car after another, long after the design was built.
    d.extras = [](engine::GameObject& root, const CarMaterials& looks) {
      BoxPart(root, "Ducktail", looks.paint, {0, 0.93f, -2.08f}, {1.5f, 0.05f, 0.26f}, {-12, 0, 0});
      for (float side : {-1.0f, 1.0f})
        BoxPart(root, "SideIntake", looks.trim, {side * 0.995f, 0.56f, -0.75f},
                {0.02f, 0.2f, 0.5f});
      // Two pairs mirrored about x = 0, the centres in each pair 0.12 apart.
      for (float x : {-0.62f, -0.5f, 0.5f, 0.62f})
        BoxPart(root, "Exhaust", looks.trim, {x, 0.24f, -2.21f}, {0.08f, 0.07f, 0.06f});
    };
    return d;
  }();
  return design;
}

}  // namespace scenes::art::cars
