/*
 * Holds one car's shape as numbers in a function-local static, filled on the first call and
 * returned by reference afterwards. The extras run later, once for each model built, and add the
 * spoiler and exhausts.
 */
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/Families.h"

namespace scenes::art::cars {

const CarDesign& CoupeDesign() {
  static const CarDesign design = [] {
    CarDesign d;
    d.name = "Coupe";
    d.profile = {{2.20f, 0.56f, 0.64f, 0.88f, 0.66f},  {2.00f, 0.68f, 0.76f, 0.94f, 0.75f},
                 {0.80f, 0.78f, 0.86f, 0.96f, 0.79f},  {-1.40f, 0.80f, 0.90f, 0.96f, 0.79f},
                 {-2.05f, 0.80f, 0.90f, 0.91f, 0.72f}, {-2.20f, 0.74f, 0.84f, 0.85f, 0.64f}};
    d.sill = 0.2f;
    // A raked windscreen and a roof that runs down into the boot.
    d.glass = {0.65f, -0.25f, -0.85f, -1.85f, 1.30f, 0.62f};
    // The lamp is 3 cm deep around z = 2.21, so its back sinks into the nose at 2.20 and no gap
    // shows.
    d.headLamp = {{0.58f, 0.56f, 2.21f}, {0.34f, 0.09f, 0.03f}};
    d.tailLamp = {{0.60f, 0.78f, -2.21f}, {0.38f, 0.08f, 0.03f}};
    d.extras = [](engine::GameObject& root, const CarMaterials& looks) {
      BoxPart(root, "LipSpoiler", looks.paint, {0, 0.93f, -2.1f}, {1.3f, 0.04f, 0.14f},
              {-10, 0, 0});
      for (float x : {-0.5f, 0.5f})
        BoxPart(root, "Exhaust", looks.trim, {x, 0.25f, -2.21f}, {0.1f, 0.08f, 0.06f});
    };
    return d;
  }();
  return design;
}

}  // namespace scenes::art::cars
