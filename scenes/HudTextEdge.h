#pragma once
// The heads-up displays' texts read over any road, sky or snow: each carries the theme's dark
// edge (Palette::hudTextEdge, Sizes::hudTextEdge) around its glyphs. A stronger style, such as
// the high-contrast plate, may be laid over it.
#include "engine/core/GameObject.h"

namespace scenes {

// Gives every text under hud (switched off ones too) the theme's edge.
void EdgeHudTexts(engine::GameObject& hud);

}  // namespace scenes
