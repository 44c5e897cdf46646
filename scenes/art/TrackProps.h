#pragma once
// Things that stand at a race track, built from the render model's shared unit meshes or small
// cached ones (so the renderer draws each kind of piece in one instanced call): the start
// gantry, checkpoint arches, grandstands, tyre walls, advertising boards, trees, rocks and
// cacti. Each is placed at `position` in its parent's frame, facing `heading` (a direction
// across the ground in that frame); sizes are in metres.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scenes::art {

// A chequered beam over the road on two towers `span` apart, with a row of start lamps.
engine::GameObject& StartGantry(engine::GameObject& parent, const engine::Vec3& position,
                                const engine::Vec3& heading, float span);
// Two posts `span` apart under a banner of the accent colour.
engine::GameObject& CheckpointArch(engine::GameObject& parent, const engine::Vec3& position,
                                   const engine::Vec3& heading, float span,
                                   const engine::Color& accent);
// Stepped seats under a roof, `length` long, with spectators in the seed's colours; it faces
// the way `heading` points to its right (toward the road beside it).
engine::GameObject& Grandstand(engine::GameObject& parent, const engine::Vec3& position,
                               const engine::Vec3& heading, float length, std::uint32_t seed);
// Stacks of tyres standing at the given points of the parent's frame, one mesh for them all;
// every fourth stack is painted white.
engine::GameObject& TyreWall(engine::GameObject& parent, const std::vector<engine::Vec3>& stacks);
// A board on two legs, its face toward the right of heading, in the seed's colours.
engine::GameObject& AdBoard(engine::GameObject& parent, const engine::Vec3& position,
                            const engine::Vec3& heading, std::uint32_t seed);
enum class TreeKind { Broadleaf, Pine, Palm };
// A low-poly tree, trunk and crown in one small mesh shared by every tree of its kind, so a
// forest costs one instanced draw and few triangles.
engine::GameObject& TrackTree(engine::GameObject& parent, const engine::Vec3& position,
                              float height, TreeKind kind, std::uint32_t seed);
engine::GameObject& Rock(engine::GameObject& parent, const engine::Vec3& position, float size,
                         const engine::Color& color, std::uint32_t seed);
engine::GameObject& Cactus(engine::GameObject& parent, const engine::Vec3& position, float height,
                           std::uint32_t seed);

}  // namespace scenes::art
