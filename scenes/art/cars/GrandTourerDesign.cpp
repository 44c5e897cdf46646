/*
 * Describes one car as a static set of numbers, created on the first call and shared by reference,
 * with extras that add strips, vents and exhausts to each model. The name also keys the mesh
 * cache, so it must differ from the other designs'.
 */
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/Families.h"

namespace scenes::art::cars {

const CarDesign& GrandTourerDesign() {
  static const CarDesign design = [] {
    CarDesign d;
    d.name = "GrandTourer";
    // Long and wide: a long bonnet, the cabin set well back.
    d.profile = {{2.40f, 0.58f, 0.66f, 0.90f, 0.68f},  {2.20f, 0.70f, 0.80f, 0.97f, 0.78f},
                 {0.40f, 0.80f, 0.90f, 0.99f, 0.82f},  {-1.70f, 0.82f, 0.92f, 0.99f, 0.82f},
                 {-2.25f, 0.80f, 0.90f, 0.94f, 0.74f}, {-2.40f, 0.72f, 0.82f, 0.87f, 0.66f}};
    d.sill = 0.2f;
    d.glass = {0.30f, -0.50f, -1.20f, -1.95f, 1.31f, 0.66f};
    d.headLamp = {{0.62f, 0.58f, 2.41f}, {0.38f, 0.08f, 0.03f}};
    d.tailLamp = {{0.62f, 0.80f, -2.41f}, {0.40f, 0.08f, 0.03f}};
    // These positions repeat profile numbers and don't follow them. The strips' x of 0.99 is the
    // body's half width amidships, leaving 1 cm of their thickness showing, so a wider body needs
    // them moved too.
    d.extras = [](engine::GameObject& root, const CarMaterials& looks) {
      // A bright strip along each door, in the rims' metal.
      for (float side : {-1.0f, 1.0f})
        BoxPart(root, "SideStrip", looks.rim, {side * 0.99f, 0.73f, 0}, {0.02f, 0.025f, 2.0f});
      for (float side : {-1.0f, 1.0f})
        BoxPart(root, "BonnetVent", looks.trim, {side * 0.35f, 0.88f, 1.45f}, {0.22f, 0.02f, 0.4f},
                {-3, 0, 0});
      for (float x : {-0.62f, -0.48f, 0.48f, 0.62f})
        BoxPart(root, "Exhaust", looks.trim, {x, 0.26f, -2.41f}, {0.09f, 0.08f, 0.06f});
    };
    return d;
  }();
  return design;
}

}  // namespace scenes::art::cars
