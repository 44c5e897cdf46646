/*
 * Copies finishing places and times from the field into results at the same index, passing over
 * racers already placed; the player's finish calls End.
 */
#include "packages/racing/CircuitRules.h"

namespace packages::racing {

void CircuitRules::Step(const std::vector<RacerProgress>& field, float, float) {
  knockedOut.clear();
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (!field[i].finished || results[i].place) continue;
    results[i].place = field[i].finishPlace;
    results[i].time = field[i].finishTime;
    results[i].rewarded = field[i].isPlayer;
    if (field[i].isPlayer) End();
  }
}

}  // namespace packages::racing
