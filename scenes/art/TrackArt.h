#pragma once
// Track previews for the race setup screen, painted in code: a closed road loop seen from
// above. The circuit a track races is drawn as it is, in its level's colours; without one, a
// loop bent by a seed on ground in the colours of the track's setting (read from its picture
// name: harbour, canyon, city, desert, alpine; anything else gets grass).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "packages/racing/CircuitLine.h"

namespace scenes::art {

// A 2:1 preview, width × width / 2 pixels; the seed bends the loop.
engine::TextureImage TrackPicture(const std::string& textureName, unsigned seed, int width = 256);
// The circuit through the corners, seen from above and fitted to the picture, with its kerbs
// and start line, the road and ground in the given colours. Corners that make no circuit get
// the seed's loop.
engine::TextureImage TrackPicture(const std::vector<packages::racing::CircuitCorner>& corners,
                                  const engine::Color& road, const engine::Color& ground,
                                  int width = 256);

// Where the circuit picture puts the ground: one scale for both axes, north (+z) up, the line
// fitted with a margin. The race's minimap places its racers with it.
struct TrackPictureFit {
  int width = 0, height = 0;
  float scale = 1, cx = 0, cz = 0;
  engine::Vec2 ToPixel(const engine::Vec3& ground) const {
    return {static_cast<float>(width) / 2 + (ground.x - cx) * scale,
            static_cast<float>(height) / 2 - (ground.z - cz) * scale};
  }
};
TrackPictureFit FitTrackPicture(const packages::racing::CircuitLine& line, int width = 256);

// Registers the preview under the track's picture name, unless that name is already
// registered. An empty name registers nothing.
void RegisterTrackPicture(const std::string& textureName, unsigned seed);
void RegisterTrackPicture(const std::string& textureName,
                          const std::vector<packages::racing::CircuitCorner>& corners,
                          const engine::Color& road, const engine::Color& ground);

}  // namespace scenes::art
