#pragma once
// The particle effects and the crash shot's viewpoints, "<assets>/fx/effects.json", read by
// CatalogueReader's rules: an entry whose name is no effect of the game, or that is no object,
// is skipped with one warning; a value it lacks keeps the built-in preset's quietly, a wrong one
// with one warning naming the file and key; a file that cannot be read, or has no "particles"
// list, gives one warning and the built-in presets, which are the shipped ones.
//   {"particles": [{"name": "nitro", "loop": true, "playOnAwake": false, "duration": 5,
//                   "emissionRate": 50, "burst": 0, "startLifetime": 0.3, "startSpeed": 6,
//                   "startSize": 0.35, "endSize": 0.05, "startColor": [r, g, b, a],
//                   "spreadAngle": 12, "gravity": 0, "additive": true, "maxParticles": 40,
//                   "rotation": [-90, 0, 0]}],
//    "crashShot": {"rightView": {"position": [x, y, z], "rotation": [x, y, z]},
//                  "leftView": {...}}}
// A preset's keys are the ParticleSystem settings of the same names; "rotation" turns the
// emitter (Euler degrees), whose cone points along its object's up axis.
#include <string_view>

#include "engine/core/Math.h"

namespace catalogue {

// What a ParticleSystem is set to; the defaults are the engine's own.
struct ParticlePreset {
  bool loop = true;
  bool playOnAwake = true;
  float duration = 5;       // seconds a cycle lasts
  float emissionRate = 10;  // particles a second
  int burst = 0;            // particles at the start of each cycle
  float startLifetime = 1;  // seconds
  float startSpeed = 5;     // metres a second
  float startSize = 0.5f;   // metres
  float endSize = -1;       // metres; negative keeps the start size
  engine::Color startColor;
  float spreadAngle = 25;  // half-angle of the emission cone, degrees
  float gravity = 0;       // multiple of 9.81 m/s² pulling particles down
  bool additive = false;
  int maxParticles = 200;
  engine::Vec3 rotation{0};  // of the emitter, Euler degrees

  bool operator==(const ParticlePreset&) const = default;
};

// Where the level race's camera pivot moves during a crash shot, local to the player's car.
struct CameraView {
  engine::Vec3 position{0};
  engine::Vec3 rotation{0};  // Euler degrees

  bool operator==(const CameraView&) const = default;
};

struct EffectPresets {
  // The endless run's car: the magnet's glow, the booster's flame, and the burst of a car the
  // booster smashes through.
  ParticlePreset magnetActive, boostActive, trafficHitExplosion;
  // The level race's car: each exhaust's nitro flame, the nitro trail, each tyre's marks, the
  // sparks of a crash shot and the bursts of the nitro and coin pickups.
  ParticlePreset nitro, trail, tyreMarks, hitSparks, nitroPickup, coinPickup;
  // Both modes: the smoke off each rear tyre in a slide or under hard braking, and the sparks
  // where the car strikes another car or a barrier.
  ParticlePreset tyreSmoke, impactSparks;
  // The endless run's pickups: the glitter around a coin and a bolt waiting on the road, and
  // the burst where a coin, or a bolt or magnet, is taken.
  ParticlePreset coinSparkle, boltSparkle, coinBurst, powerBurst;
  // The crash shot's viewpoints beside the car, for a hit on its right and on its left.
  CameraView crashRightView, crashLeftView;

  bool operator==(const EffectPresets&) const = default;
};

inline constexpr const char* kEffectsFile = "fx/effects.json";

EffectPresets BuiltInEffects();
// A text of effects.json; what it cannot give comes from the built-in presets.
EffectPresets ParseEffects(std::string_view text);
EffectPresets LoadEffects();

}  // namespace catalogue
