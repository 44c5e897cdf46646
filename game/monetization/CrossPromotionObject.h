#pragma once
// Builds the cross promotion of a screen: "CrossPromos" (full size under parent, carrying
// CrossPromos, so the master ad switch set at its start hides every icon) with one button
// "CrossPromo<n>" per slot. A slot shows the catalogue's icons in turn (CrossPromo, every
// refreshInterval seconds of scaled time) and opens the store page of the icon shown when
// pressed. Slot n starts n × games / slots icons further on, so no two slots show the same game
// at once; there are never more slots than games. A bought ad removal hides the holder as soon
// as it is recorded, like the banner. Main thread only.
#include <vector>

#include "engine/core/Math.h"
#include "game/monetization/CrossPromotionCatalogue.h"

namespace engine {
class GameObject;
}

struct PromoSlot {
  engine::Vec2 position;  // centre, in the parent's reference units
  engine::Vec2 size;
};

engine::GameObject& CreateCrossPromotion(engine::GameObject& parent,
                                         const CrossPromotionCatalogue& catalogue,
                                         const std::vector<PromoSlot>& slots);
