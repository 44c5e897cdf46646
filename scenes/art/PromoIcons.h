#pragma once
// The icons of the promoted games, painted in code: a rounded tile shaded from the game's first
// colour at the top to its second at the bottom, with a light motif chosen by the game's place
// in the list (a road, a sun over the horizon, a chevron, a stack of diamonds).
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct CrossPromotionCatalogue;

namespace scenes::art {

// One icon, size × size pixels (size at least 16); motif is taken modulo the four motifs.
engine::TextureImage PromoIcon(engine::Color top, engine::Color bottom, int motif, int size = 160);

// Registers every game's icon under its sprite name; names already registered are left alone.
void RegisterPromoIcons(const CrossPromotionCatalogue& catalogue);

}  // namespace scenes::art
