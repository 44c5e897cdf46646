#pragma once
// A short digest of where a race stands, for replay checks: every racer's car position and
// rotation snapped to a grid (default one millimetre, one thousandth for the rotation), with its
// checkpoint, lap and finish counts, in racer order. Two runs with the same digest drove the same
// race; a change in physics, driving or rules shows up as a different digest. The grid keeps
// last-bit differences in the float values from mattering unless they grow past it.
#include <string>
#include <vector>

#include "packages/racing/RaceManager.h"

namespace packages::racing {

// Sixteen lowercase hexadecimal digits (64-bit FNV-1a). A racer whose car is gone counts as
// absent, which differs from any car position.
std::string RaceStateHash(const std::vector<Racer>& racers, float grid = 1e-3f);

}  // namespace packages::racing
