#pragma once
// The highway's sky per theme: a dome that runs from the haze at the horizon (the fog's colour,
// so far scenery melts into it) to a deeper colour overhead, a sun low ahead to the right, and
// a band of far land on the horizon (a skyline, hills, mesas, peaks or a coast). Every piece is
// unlit, drawn without the fog and follows the camera, so it always stays at the horizon.
//
// Their meshes carry, per vertex, a weight w rather than a colour, and each is drawn as
// haze + w × (colour − haze): the material's emission holds the haze and its colour the
// difference (which may be negative), so a fading fog recolours them with two numbers, and a w
// below 0 is lighter than the haze (snow on the peaks).
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/art/Scenery.h"

namespace scenes::art {

enum class HorizonKind { Skyline, Hills, Mesas, Peaks, Coast };

struct SkyLook {
  engine::Color horizon;  // the haze, and the fog's colour (SkyColor)
  engine::Color zenith;
  engine::Color sun;
  engine::Color sunGlow;
  float sunRadius = 2;  // degrees of view
  HorizonKind horizonKind = HorizonKind::Hills;
  engine::Color land;  // the horizon band where the haze is thinnest
  float darkness = 0;  // 0 broad day to 1 night (TimeOfDay.h): lamps are lit from dusk on
};

SkyLook SkyLookOf(Theme theme);

// Radii from the eye: the dome outside the sun, the sun outside the horizon band, all inside
// the endless camera's far plane (600 m).
inline constexpr float kSkyDomeRadius = 580;
inline constexpr float kSunDistance = 560;
inline constexpr float kHorizonRadius = 520;
// The sun's direction from the eye: ahead, to the right, a little above the horizon.
engine::Vec3 SunDirection();

// A unit half-sphere over the eye with a skirt below the horizon; w from 0 at the horizon to
// 1 overhead.
std::shared_ptr<const engine::Mesh> SkyDomeMesh();
// The weight the dome has at an elevation in degrees, as its vertices give it.
float SkyDomeWeight(float elevationDegrees);
// A ring of far land at kHorizonRadius around the origin, heights in metres, foot below the
// ground at w 0.
std::shared_ptr<const engine::Mesh> HorizonMesh(HorizonKind kind, std::uint32_t seed);
// A unit disc facing -z.
std::shared_ptr<const engine::Mesh> SunDiscMesh();

// A material that paints the weights of the meshes above between the two colours.
std::shared_ptr<engine::Material> WeightedSkyMaterial();
void PaintWeights(engine::Material& material, const engine::Color& atZero,
                  const engine::Color& atOne);

}  // namespace scenes::art
