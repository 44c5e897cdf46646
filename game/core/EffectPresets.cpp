/*
 * Supplies the particle presets and the crash shot's viewpoints, from values built into the code
 * and overlaid with those of a JSON file or text. Both entry points let CatalogueList look for the
 * list. When there is none they answer the built-in set; otherwise Read starts from a full
 * built-in set and writes the usable values over it, so the result has no gaps. The built-in set
 * is made by copying a few base looks and adjusting the copies.
 */
#include "game/core/EffectPresets.h"

#include <string>

#include "game/core/CatalogueReader.h"

namespace catalogue {
namespace {

// The file's names of the presets, so a preset added to EffectPresets is read once it is named
// here.
struct PresetName {
  const char* name;
  // A pointer to member names the field without an object, so one constant table serves whichever
  // EffectPresets is being filled.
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
    {"tyreSmoke", &EffectPresets::tyreSmoke},
    {"impactSparks", &EffectPresets::impactSparks},
    {"coinSparkle", &EffectPresets::coinSparkle},
    {"boltSparkle", &EffectPresets::boltSparkle},
    {"coinBurst", &EffectPresets::coinBurst},
    {"powerBurst", &EffectPresets::powerBurst},
};

// Answers a pointer into presets, valid only while that object lives, or null for an unknown name.
// The comparison is exact: "Nitro" does not find "nitro".
ParticlePreset* Named(EffectPresets& presets, const std::string& name) {
  for (const PresetName& p : kPresets)
    if (name == p.name) return &(presets.*p.preset);
  return nullptr;
}

// p arrives holding the built-in values, and a read that finds nothing usable leaves its field
// alone. An entry with only the name "nitro" and a startSpeed of 8 raises that speed from 5 and
// keeps the emission rate of 140.
void ReadParticles(const CatalogueEntry& e, ParticlePreset& p) {
  e.Flag("loop", p.loop);
  e.Flag("playOnAwake", p.playOnAwake);
  e.Number("duration", p.duration, 0.01f, 600.0f);
  e.Number("emissionRate", p.emissionRate, 0.0f, 10000.0f);
  e.Number("burst", p.burst, 0, 10000);
  e.Number("startLifetime", p.startLifetime, 0.01f, 60.0f);
  e.Number("startSpeed", p.startSpeed, 0.0f, 1000.0f);
  e.Number("startSize", p.startSize, 0.0f, 100.0f);
  // The range reaches below zero because a negative end size means that the start size is kept.
  e.Number("endSize", p.endSize, -1.0f, 100.0f);
  e.ColourWithAlpha("startColor", p.startColor);
  e.Number("spreadAngle", p.spreadAngle, 0.0f, 180.0f);
  e.Number("gravity", p.gravity, -10.0f, 10.0f);
  e.Flag("additive", p.additive);
  e.Number("maxParticles", p.maxParticles, 1, 10000);
  e.Vector("rotation", p.rotation, -360.0f, 360.0f);
}

void ReadView(const CatalogueEntry& e, CameraView& view) {
  e.Vector("position", view.position, -100.0f, 100.0f);
  e.Vector("rotation", view.rotation, -360.0f, 360.0f);
}

// Two entries of one name write to the same preset: the later wins where both give a key, and a
// key that only the earlier gives stays.
EffectPresets Read(const CatalogueList& list) {
  EffectPresets out = BuiltInEffects();
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const CatalogueEntry entry = list.Entry(i);
    std::string name;
    // An entry that is no object yields no name, so the lookup answers null; the order of the
    // checks below then picks the warning that fits.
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
  // Read after the list and only when there is one: a file with a crashShot but no "particles"
  // list keeps the built-in viewpoints.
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

// A pickup's burst: sparks thrown every way that fall a little as they fade.
const ParticlePreset kPop{.playOnAwake = false,
                          .startLifetime = 0.5f,
                          .startSpeed = 5,
                          .startSize = 0.3f,
                          .endSize = 0.03f,
                          .spreadAngle = 180,
                          .gravity = 0.6f,
                          .additive = true,
                          .maxParticles = 40};
// The glitter of a pickup on the road: a few slow points drifting out of it.
const ParticlePreset kTwinkle{.playOnAwake = false,
                              .emissionRate = 5,
                              .startLifetime = 0.5f,
                              .startSpeed = 0.6f,
                              .startSize = 0.22f,
                              .endSize = 0,
                              .spreadAngle = 180,
                              .additive = true,
                              .maxParticles = 6};

// p is a copy, so the shared base looks stay unchanged. This helper and the two below set
// different fields, so the order they are nested in does not matter.
ParticlePreset Painted(ParticlePreset p, engine::Color colour) {
  p.startColor = colour;
  return p;
}

// One burst at each play, nothing in between.
ParticlePreset Burst(ParticlePreset p, int count) {
  // A looping preset would repeat the burst at the start of each cycle, every 5 seconds at the
  // default duration.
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

// Assigning a preset replaces all its fields, so the changes to single fields must come after the
// assignment.
EffectPresets BuiltInEffects() {
  EffectPresets e;
  e.magnetActive = Painted(kGlow, {0.95f, 0.2f, 0.3f, 1});
  e.trafficHitExplosion = Playing(Burst(Painted(kGlow, {1, 0.55f, 0.1f, 1}), 60));
  e.trafficHitExplosion.startSpeed = 9;
  e.trafficHitExplosion.startSize = 0.8f;
  e.trafficHitExplosion.startLifetime = 0.8f;

  // The booster's flame: a short dense jet, left behind by the car as a streak of fire.
  e.boostActive = Painted(kJet, {1, 0.55f, 0.15f, 1});
  // Rate times lifetime gives the particles alive at once: 160 × 0.12 is about 19, under the cap
  // of 48. Speed times lifetime gives the flame's length: 5 × 0.12 is 0.6 metres.
  e.boostActive.emissionRate = 160;
  e.boostActive.startLifetime = 0.12f;
  e.boostActive.startSpeed = 5;
  e.boostActive.startSize = 0.45f;
  e.boostActive.endSize = 0.08f;
  e.boostActive.spreadAngle = 10;
  e.boostActive.maxParticles = 48;

  e.nitro = Painted(kJet, {0.35f, 0.6f, 1, 1});
  e.nitro.emissionRate = 140;
  e.nitro.startLifetime = 0.12f;
  e.nitro.startSpeed = 5;
  e.nitro.startSize = 0.4f;
  e.nitro.endSize = 0.06f;
  e.nitro.spreadAngle = 8;
  e.trail = Playing(Painted(kJet, {0.6f, 0.8f, 1, 0.6f}));
  e.tyreMarks = Playing(Painted(kJet, {0.1f, 0.1f, 0.1f, 1}));
  e.hitSparks = Playing(Burst(Painted(kJet, {1, 0.8f, 0.3f, 1}), 20));
  e.hitSparks.spreadAngle = 80;
  // Undoes the base jet's turn of -90 degrees, so the sparks leave along the object's up axis.
  e.hitSparks.rotation = engine::Vec3(0);
  // This and coinPickup are not passed through Playing, so they do not start by themselves.
  // coinBurst below has the same settings as coinPickup except that it does.
  e.nitroPickup = Burst(Painted(kPop, {0.3f, 0.7f, 1, 1}), 24);
  e.coinPickup = Burst(Painted(kPop, {1, 0.85f, 0.2f, 1}), 24);

  // Small and few: a software rasteriser pays for every blended pixel of it.
  e.tyreSmoke = {.playOnAwake = false,
                 .emissionRate = 14,
                 .startLifetime = 0.6f,
                 .startSpeed = 1.2f,
                 .startSize = 0.35f,
                 .endSize = 0.9f,
                 .startColor = {0.85f, 0.85f, 0.85f, 0.55f},
                 .spreadAngle = 60,
                 .gravity = -0.05f,
                 .maxParticles = 12};
  e.impactSparks = Burst(Painted(kPop, {1, 0.8f, 0.35f, 1}), 28);
  e.impactSparks.startLifetime = 0.45f;
  e.impactSparks.startSpeed = 8;
  e.impactSparks.startSize = 0.18f;
  e.impactSparks.endSize = 0.03f;
  e.impactSparks.spreadAngle = 75;
  e.impactSparks.gravity = 1.2f;
  e.impactSparks.maxParticles = 60;

  e.coinSparkle = Playing(Painted(kTwinkle, {1, 0.95f, 0.6f, 1}));
  e.boltSparkle = Playing(Painted(kTwinkle, {0.55f, 0.85f, 1, 1}));
  e.coinBurst = Playing(Burst(Painted(kPop, {1, 0.85f, 0.2f, 1}), 24));
  e.powerBurst = Playing(Burst(Painted(kPop, {0.4f, 0.85f, 1, 1}), 30));
  e.powerBurst.startSize = 0.35f;
  e.powerBurst.startSpeed = 6;

  // The two views mirror each other across the car: the sideways offset and the turn change sign
  // and the rest is equal, so change them together.
  e.crashRightView = {{5, -1.5f, 6}, {0, -40, 0}};
  e.crashLeftView = {{-5, -1.5f, 6}, {0, 40, 0}};
  return e;
}

EffectPresets ParseEffects(std::string_view text) {
  CatalogueList list(kEffectsFile, "particles", "the built-in effects");
  return list.Parse(text) ? Read(list) : BuiltInEffects();
}

// Differs from ParseEffects only in where the text comes from. Load has already warned when it
// answers false, so the fallback adds no warning.
EffectPresets LoadEffects() {
  CatalogueList list(kEffectsFile, "particles", "the built-in effects");
  return list.Load() ? Read(list) : BuiltInEffects();
}

}  // namespace catalogue
