#pragma once
// The computer drivers' skill for a "Custom" difficulty in a level's or a track's catalogue
// entry, the block "ai" (every key optional; a missing key keeps Medium's value, one out of
// range gives one warning and keeps it):
//   "ai": {"topSpeedShare": 0.9,       share of the car's top speed, 0.1 .. 2
//          "corneringMargin": 0.12,    share of the grip held back in bends, 0 .. 0.8
//          "reactionTime": 0.25,       seconds, 0 .. 2
//          "mistakesPerMinute": 1.5}   small slips, 0 .. 30
#include "packages/vehicle/AiSkill.h"

namespace catalogue {

class CatalogueEntry;

// Medium's skill, with the block's values over it.
packages::vehicle::AiSkill ReadAiSkill(const CatalogueEntry& ai);

}  // namespace catalogue
