/*
 * Turns a preset into a particle system on a new child object, splitting the work in two: the
 * object takes the position and rotation, and the system takes the remaining settings through
 * ApplyParticlePreset.
 */
#include "scenes/art/ParticleEffect.h"

#include "engine/render/ParticleSystem.h"

namespace scenes::art {

engine::ParticleSystem& BuildParticleEffect(engine::GameObject& parent, const char* name,
                                            const engine::Vec3& position,
                                            const catalogue::ParticlePreset& preset) {
  engine::GameObject& o = engine::GameObject::Create(name, &parent);
  o.GetTransform().LocalPosition(position);
  o.GetTransform().LocalEulerAngles(preset.rotation);
  auto& p = o.AddComponent<engine::ParticleSystem>();
  ApplyParticlePreset(p, preset);
  return p;
}

// Copies setting by setting, so a field added to ParticlePreset has no effect until it gets a line
// here. It can also restyle a system that already exists.
void ApplyParticlePreset(engine::ParticleSystem& p, const catalogue::ParticlePreset& preset) {
  p.PlayOnAwake(preset.playOnAwake);
  p.Loop(preset.loop);
  p.Duration(preset.duration);
  p.EmissionRate(preset.emissionRate);
  p.Burst(preset.burst);
  p.StartLifetime(preset.startLifetime);
  p.StartSpeed(preset.startSpeed);
  p.StartSize(preset.startSize);
  p.EndSize(preset.endSize);
  p.StartColor(preset.startColor);
  p.SpreadAngle(preset.spreadAngle);
  p.GravityModifier(preset.gravity);
  p.Additive(preset.additive);
  p.MaxParticles(preset.maxParticles);
}

}  // namespace scenes::art
