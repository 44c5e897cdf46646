/*
 * Makes one-shot particle bursts as prefab templates, and looping emitters mounted on a car. A
 * template only stores a build function, which fills an object with a particle system and a pool
 * lifetime when it is run. The looping emitters do not play on awake, so whoever takes the
 * returned reference has to start them.
 */
#include "scenes/endless/EffectsBuilder.h"

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "packages/pool/ObjectPool.h"

namespace scenes::endless {
namespace {

// Filled by position in Effects(), so reordering the fields changes the meaning of every entry
// there.
struct Burst {
  const char* name;
  engine::Color start;
  engine::Color end;
  int count;
  float speed;
  float size;
  float lifetime;
  float gravity;
};

engine::PrefabRef BurstTemplate(const Burst& b) {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = b.name;
  // The burst is captured by value because the one passed in is a temporary, gone before the
  // function runs.
  prefab->build = [b](engine::GameObject& root) {
    auto& fx = root.AddComponent<engine::ParticleSystem>();
    fx.Loop(false);
    fx.Duration(0.2f);
    // With no steady emission the particles come from the burst alone, and the maximum equals its
    // count so that it fits whole.
    fx.EmissionRate(0);
    fx.Burst(b.count);
    fx.MaxParticles(b.count);
    fx.StartSpeed(b.speed);
    fx.StartSize(b.size);
    fx.EndSize(b.size * 0.2f);
    fx.StartLifetime(b.lifetime);
    fx.StartColor(b.start);
    fx.EndColor(b.end);
    fx.SpreadAngle(180);
    fx.GravityModifier(b.gravity);
    fx.Additive(true);
    // The object outlasts its particles by 0.3: the explosion gets 1.0 + 0.3 = 1.3.
    root.AddComponent<packages::pool::PoolLifetime>(b.lifetime + 0.3f);
  };
  return prefab;
}

engine::ParticleSystem& Looping(engine::GameObject& car, const char* name, const engine::Vec3& at,
                                const engine::Color& colour, float rate) {
  engine::GameObject& o = engine::GameObject::Create(name, &car);
  o.GetTransform().LocalPosition(at);
  auto& fx = o.AddComponent<engine::ParticleSystem>();
  fx.PlayOnAwake(false);
  fx.Loop(true);
  fx.EmissionRate(rate);
  fx.StartColor(colour);
  fx.StartSpeed(2);
  fx.StartSize(0.35f);
  fx.StartLifetime(0.6f);
  // Leaves headroom: at the booster's rate of 60 and a lifetime of 0.6 about 36 particles live at
  // once.
  fx.MaxParticles(64);
  fx.Additive(true);
  return fx;
}

}  // namespace

const EffectTemplates& Effects() {
  static const EffectTemplates templates{
      BurstTemplate({"PickupEffect", {1, 0.9f, 0.3f, 1}, {1, 1, 1, 0}, 16, 3, 0.3f, 0.5f, 0}),
      BurstTemplate({"ExplosionEffect",
                     {1, 0.55f, 0.1f, 1},
                     {0.3f, 0.3f, 0.3f, 0},
                     48,
                     12,
                     1.2f,
                     1.0f,
                     0.4f}),
      BurstTemplate({"HitEffect", {1, 1, 0.8f, 1}, {1, 0.5f, 0.2f, 0}, 12, 6, 0.4f, 0.35f, 0}),
  };
  return templates;
}

engine::ParticleSystem& AddMagnetEffect(engine::GameObject& car) {
  return Looping(car, "MagnetFx", engine::Vec3(0, 1, 0), {0.4f, 0.7f, 1, 0.8f}, 30);
}

engine::ParticleSystem& AddBoosterEffect(engine::GameObject& car) {
  return Looping(car, "BoostFx", engine::Vec3(0, 0.4f, -2.2f), {1, 0.5f, 0.1f, 0.9f}, 60);
}

}  // namespace scenes::endless
