/*
 * Describes one car as data and adds a stripe lofted from that same data, so the stripe follows
 * the body when the profile or the roof changes. The design is built once, on the first call; the
 * stripe's mesh is built once too, when the extras first run.
 */
#include "engine/render/Material.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/Families.h"
#include "scenes/art/cars/Loft.h"

namespace scenes::art::cars {
namespace {

// A stripe down the middle of the bonnet and deck, lying on the body's top (and hidden under
// the glass in between), and over the roof.
std::shared_ptr<const engine::Mesh> StripeMesh(const CarDesign& d) {
  // Both strips go into one mesh: the first has a section for each profile key, the second just
  // two sections over the roof.
  FacetMesh mesh;
  std::vector<Section> along;
  for (const ProfileKey& k : d.profile)
    along.push_back(BodySection(k.z, k.top - 0.03f, k.top + 0.004f, k.top + 0.008f, 0.2f, 0.18f));
  Loft(mesh, along);
  const Glasshouse& g = d.glass;
  // The roof strip starts 0.03 ahead of the roof's front and ends 0.02 behind its rear, its top
  // dropping from 0.049 to 0.039 above the roof.
  Loft(mesh, {BodySection(g.roofFrontZ + 0.03f, g.roof + 0.02f, g.roof + 0.047f, g.roof + 0.049f,
                          0.2f, 0.18f),
              BodySection(g.roofRearZ - 0.02f, g.roof + 0.02f, g.roof + 0.037f, g.roof + 0.039f,
                          0.2f, 0.18f)});
  return mesh.Build("TrackCarStripe");
}

}  // namespace

const CarDesign& TrackCarDesign() {
  static const CarDesign design = [] {
    CarDesign d;
    d.name = "TrackCar";
    // A nose close to the road, the cabin pushed forward, a long rear deck for the wing.
    d.profile = {{2.30f, 0.40f, 0.46f, 0.93f, 0.70f},  {2.00f, 0.60f, 0.64f, 0.99f, 0.74f},
                 {1.35f, 0.80f, 0.82f, 1.01f, 0.72f},  {0.70f, 0.70f, 0.78f, 0.95f, 0.70f},
                 {-1.35f, 0.82f, 0.88f, 1.02f, 0.76f}, {-2.15f, 0.82f, 0.88f, 0.98f, 0.74f},
                 {-2.30f, 0.76f, 0.84f, 0.92f, 0.70f}};
    d.sill = 0.14f;
    d.glass = {0.75f, 0.0f, -0.55f, -1.45f, 1.14f, 0.56f};
    d.headLamp = {{0.66f, 0.35f, 2.31f}, {0.30f, 0.06f, 0.03f}};
    d.tailLamp = {{0.70f, 0.78f, -2.31f}, {0.24f, 0.07f, 0.03f}};
    d.extras = [](engine::GameObject& root, const CarMaterials& looks) {
      // Calls back into TrackCarDesign, which is sound only because the extras run after the
      // design is complete; running them inside the initialiser above would re-enter a static
      // still being initialised. The mesh is shared by every car, while the white material is made
      // anew on each run.
      static const std::shared_ptr<const engine::Mesh> stripe = StripeMesh(TrackCarDesign());
      auto white = engine::Material::Create({0.94f, 0.94f, 0.96f, 1});
      white->Gloss(0.55f);
      Part(root, "Stripe", stripe, white, engine::Vec3(0), engine::Vec3(1));
      BoxPart(root, "Splitter", looks.trim, {0, 0.12f, 2.26f}, {1.9f, 0.03f, 0.3f});
      BoxPart(root, "Wing", looks.trim, {0, 1.28f, -2.05f}, {1.9f, 0.04f, 0.38f}, {-6, 0, 0});
      for (float side : {-1.0f, 1.0f}) {
        BoxPart(root, "WingStrut", looks.trim, {side * 0.45f, 1.07f, -2.0f}, {0.05f, 0.4f, 0.14f});
        BoxPart(root, "WingPlate", looks.trim, {side * 0.96f, 1.24f, -2.05f}, {0.03f, 0.2f, 0.46f});
      }
      BoxPart(root, "RoofScoop", looks.trim, {0, 1.2f, -0.2f}, {0.3f, 0.12f, 0.4f});
    };
    return d;
  }();
  return design;
}

}  // namespace scenes::art::cars
