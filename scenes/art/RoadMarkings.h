#pragma once
// Road markings that sell speed on the highway: lane dashes drawn as motion streaks (long and
// thin, their ends fading into the asphalt) and kerbs striped red and white. Both repeat a whole
// number of times along a patch so patches join without a seam, and their stripes are long
// enough that at the run's speeds a frame moves them less than half a period (they never seem
// to stand still or run backwards).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace scenes::art {

// The period of a pattern of about `wanted` metres that fits a whole number of times in
// `length`.
float FittedPeriod(float length, float wanted);

// Dashes between the lanes of a road `width` wide along +z from 0 to `length`, lanes indexed
// from -x, vertex-coloured (draw with a plain white material).
std::shared_ptr<const engine::Mesh> LaneStreaks(float width, int lanes, float length);

// The name of the kerbs' texture, painted on first use: a red and a white stripe along v in
// each unit, so mipmaps blend far stripes instead of letting them flicker.
const std::string& KerbStripes();

// A kerb `size` big (x across, y up, z along from 0) as one closed box whose texture runs one
// unit of v for every `period` metres along z: with KerbStripes, a red and a white stripe in
// each period.
std::shared_ptr<const engine::Mesh> KerbMesh(const engine::Vec3& size, float period);

}  // namespace scenes::art
