/*
 * Reuses template instances by switching them off and on instead of building new ones. Each
 * SpawnPool keeps one entry per instance, marked as spawned or waiting, and matches waiting ones
 * to a template by its address. Spawn takes a waiting entry or builds one and sets its expiry
 * time; Despawn or the end-of-frame ExpireDue makes it wait again. PoolSystem owns the pools by
 * name, and PoolManager is the way in. SetActive can run component callbacks that call back into
 * the same pool, so the order of steps around it matters.
 */
#include "packages/pool/ObjectPool.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace packages::pool {
namespace {

// Owns the running engine's pools and drives their lifetimes.
class PoolSystem final : public engine::System {
 public:
  SpawnPool& Get(std::string_view name) {
    if (SpawnPool* p = Find(name)) return *p;
    pools.push_back(std::make_unique<SpawnPool>(std::string(name)));
    return *pools.back();
  }
  SpawnPool* Find(std::string_view name) {
    for (auto& p : pools)
      if (p->Name() == name) return p.get();
    return nullptr;
  }
  SpawnPool* Holding(const engine::GameObject& instance) {
    for (auto& p : pools)
      if (p->IsSpawned(instance)) return p.get();
    return nullptr;
  }
  void LateFrame() override {
    const double now = engine::Time::Now();
    for (auto& p : pools) p->ExpireDue(now);
  }
  void SceneUnloading(engine::Scene& scene) override {
    for (auto& p : pools) p->ForgetScene(scene);
  }

 private:
  // Held by pointer so that references handed out by Get stay valid when more pools are added.
  std::vector<std::unique_ptr<SpawnPool>> pools;
};

// An instance of the template that waits switched off. Silent: its sounds that play when
// switched on are told not to for its wake, and told again once it is off.
engine::GameObject& BuildWaiting(const engine::Prefab& prefab, SpawnPool::Wake wake) {
  if (wake == SpawnPool::Wake::AsSpawned) {
    engine::GameObject& object = engine::Instantiate(prefab, engine::Vec3(0), engine::Identity());
    object.SetActive(false);
    return object;
  }
  engine::Scene& scene = engine::SceneManager::TargetScene();
  // The wake is held back so that the sounds can be changed between building the object and its
  // components waking.
  scene.HoldWake();
  engine::GameObject& object = engine::Instantiate(prefab, engine::Vec3(0), engine::Identity());
  // Only the sounds whose flag was set are remembered, so the others are not turned on by mistake
  // afterwards. They are held as Refs because waking may destroy some of them.
  std::vector<engine::Ref<engine::AudioSource>> quietened;
  for (engine::AudioSource* sound : object.GetComponentsInChildren<engine::AudioSource>(true))
    if (sound->PlayOnAwake()) {
      sound->PlayOnAwake(false);
      quietened.emplace_back(sound);
    }
  scene.ReleaseWake();
  // Switched off before the flags are restored, so the sounds first play at the next Spawn.
  object.SetActive(false);
  for (const engine::Ref<engine::AudioSource>& sound : quietened)
    if (sound) sound->PlayOnAwake(true);
  return object;
}

}  // namespace

void SpawnPool::DefaultLifetime(float seconds) {
  // Written as a negation so that NaN is refused along with zero and negative values. Infinity
  // passes and means no expiry.
  if (!(seconds > 0)) {
    engine::Debug::LogWarning("pool '" + name + "': lifetime must be positive; keeping " +
                              std::to_string(defaultLifetime));
    return;
  }
  defaultLifetime = seconds;
}

engine::GameObject* SpawnPool::Spawn(const engine::PrefabRef& prefab, const engine::Vec3& position,
                                     const engine::Quat& rotation, float lifetime) {
  // Static because its address is the key: missing-template spawns can then reuse each other's
  // instances, and the reference kept in the entries never dangles.
  static const engine::Prefab empty{"Empty", nullptr};
  if (!prefab) {
    engine::Debug::LogWarning("pool '" + name + "': spawn of a missing template");
    return SpawnKeyed(empty, nullptr, position, rotation, lifetime);
  }
  return SpawnKeyed(*prefab, prefab, position, rotation, lifetime);
}

engine::GameObject* SpawnPool::Spawn(const engine::Prefab& prefab, const engine::Vec3& position,
                                     const engine::Quat& rotation, float lifetime) {
  return SpawnKeyed(prefab, nullptr, position, rotation, lifetime);
}

engine::GameObject* SpawnPool::SpawnKeyed(const engine::Prefab& prefab, engine::PrefabRef keep,
                                          const engine::Vec3& position,
                                          const engine::Quat& rotation, float lifetime) {
  // Drops entries whose object was destroyed, so a waiting entry found below has a live object.
  Prune();
  Entry* slot = nullptr;
  for (Entry& e : entries)
    if (!e.spawned && e.key == &prefab) {
      slot = &e;
      break;
    }
  engine::GameObject* object = nullptr;
  if (slot) {
    object = slot->object.Get();
    // Placed before it wakes, so OnEnable sees where it is.
    object->GetTransform().SetPositionAndRotation(position, rotation);
    // Marked before waking, so a Spawn made from OnEnable cannot be given this same instance.
    // After SetActive the slot pointer may be stale, because such a Spawn can grow the list.
    slot->spawned = true;
    object->SetActive(true);
  } else {
    object = &engine::Instantiate(prefab, position, rotation);
    entries.push_back({object, &prefab, std::move(keep), 0, true});
    slot = &entries.back();
  }
  // A negative lifetime asks for the template's own, then the pool's default. Zero is kept as
  // given and runs out at the next expiry check. With a default of 2 and a clock at 10, the
  // instance expires at 12; an infinite lifetime never comes due.
  if (lifetime < 0) {
    const PoolLifetime* own = object->GetComponent<PoolLifetime>();
    lifetime = own && own->seconds > 0 ? own->seconds : defaultLifetime;
  }
  // Look the slot up again: OnEnable callbacks may have spawned into this pool.
  for (Entry& e : entries)
    if (e.object == object) e.expiresAt = engine::Time::Now() + static_cast<double>(lifetime);
  return object;
}

void SpawnPool::Prewarm(const engine::PrefabRef& prefab, int count, Wake wake) {
  if (!prefab) return;
  Prune();
  // Spawned instances do not count towards the target: with 2 waiting, 4 out and a count of 5, 3
  // more are built.
  int waiting = static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
    return !e.spawned && e.key == prefab.get();
  }));
  // The difference is clamped because a negative one would turn into a huge size when cast.
  entries.reserve(entries.size() + static_cast<std::size_t>(std::max(count - waiting, 0)));
  for (; waiting < count; ++waiting) {
    engine::GameObject& object = BuildWaiting(*prefab, wake);
    entries.push_back({&object, prefab.get(), prefab, 0, false});
  }
}

bool SpawnPool::Despawn(engine::GameObject& instance) {
  for (Entry& e : entries)
    if (e.object == &instance && e.spawned) {
      Finish(e);
      return true;
    }
  return false;
}

bool SpawnPool::DespawnAfter(engine::GameObject& instance, float seconds) {
  for (Entry& e : entries)
    if (e.object == &instance && e.spawned) {
      // Replaces the old expiry, whether sooner or later. Zero or a negative value does not switch
      // the instance off here but at the next ExpireDue.
      e.expiresAt = engine::Time::Now() + static_cast<double>(std::max(seconds, 0.0f));
      return true;
    }
  return false;
}

bool SpawnPool::IsSpawned(const engine::GameObject& instance) const {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Entry& e) { return e.spawned && e.object.Get() == &instance; });
}

int SpawnPool::SpawnedCount() const {
  // Entries of destroyed objects remain until the next Prune, so they are filtered out of the
  // count.
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) {
    return e.spawned && e.object.Alive();
  }));
}

int SpawnPool::RecycledCount() const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) {
    return !e.spawned && e.object.Alive();
  }));
}

void SpawnPool::Finish(Entry& e) {
  // Cleared before switching off, so a Despawn of the same instance from OnDisable is refused
  // instead of recursing. The entry must not be touched after SetActive, as a Spawn in that
  // callback may move it.
  e.spawned = false;
  if (engine::GameObject* o = e.object.Get()) o->SetActive(false);
}

void SpawnPool::ExpireDue(double now) {
  // By index: OnDisable callbacks may spawn, growing the list.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].spawned && entries[i].expiresAt <= now) Finish(entries[i]);
  Prune();
}

void SpawnPool::ForgetScene(const engine::Scene& scene) {
  // Drops spawned and waiting entries alike, since the scene takes its objects with it.
  std::erase_if(entries, [&](const Entry& e) {
    const engine::GameObject* o = e.object.Get();
    return !o || &o->GetScene() == &scene;
  });
}

void SpawnPool::Prune() {
  std::erase_if(entries, [](const Entry& e) { return !e.object.Alive(); });
}

SpawnPool& PoolManager::Pools(std::string_view name) {
  return engine::Engine::Get().GetSystem<PoolSystem>().Get(name);
}

SpawnPool* PoolManager::Find(std::string_view name) {
  engine::Engine* e = engine::Engine::Current();
  PoolSystem* system = e ? e->FindSystem<PoolSystem>() : nullptr;
  return system ? system->Find(name) : nullptr;
}

void PoolManager::Release(engine::GameObject& instance, float seconds) {
  engine::Engine* e = engine::Engine::Current();
  PoolSystem* system = e ? e->FindSystem<PoolSystem>() : nullptr;
  // With the default of 0 seconds a pooled instance stays active until the end-of-frame check, so
  // an object can release itself in the middle of its own update.
  if (SpawnPool* pool = system ? system->Holding(instance) : nullptr)
    pool->DespawnAfter(instance, seconds);
  else
    engine::Destroy(instance, seconds);
}

engine::GameObject* Spawn(std::string_view pool, const engine::PrefabRef& prefab,
                          const engine::Vec3& position, const engine::Quat& rotation,
                          float lifetime) {
  return PoolManager::Pools(pool).Spawn(prefab, position, rotation, lifetime);
}

}  // namespace packages::pool
