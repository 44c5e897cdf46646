#pragma once
// An effect made from its preset (game/core/EffectPresets.h): a child object of parent named
// name at the local position, turned by the preset's rotation, holding a ParticleSystem set to
// the preset.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/EffectPresets.h"

namespace engine {
class ParticleSystem;
}

namespace scenes::art {

// Sets a particle system to the preset (all but its rotation, which turns an object).
void ApplyParticlePreset(engine::ParticleSystem& p, const catalogue::ParticlePreset& preset);

engine::ParticleSystem& BuildParticleEffect(engine::GameObject& parent, const char* name,
                                            const engine::Vec3& position,
                                            const catalogue::ParticlePreset& preset);

}  // namespace scenes::art
