#pragma once
// The brand's pictures, painted in code: the splash logo is a rounded badge in the game's navy
// with an orange rim, a road running into the distance and two orange chevrons above it.
#include <string>

#include "engine/render/Texture.h"

namespace scenes::art {

// The logo picture, size × size pixels (size at least 16).
engine::TextureImage BrandLogo(int size = 512);

// Registers the logo under the texture name a brand gives for it (its "BrandLogo"), so the
// splash's logo image shows it. A name already registered is left as it is; an empty name
// registers nothing.
void RegisterBrandLogo(const std::string& textureName);

}  // namespace scenes::art
