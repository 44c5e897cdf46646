/*
 * Supplies one car's measurements from a static built on first use, plus extras that add a roof
 * spoiler and a single exhaust on the right.
 */
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/Families.h"

namespace scenes::art::cars {

const CarDesign& HatchDesign() {
  static const CarDesign design = [] {
    CarDesign d;
    d.name = "Hatch";
    d.profile = {{1.95f, 0.62f, 0.70f, 0.88f, 0.70f},  {1.78f, 0.76f, 0.84f, 0.93f, 0.77f},
                 {1.10f, 0.84f, 0.92f, 0.94f, 0.79f},  {0.70f, 0.86f, 0.95f, 0.94f, 0.80f},
                 {-1.70f, 0.88f, 0.98f, 0.94f, 0.80f}, {-1.95f, 0.84f, 0.94f, 0.90f, 0.74f}};
    d.sill = 0.22f;
    d.glass = {0.72f, 0.0f, -1.62f, -1.86f, 1.48f, 0.70f};
    d.headLamp = {{0.60f, 0.55f, 1.96f}, {0.30f, 0.11f, 0.03f}};
    // Tall lamps either side of the tailgate.
    d.tailLamp = {{0.72f, 0.76f, -1.96f}, {0.18f, 0.22f, 0.03f}};
    d.extras = [](engine::GameObject& root, const CarMaterials& looks) {
      // Set against the roof at 1.48 and its rear edge at -1.62: the spoiler spans about -1.56 to
      // -1.80, overlapping the roof and overhanging the rear window.
      BoxPart(root, "RoofSpoiler", looks.paint, {0, 1.49f, -1.68f}, {1.3f, 0.05f, 0.24f},
              {-8, 0, 0});
      BoxPart(root, "Exhaust", looks.trim, {0.45f, 0.26f, -1.97f}, {0.1f, 0.08f, 0.06f});
    };
    return d;
  }();
  return design;
}

}  // namespace scenes::art::cars
