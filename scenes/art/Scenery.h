#pragma once
// Roadside scenery per theme, built from the render model's procedural meshes and textures:
// trees, buildings, street lights, and whole road patches with ground and scenery on both
// sides. Placement is derived from a seed, never from the game's random source.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scenes::art {

enum class Theme { City, Autumn, Desert, Snow, Bridge };

engine::GameObject& Tree(engine::GameObject& parent, const engine::Vec3& position, Theme theme,
                         float height = 5);
engine::GameObject& Building(engine::GameObject& parent, const engine::Vec3& position,
                             const engine::Vec3& size, const engine::Color& color);
// A pole with an arm reaching towards the road (facing +x when armTowardsPlusX) and a lamp
// that shows as a glow.
engine::GameObject& StreetLight(engine::GameObject& parent, const engine::Vec3& position,
                                bool armTowardsPlusX);

struct RoadPatchLayout {
  float length = 100;
  int lanes = 4;
  float laneWidth = 3.5f;
  float verge = 40;  // ground width beside the road on each side
};

// A patch along +z from the parent's origin: road strip, ground, scenery. Returns the patch root.
engine::GameObject& RoadPatch(engine::GameObject& parent, const RoadPatchLayout& layout,
                              Theme theme, std::uint32_t seed);

// The background and fog colour that suits a theme.
engine::Color SkyColor(Theme theme);

}  // namespace scenes::art
