#pragma once
// Track previews for the race setup screen, painted in code: a closed road loop seen from
// above on ground in the colours of the track's setting (read from its picture name: harbour,
// canyon, city, desert, alpine; anything else gets grass).
#include <string>

#include "engine/render/Texture.h"

namespace scenes::art {

// A 2:1 preview, width × width / 2 pixels; the seed bends the loop.
engine::TextureImage TrackPicture(const std::string& textureName, unsigned seed, int width = 256);

// Registers the preview under the track's picture name, unless that name is already
// registered. An empty name registers nothing.
void RegisterTrackPicture(const std::string& textureName, unsigned seed);

}  // namespace scenes::art
