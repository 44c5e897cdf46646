#pragma once
// Named pools of template instances, such as "Effects". Spawn hands out an instance of a template
// at a position and rotation; once the instance is finished it is switched off and kept for
// the next Spawn of the same template, which re-places it and switches it on again (its
// components get OnDisable, then OnEnable). An instance is finished when it is despawned or
// when its lifetime runs out (scaled time, checked at the end of each frame). The lifetime is
// the one given to Spawn, else the template's PoolLifetime component, else the pool's default.
//
// Instances are ordinary objects of the active scene: unloading that scene destroys them and
// the pool forgets them, so a Spawn after a scene load builds fresh ones. An instance destroyed
// by the game is forgotten too. Pools belong to the running engine.
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace packages::pool {

// Seconds; an instance with this lifetime lives until it is despawned.
inline constexpr float kUntilDespawned = std::numeric_limits<float>::infinity();
// Spawn's lifetime argument meaning "the template's, else the pool's default".
inline constexpr float kDefaultLifetime = -1;

// Put on a template's root to give its instances their own lifetime.
class PoolLifetime : public engine::Component {
 public:
  explicit PoolLifetime(float seconds = kUntilDespawned) : seconds(seconds) {}
  float seconds;
};

class SpawnPool {
 public:
  explicit SpawnPool(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  // Lifetime of instances whose template and spawn name none. Default 2 s.
  float DefaultLifetime() const { return defaultLifetime; }
  void DefaultLifetime(float seconds);

  // Never null. The template must outlive the pool's use of it when passed by reference;
  // a PrefabRef is kept alive by the pool.
  engine::GameObject* Spawn(const engine::PrefabRef& prefab, const engine::Vec3& position,
                            const engine::Quat& rotation, float lifetime = kDefaultLifetime);
  engine::GameObject* Spawn(const engine::Prefab& prefab, const engine::Vec3& position,
                            const engine::Quat& rotation, float lifetime = kDefaultLifetime);
  // Builds instances of the template, switched off, until `count` of them wait for a Spawn: a
  // scene that knows how many it will have out at once builds them while it loads rather than
  // in play. Their components wake and are switched off at once; with Silent, the template's
  // sounds that play when it is switched on stay quiet through that wake (an explosion built
  // ahead is not heard), and play at each Spawn as before.
  enum class Wake { AsSpawned, Silent };
  void Prewarm(const engine::PrefabRef& prefab, int count, Wake wake = Wake::AsSpawned);
  // Finishes the instance now. False (and nothing done) for an object this pool did not hand
  // out or that is already finished.
  bool Despawn(engine::GameObject& instance);
  // Finishes the instance `seconds` (scaled) from now instead of when its lifetime said. False
  // (and nothing done) when Despawn would refuse it.
  bool DespawnAfter(engine::GameObject& instance, float seconds);
  bool IsSpawned(const engine::GameObject& instance) const;

  int SpawnedCount() const;
  int RecycledCount() const;

  // Frame hooks, called by the pools' engine system.
  void ExpireDue(double now);
  void ForgetScene(const engine::Scene& scene);

 private:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    const engine::Prefab* key = nullptr;
    engine::PrefabRef keep;
    double expiresAt = 0;
    bool spawned = false;
  };
  engine::GameObject* SpawnKeyed(const engine::Prefab& prefab, engine::PrefabRef keep,
                                 const engine::Vec3& position, const engine::Quat& rotation,
                                 float lifetime);
  void Finish(Entry& e);
  void Prune();

  std::string name;
  float defaultLifetime = 2;
  std::vector<Entry> entries;
};

class PoolManager {
 public:
  // The pool of that name in the running engine, created on first use.
  static SpawnPool& Pools(std::string_view name);
  // Null when no pool of that name exists.
  static SpawnPool* Find(std::string_view name);
  // Hands the instance back to its pool after `seconds` (scaled), or destroys it then when no
  // pool handed it out: an object can let itself go without knowing whether it is pooled.
  static void Release(engine::GameObject& instance, float seconds = 0);
};

// Shorthand for PoolManager::Pools(pool).Spawn(...).
engine::GameObject* Spawn(std::string_view pool, const engine::PrefabRef& prefab,
                          const engine::Vec3& position, const engine::Quat& rotation,
                          float lifetime = kDefaultLifetime);

}  // namespace packages::pool
