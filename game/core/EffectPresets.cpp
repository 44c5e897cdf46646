#include "game/core/EffectPresets.h"

#include <string>

#include "game/core/CatalogueReader.h"

namespace catalogue {
namespace {

// The file's names of the presets, so a preset added to EffectPresets is read once it is named
// here.
struct PresetName {
  const char* name;
  ParticlePreset EffectPresets::*preset;
};
constexpr PresetName kPresets[] = {
    {"magnetActive", &EffectPresets::magnetActive},
    {"boostActive", &EffectPresets::boostActive},
    {"trafficHitExplosion", &EffectPresets::trafficHitExplosion},
    {"nitro", &EffectPresets::nitro},
    {"trail", &EffectPresets::trail},
    {"tyreMarks", &EffectPresets::tyreMarks},
    {"hitSparks", &EffectPresets::hitSparks},
    {"nitroPickup", &EffectPresets::nitroPickup},
    {"coinPickup", &EffectPresets::coinPickup},
};

ParticlePreset* Named(EffectPresets& presets, const std::string& name) {
  for (const PresetName& p : kPresets)
    if (name == p.name) return &(presets.*p.preset);
  return nullptr;
}

void ReadParticles(const CatalogueEntry& e, ParticlePreset& p) {
  e.Flag("loop", p.loop);
  e.Flag("playOnAwake", p.playOnAwake);
  e.Number("duration", p.duration, 0.01f, 600.0f);
  e.Number("emissionRate", p.emissionRate, 0.0f, 10000.0f);
  e.Number("burst", p.burst, 0, 10000);
  e.Number("startLifetime", p.startLifetime, 0.01f, 60.0f);
  e.Number("startSpeed", p.startSpeed, 0.0f, 1000.0f);
  e.Number("startSize", p.startSize, 0.0f, 100.0f);
  e.Number("endSize", p.endSize, -1.0f, 100.0f);
  e.ColourWithAlpha("startColor", p.startColor);
  e.Number("spreadAngle", p.spreadAngle, 0.0f, 180.0f);
  e.Flag("additive", p.additive);
  e.Number("maxParticles", p.maxParticles, 1, 10000);
  e.Vector("rotation", p.rotation, -360.0f, 360.0f);
}

void ReadView(const CatalogueEntry& e, CameraView& view) {
  e.Vector("position", view.position, -100.0f, 100.0f);
  e.Vector("rotation", view.rotation, -360.0f, 360.0f);
}

EffectPresets Read(const CatalogueList& list) {
  EffectPresets out = BuiltInEffects();
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const CatalogueEntry entry = list.Entry(i);
    std::string name;
    entry.Text("name", name);
    ParticlePreset* preset = Named(out, name);
    if (!entry.Present())
      entry.Warn("is not an object; skipped");
    else if (!entry.HasText("name"))
      entry.Warn("has no name; skipped");
    else if (!preset)
      entry.Warn("names no effect of the game (\"" + name + "\"); skipped");
    else
      ReadParticles(entry, *preset);
  }
  const CatalogueEntry shot = list.Block("crashShot");
  ReadView(shot.Block("rightView"), out.crashRightView);
  ReadView(shot.Block("leftView"), out.crashLeftView);
  return out;
}

// The endless car's glows: a soft cone up from the car, blended over the scene.
const ParticlePreset kGlow{.playOnAwake = false,
                           .emissionRate = 40,
                           .startLifetime = 0.5f,
                           .startSpeed = 3,
                           .startSize = 0.3f,
                           .endSize = 0.05f,
                           .spreadAngle = 40};
// The race car's flames: a narrow bright jet out of the back of the car.
const ParticlePreset kJet{.playOnAwake = false,
                          .emissionRate = 50,
                          .startLifetime = 0.3f,
                          .startSpeed = 6,
                          .startSize = 0.35f,
                          .endSize = 0.05f,
                          .spreadAngle = 12,
                          .additive = true,
                          .maxParticles = 40,
                          .rotation = engine::Vec3(-90, 0, 0)};

ParticlePreset Painted(ParticlePreset p, engine::Color colour) {
  p.startColor = colour;
  return p;
}

// One burst at each play, nothing in between.
ParticlePreset Burst(ParticlePreset p, int count) {
  p.loop = false;
  p.emissionRate = 0;
  p.burst = count;
  return p;
}

ParticlePreset Playing(ParticlePreset p) {
  p.playOnAwake = true;
  return p;
}

}  // namespace

EffectPresets BuiltInEffects() {
  EffectPresets e;
  e.magnetActive = Painted(kGlow, {0.95f, 0.2f, 0.3f, 1});
  e.boostActive = Painted(kGlow, {0.3f, 0.7f, 1, 1});
  e.trafficHitExplosion = Playing(Burst(Painted(kGlow, {1, 0.55f, 0.1f, 1}), 60));
  e.trafficHitExplosion.startSpeed = 9;
  e.trafficHitExplosion.startSize = 0.8f;
  e.trafficHitExplosion.startLifetime = 0.8f;

  e.nitro = Painted(kJet, {0.3f, 0.6f, 1, 1});
  e.trail = Playing(Painted(kJet, {0.6f, 0.8f, 1, 0.6f}));
  e.tyreMarks = Playing(Painted(kJet, {0.1f, 0.1f, 0.1f, 1}));
  e.hitSparks = Playing(Burst(Painted(kJet, {1, 0.8f, 0.3f, 1}), 20));
  e.hitSparks.spreadAngle = 80;
  e.hitSparks.rotation = engine::Vec3(0);
  e.nitroPickup = Burst(Painted(kJet, {0.3f, 0.7f, 1, 1}), 16);
  e.coinPickup = Burst(Painted(kJet, {1, 0.85f, 0.2f, 1}), 16);

  e.crashRightView = {{5, -1.5f, 6}, {0, -40, 0}};
  e.crashLeftView = {{-5, -1.5f, 6}, {0, 40, 0}};
  return e;
}

EffectPresets ParseEffects(std::string_view text) {
  CatalogueList list(kEffectsFile, "particles", "the built-in effects");
  return list.Parse(text) ? Read(list) : BuiltInEffects();
}

EffectPresets LoadEffects() {
  CatalogueList list(kEffectsFile, "particles", "the built-in effects");
  return list.Load() ? Read(list) : BuiltInEffects();
}

}  // namespace catalogue
