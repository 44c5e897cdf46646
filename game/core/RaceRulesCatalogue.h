#pragma once
// The race type's values in a level's or a track's catalogue entry, the block "rules" (every key
// optional, each with the default of packages/racing/RaceRules.h; a value out of range gives one
// warning and keeps the default):
//   "rules": {"eliminationInterval": 30,             seconds between eliminations
//             "medalTimes": [90, 105, 120],          gold, silver, bronze target times, seconds
//             "checkpointTime": 30,                  the checkpoint clock's start, seconds
//             "checkpointExtension": 12,             what each checkpoint adds, seconds
//             "checkpoints": [0.25, 0.5, 0.75],      checkpoints along a lap, shares of it
//             "speedTraps": [0.3, 0.7],              speed traps along a lap, shares of it
//             "driftMinAngle": 10, "driftMinSpeed": 30}  the least drift: degrees, km/h
#include "packages/racing/RaceRules.h"

namespace catalogue {

class CatalogueEntry;

void ReadRaceRules(const CatalogueEntry& rules, packages::racing::RaceRulesConfig& out);

}  // namespace catalogue
