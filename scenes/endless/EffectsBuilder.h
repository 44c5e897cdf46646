#pragma once
// The effect templates of the scene "Endless", spawned from the pool "Effects": the pickup
// sparkle, the traffic-hit explosion and the small hit flash; and the car-mounted magnet and
// booster effects. The pool itself is created on first spawn.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace engine {
class ParticleSystem;
}

namespace scenes::endless {

struct EffectTemplates {
  engine::PrefabRef pickup;
  engine::PrefabRef explosion;
  engine::PrefabRef hit;
};

// The same templates on every call, so the pool recycles their instances.
const EffectTemplates& Effects();

// Looping effects on the player car, stopped until their power-up runs.
engine::ParticleSystem& AddMagnetEffect(engine::GameObject& car);
engine::ParticleSystem& AddBoosterEffect(engine::GameObject& car);

}  // namespace scenes::endless
