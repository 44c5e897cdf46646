#pragma once
// The catalogue's cars as models: each catalogue entry names its family (CarModel), whose design
// gives it a silhouette of its own, and brings its paint and rim colour.
#include <optional>
#include <span>

#include "engine/core/GameObject.h"
#include "game/core/CarCatalogue.h"
#include "scenes/art/LowPolyCar.h"
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/CarDesign.h"

namespace scenes::art::cars {

const CarDesign& DesignOf(catalogue::CarModel model);

// The car's model as children of root, facing +z with its wheels on y = 0.
CarParts BuildCatalogueCar(engine::GameObject& root, const catalogue::CarEntry& car,
                           bool headLightsOn);
// The player's car on the road: the model with its head lights on and the player's marker.
CarParts BuildPlayerCarModel(engine::GameObject& root, const catalogue::CarEntry& car);

// How far apart two paints look: the distance between their colours, 0 to about 1.7.
float PaintDistance(const engine::Color& a, const engine::Color& b);
// Paints closer than this are taken for one another on the road.
inline constexpr float kMinPaintDistance = 0.3f;
// The first of the paints at least kMinPaintDistance from avoid, so no other car is taken for
// the one wearing avoid; the first paint when none is or without a paint to avoid.
engine::Color PaintApartFrom(std::span<const engine::Color> paints,
                             const std::optional<engine::Color>& avoid);
// The paint of a car built by these builders or BuildLowPolyCar: the colour of the first
// renderer named "Body" under it; none without one.
std::optional<engine::Color> PaintOf(const engine::GameObject& car);

}  // namespace scenes::art::cars
