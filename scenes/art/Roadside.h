#pragma once
// The highway's roadside in each theme, for one road patch: the ground either side (on the
// bridge the sea far below, the deck's edge and railings), striped kerbs, street lights,
// roadside posts every 25 m and the theme's scenery: city blocks and trees, autumn woods with
// fences, desert cacti and rocks, snowy pines and drifts. A transition patch is dressed in two
// halves, the theme being left and then the one coming, with a sign at its start that names
// the region ahead. Visual only: no colliders. Placement comes from the seed, never from the
// game's random source.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "scenes/art/Scenery.h"

namespace scenes::art {

struct RoadsideLayout {
  float length = 100;
  float roadWidth = 17.5f;
  float verge = 40;  // ground beside the road on each side
};

// Builds "Roadside" under parent (the patch), along +z from the parent's origin, in `theme`;
// with `from` another theme, a transition from it.
engine::GameObject& Roadside(engine::GameObject& parent, const RoadsideLayout& layout, Theme theme,
                             Theme from, std::uint32_t seed);

// The name the region sign gives a theme ("DESERT").
std::string RegionName(Theme theme);

}  // namespace scenes::art
