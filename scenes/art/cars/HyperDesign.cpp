#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/Families.h"

namespace scenes::art::cars {

const CarDesign& HyperDesign() {
  static const CarDesign design = [] {
    CarDesign d;
    d.name = "Hyper";
    // A wedge nose, wings standing proud over the wheels and a narrow waist between them.
    d.profile = {{2.35f, 0.36f, 0.42f, 0.89f, 0.66f},  {2.05f, 0.58f, 0.62f, 1.00f, 0.72f},
                 {1.35f, 0.80f, 0.82f, 1.02f, 0.66f},  {0.75f, 0.66f, 0.72f, 0.94f, 0.64f},
                 {-1.35f, 0.80f, 0.86f, 1.03f, 0.74f}, {-2.20f, 0.74f, 0.80f, 0.98f, 0.74f},
                 {-2.35f, 0.66f, 0.74f, 0.91f, 0.68f}};
    d.sill = 0.13f;
    // A teardrop canopy set forward, tapering far into the tail.
    d.glass = {1.05f, 0.15f, -0.45f, -1.75f, 1.08f, 0.48f};
    d.headLamp = {{0.55f, 0.38f, 2.36f}, {0.25f, 0.035f, 0.03f}, 0, true};
    d.tailLamp = {{0.70f, 0.70f, -2.36f}, {0.22f, 0.04f, 0.03f}, 0, true};
    d.extras = [](engine::GameObject& root, const CarMaterials& looks) {
      BoxPart(root, "Fin", looks.paint, {0, 1.0f, -1.35f}, {0.03f, 0.2f, 1.2f});
      for (float side : {-1.0f, 1.0f})
        BoxPart(root, "SideIntake", looks.trim, {side * 1.0f, 0.5f, -0.55f}, {0.03f, 0.26f, 0.8f});
      for (float x : {-0.5f, 0.0f, 0.5f})
        BoxPart(root, "DiffuserFin", looks.trim, {x, 0.2f, -2.3f}, {0.03f, 0.14f, 0.3f});
      BoxPart(root, "TailWing", looks.trim, {0, 0.84f, -2.22f}, {1.7f, 0.03f, 0.2f});
    };
    return d;
  }();
  return design;
}

}  // namespace scenes::art::cars
