#pragma once
// What each AI difficulty asks of the computer drivers, and the race's rubber band that keeps a
// field close to the player.
#include "packages/racing/RaceTypes.h"
#include "packages/vehicle/AiSkill.h"

namespace packages::racing {

// Easy, Medium and Hard are fixed; Custom is the given skill (the catalogue entry's).
vehicle::AiSkill SkillFor(AiDifficulty difficulty, const vehicle::AiSkill& custom);

// The share of its speed a computer driver races at when it is legsBehind waypoint legs behind
// the player (negative: ahead): a little faster far behind, a little slower far ahead, exactly
// its own speed within a few legs of the player.
float RubberBandPace(double legsBehind);

}  // namespace packages::racing
