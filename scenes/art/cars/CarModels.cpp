/*
 * Picks the design for a catalogue entry and hands it with the entry's colours to BuildDesign. The
 * player's car goes through the same path and then gets its marker. The paint helpers work on
 * finished cars: PaintOf reads a colour back, and PaintApartFrom chooses one that differs enough
 * from it.
 */
#include "scenes/art/cars/CarModels.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/PlayerMarker.h"
#include "scenes/art/cars/Families.h"

namespace scenes::art::cars {

const CarDesign& DesignOf(catalogue::CarModel model) {
  using catalogue::CarModel;
  switch (model) {
    case CarModel::Coupe:
      return CoupeDesign();
    case CarModel::GrandTourer:
      return GrandTourerDesign();
    case CarModel::Sports:
      return SportsDesign();
    case CarModel::TrackCar:
      return TrackCarDesign();
    case CarModel::Hyper:
      return HyperDesign();
    // The hatch leaves the switch and shares the final return with any value that has no case.
    case CarModel::Hatch:
      break;
  }
  return HatchDesign();
}

CarParts BuildCatalogueCar(engine::GameObject& root, const catalogue::CarEntry& car,
                           bool headLightsOn) {
  return BuildDesign(root, DesignOf(car.model), {car.color, car.rimColor}, headLightsOn);
}

}  // namespace scenes::art::cars

namespace scenes::art::cars {

CarParts BuildPlayerCarModel(engine::GameObject& root, const catalogue::CarEntry& car) {
  const CarParts parts = BuildCatalogueCar(root, car, true);
  const auto* body = parts.body->GetComponent<engine::MeshRenderer>();
  // The marker is fitted to the lower body's bounds and the tail lamps' height, so the model must
  // be built first.
  AddPlayerMarker(root, body->Mesh()->LocalBounds(), DesignOf(car.model).tailLamp.centre.y);
  return parts;
}

// Alpha is ignored. Black to white gives the square root of 3, about 1.73.
float PaintDistance(const engine::Color& a, const engine::Color& b) {
  return glm::length(engine::Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

engine::Color PaintApartFrom(std::span<const engine::Color> paints,
                             const std::optional<engine::Color>& avoid) {
  if (paints.empty()) return {1, 1, 1, 1};
  if (!avoid) return paints.front();
  for (const engine::Color& paint : paints)
    if (PaintDistance(paint, *avoid) >= kMinPaintDistance) return paint;
  return paints.front();
}

std::optional<engine::Color> PaintOf(const engine::GameObject& car) {
  // Relies on BuildDesign naming the painted lower body "Body"; renaming that part would make this
  // return nothing.
  for (const engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->GetGameObject().Name() == "Body" && r->SharedMaterial())
      return r->SharedMaterial()->Color();
  return std::nullopt;
}

}  // namespace scenes::art::cars
