#pragma once
// The scenery around a level's track, by its theme: trees and rocks on the hills, rocks, cacti
// and palms in the desert, pines and snowy rocks in the snow, buildings and street lights at
// night; a grandstand beside the start straight and another outside the tightest bend, tyre
// walls outside the tight bends, advertising boards just behind the barriers along the
// straights (what the crash shot sees beside the road), and the backdrop on the horizon.
// Placement comes from the seed, never from the game's random source, and keeps everything at
// least `clearance` metres from every part of the line, so nothing stands on the road or its
// verges.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/LevelCatalogue.h"

namespace packages::racing {
class CircuitLine;
}

namespace scenes::art {

struct TrackSceneryPlan {
  catalogue::TrackScenery theme = catalogue::TrackScenery::Hills;
  engine::Color ground{0.28f, 0.5f, 0.26f, 1};
  engine::Color sky{0.55f, 0.72f, 0.9f, 1};
  // From the line to the barriers' outer face.
  float clearance = 10;
  std::uint32_t seed = 1;
};

// Builds "Scenery" under parent, in the line's world frame.
engine::GameObject& BuildTrackScenery(engine::GameObject& parent,
                                      const packages::racing::CircuitLine& line,
                                      const TrackSceneryPlan& plan);

}  // namespace scenes::art
