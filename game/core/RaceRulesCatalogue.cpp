/*
 * Reads a rules block over the race settings it is given, offering each value with its allowed
 * range. The medal times are taken as a set, the other keys one by one.
 */
#include "game/core/RaceRulesCatalogue.h"

#include "game/core/CatalogueReader.h"

namespace catalogue {

void ReadRaceRules(const CatalogueEntry& rules, packages::racing::RaceRulesConfig& out) {
  if (!rules.Present()) return;
  rules.Number("eliminationInterval", out.eliminationInterval, 5, 600);
  // Seeded with the current times, which are checked and written back if the list is left alone.
  std::vector<float> medals{out.goldTime, out.silverTime, out.bronzeTime};
  rules.Numbers("medalTimes", medals, 1, 3600);
  // Equal times pass, so 90, 90, 120 is taken; 105, 90, 120 is not.
  if (medals.size() == 3 && medals[0] <= medals[1] && medals[1] <= medals[2]) {
    out.goldTime = medals[0];
    out.silverTime = medals[1];
    out.bronzeTime = medals[2];
  } else {
    rules.Warn("medalTimes is not three times from gold to bronze; using the defaults");
  }
  rules.Number("checkpointTime", out.checkpointStartTime, 5, 600);
  rules.Number("checkpointExtension", out.checkpointExtension, 0, 300);
  rules.Numbers("checkpoints", out.checkpoints, 0.01f, 0.99f);
  rules.Numbers("speedTraps", out.speedTraps, 0.01f, 0.99f);
  rules.Number("driftMinAngle", out.driftMinAngle, 1, 80);
  rules.Number("driftMinSpeed", out.driftMinSpeedKmh, 5, 300);
}

}  // namespace catalogue
