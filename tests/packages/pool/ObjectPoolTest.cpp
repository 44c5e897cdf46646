/*
 * Exercises object pools that hand despawned instances out again instead of building new ones.
 * Spawn looks for a waiting instance of the same template, places it and switches it on; Despawn
 * or an expired lifetime switches it off and returns it to the waiting ones. Small counting
 * components record how often an instance woke and what it found at that moment. The tests also
 * cover lifetimes, prewarming, scene changes, and objects that were destroyed elsewhere or never
 * belonged to a pool.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "packages/pool/ObjectPool.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using packages::pool::PoolLifetime;
using packages::pool::PoolManager;
using packages::pool::SpawnPool;

namespace {

// Records the position inside OnEnable, because only there can a test see whether an instance was
// placed before or after it was switched on.
class Counts : public Behaviour {
 public:
  int awakes = 0, enables = 0, disables = 0;
  Vec3 positionAtEnable{0};
  void Awake() override { ++awakes; }
  void OnEnable() override {
    ++enables;
    positionAtEnable = GetTransform().Position();
  }
  void OnDisable() override { ++disables; }
};

// Whether the object's first sound was playing each time it was switched on.
class Hears : public Behaviour {
 public:
  int enables = 0, heard = 0;
  void OnEnable() override {
    ++enables;
    // Adds 1 when the sound is playing and 0 when not. The object must carry an AudioSource before
    // this runs, as the pointer is used unchecked.
    heard += GetComponent<AudioSource>()->IsPlaying();
  }
};

// Each call builds a separate template, so two results count as different to the pool although
// both are named Explosion. Only a positive ownLifetime adds a PoolLifetime; the default of -1
// leaves the choice to the spawn or the pool.
PrefabRef Explosion(float ownLifetime = -1) {
  auto p = std::make_shared<Prefab>();
  p->name = "Explosion";
  p->build = [ownLifetime](GameObject& root) {
    root.AddComponent<Counts>();
    if (ownLifetime > 0) root.AddComponent<PoolLifetime>(ownLifetime);
    GameObject::Create("Sparks", &root);
  };
  return p;
}

class ObjectPoolTest : public testing_support::EngineTest {
 protected:
  SpawnPool& effects = PoolManager::Pools("Effects");
};

TEST_F(ObjectPoolTest, DespawnedInstanceIsHandedBackReplacedAndReenabled) {
  const PrefabRef boom = Explosion();
  GameObject* first = effects.Spawn(boom, Vec3(1, 0, 0), Identity());
  ASSERT_NE(first, nullptr);
  Step();
  EXPECT_TRUE(effects.Despawn(*first));
  EXPECT_FALSE(first->ActiveSelf());
  // A second despawn is refused, so the instance cannot wait twice and later be handed to two
  // users. The recycled count therefore stays at 1.
  EXPECT_FALSE(effects.Despawn(*first));
  EXPECT_EQ(effects.RecycledCount(), 1);

  // Reaches the same pool by its name, so the waiting instance must come back through this way as
  // well.
  GameObject* second = packages::pool::Spawn("Effects", boom, Vec3(0, 0, 50), Euler(0, 90, 0));
  EXPECT_EQ(second, first);
  EXPECT_TRUE(second->ActiveInHierarchy());
  EXPECT_EQ(second->GetTransform().Position(), Vec3(0, 0, 50));
  const Counts& c = *second->GetComponent<Counts>();
  EXPECT_EQ(c.awakes, 1);
  // One enable from the first spawn and one from the reuse, with the single disable of Despawn
  // between them. Awake is not repeated.
  EXPECT_EQ(c.enables, 2);
  EXPECT_EQ(c.disables, 1);
  EXPECT_EQ(c.positionAtEnable, Vec3(0, 0, 50));  // placed before it woke up again
  EXPECT_EQ(effects.SpawnedCount(), 1);
  EXPECT_EQ(effects.RecycledCount(), 0);
}

TEST_F(ObjectPoolTest, BusyInstancesAndOtherTemplatesAreNotReused) {
  const PrefabRef boom = Explosion();
  const PrefabRef other = Explosion();
  GameObject* a = effects.Spawn(boom, Vec3(0), Identity());
  GameObject* b = effects.Spawn(boom, Vec3(0), Identity());
  EXPECT_NE(a, b);
  effects.Despawn(*a);
  GameObject* c = effects.Spawn(other, Vec3(0), Identity());
  EXPECT_NE(c, a);
  // The spawn from the other template left this instance waiting, and it now goes to its own
  // template.
  EXPECT_EQ(effects.Spawn(boom, Vec3(0), Identity()), a);
  // Another pool does not know this one's instances.
  EXPECT_FALSE(PoolManager::Pools("Debris").Despawn(*b));
  // Find gives null for a name not in use, whereas Pools returned a usable pool for "Debris"
  // without any setup.
  EXPECT_EQ(PoolManager::Find("Nothing"), nullptr);
}

TEST_F(ObjectPoolTest, LifetimeFromSpawnTemplateOrPoolDefault) {
  // A lifetime given at the spawn beats the template's, and the template's beats the pool default
  // of 2 seconds. In the third row the template says 0.5 and the spawn 1.0, so 1.0 is expected.
  struct Case {
    float templateLifetime;
    float spawnLifetime;
    float expected;
  } cases[] = {{-1, packages::pool::kDefaultLifetime, 2.0f},
               {0.5f, packages::pool::kDefaultLifetime, 0.5f},
               {0.5f, 1.0f, 1.0f},
               {-1, 3.0f, 3.0f}};
  for (const Case& c : cases) {
    GameObject* o =
        effects.Spawn(Explosion(c.templateLifetime), Vec3(0), Identity(), c.spawnLifetime);
    // The two checks lie 0.05 s either side of the expected end: for 2.0 the object must be on at
    // 1.95 and off at 2.05.
    StepSeconds(c.expected - 0.05f);
    EXPECT_TRUE(o->ActiveSelf()) << c.expected;
    StepSeconds(0.1f);
    EXPECT_FALSE(o->ActiveSelf()) << c.expected;
    EXPECT_FALSE(effects.IsSpawned(*o));
  }
  GameObject* forever =
      effects.Spawn(Explosion(), Vec3(0), Identity(), packages::pool::kUntilDespawned);
  // Five times the default lifetime, so a fallback to the default would show.
  StepSeconds(10);
  EXPECT_TRUE(forever->ActiveSelf());
}

TEST_F(ObjectPoolTest, SceneUnloadDestroysInstancesAndLaterSpawnsBuildFresh) {
  SceneManager::Register("PoolRoad", [](Scene&) {});
  SceneManager::Register("PoolMenu", [](Scene&) {});
  ASSERT_TRUE(SceneManager::LoadScene("PoolRoad"));
  Step();
  const PrefabRef boom = Explosion();
  // A Ref can still be asked whether its object lives after the scene is gone, where a raw pointer
  // would dangle.
  Ref<GameObject> busy = effects.Spawn(boom, Vec3(0), Identity());
  Ref<GameObject> idle = effects.Spawn(boom, Vec3(0), Identity());
  effects.Despawn(*idle);

  SceneManager::LoadScene("PoolMenu");
  Step();
  EXPECT_FALSE(busy.Alive());
  EXPECT_FALSE(idle.Alive());
  // The pool outlives the scene, so it has to forget its destroyed instances, both the busy and
  // the waiting one.
  EXPECT_EQ(effects.SpawnedCount() + effects.RecycledCount(), 0);
  GameObject* fresh = effects.Spawn(boom, Vec3(0), Identity());
  EXPECT_TRUE(fresh->ActiveInHierarchy());
  EXPECT_EQ(fresh->GetScene().Name(), "PoolMenu");
}

TEST_F(ObjectPoolTest, GameDestroyedInstanceIsForgottenAndMissingTemplateWarns) {
  const PrefabRef boom = Explosion();
  GameObject* o = effects.Spawn(boom, Vec3(0), Identity());
  // Destroyed without telling the pool. The next spawn must neither return this object nor count
  // it, so the spawned count is 1 and not 2.
  DestroyImmediate(*o);
  GameObject* next = effects.Spawn(boom, Vec3(0), Identity());
  EXPECT_TRUE(next->ActiveInHierarchy());
  EXPECT_EQ(effects.SpawnedCount(), 1);

  // An empty template still yields an object, at the price of one warning. As the log held no
  // other, the destroyed instance above went without one.
  EXPECT_NE(effects.Spawn(PrefabRef(), Vec3(0), Identity()), nullptr);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(ObjectPoolTest, ReleaseHandsAPooledInstanceBackLaterAndDestroysAnyOtherObject) {
  const PrefabRef boom = Explosion();
  GameObject* pooled = effects.Spawn(boom, Vec3(0), Identity(), packages::pool::kUntilDespawned);
  Ref<GameObject> plain(&GameObject::Create("Plain"));
  PoolManager::Release(*pooled, 1);
  PoolManager::Release(*plain, 1);
  // Just short of the one-second delay neither object may have changed; the next 0.1 s carries
  // both past it.
  StepSeconds(0.95f);
  EXPECT_TRUE(pooled->ActiveSelf());
  EXPECT_TRUE(plain.Alive());
  StepSeconds(0.1f);
  EXPECT_FALSE(pooled->ActiveSelf());
  EXPECT_FALSE(effects.IsSpawned(*pooled));
  EXPECT_FALSE(plain.Alive());
  EXPECT_EQ(effects.RecycledCount(), 1);
  // The lifetime a later spawn asks for is its own again.
  EXPECT_EQ(effects.Spawn(boom, Vec3(0), Identity(), packages::pool::kUntilDespawned), pooled);
  // Twice the earlier delay, so a countdown left over from Release would switch the instance off
  // here.
  StepSeconds(2);
  EXPECT_TRUE(pooled->ActiveSelf());
  // DespawnAfter refuses an object the pool did not spawn, where Release would destroy it.
  EXPECT_FALSE(effects.DespawnAfter(GameObject::Create("Stranger"), 1));
}

TEST_F(ObjectPoolTest, PrewarmedInstancesWaitSwitchedOffAndAreHandedOutFirst) {
  const PrefabRef boom = Explosion();
  effects.Prewarm(boom, 2);
  EXPECT_EQ(effects.RecycledCount(), 2);
  EXPECT_EQ(effects.SpawnedCount(), 0);
  // The number is a level to fill up to and not an amount to add: two are waiting, so none is
  // built.
  effects.Prewarm(boom, 2);
  EXPECT_EQ(effects.RecycledCount(), 2) << "already waiting";
  GameObject* a = effects.Spawn(boom, Vec3(3, 0, 0), Identity());
  GameObject* b = effects.Spawn(boom, Vec3(4, 0, 0), Identity());
  EXPECT_EQ(effects.RecycledCount(), 0);
  for (GameObject* o : {a, b}) {
    EXPECT_TRUE(o->ActiveInHierarchy());
    const Counts& c = *o->GetComponent<Counts>();
    EXPECT_EQ(c.awakes, 1);
    // The first enable and the disable come from the prewarm, the second enable from the spawn.
    EXPECT_EQ(c.enables, 2);
    EXPECT_EQ(c.disables, 1);
    EXPECT_EQ(c.positionAtEnable, o->GetTransform().Position());
  }
  EXPECT_EQ(b->GetTransform().Position(), Vec3(4, 0, 0));
  // Nothing is waiting any more, so a third instance has to be built.
  GameObject* built = effects.Spawn(boom, Vec3(0), Identity());
  EXPECT_NE(built, a);
  EXPECT_NE(built, b);
  EXPECT_EQ(effects.SpawnedCount(), 3);
}

TEST_F(ObjectPoolTest, ASilentPrewarmIsNotHeardButEachSpawnIs) {
  auto bang = AudioClip::Create("bang", std::vector<float>(500, 0.1f), 1000);
  auto p = std::make_shared<Prefab>();
  p->name = "Loud";
  p->build = [bang](GameObject& root) {
    root.AddComponent<AudioSource>().Clip(bang);
    auto& quiet = root.AddComponent<AudioSource>();
    quiet.Clip(bang);
    // With one source that plays on waking and one that does not, a silent prewarm that changed
    // this setting must give each source its own value back.
    quiet.PlayOnAwake(false);
    // Added after the sources, since its OnEnable looks up the first of them.
    root.AddComponent<Hears>();
  };
  const PrefabRef loud = p;

  effects.Prewarm(loud, 2, SpawnPool::Wake::Silent);
  SpawnPool& heard = PoolManager::Pools("Heard");
  // Without the Silent argument the sound plays during the prewarm, which gives this pool's
  // instance two hearings against one for the others.
  heard.Prewarm(loud, 1);
  Step();
  GameObject* first = effects.Spawn(loud, Vec3(0), Identity());
  GameObject* second = effects.Spawn(loud, Vec3(0), Identity());
  GameObject* loudOne = heard.Spawn(loud, Vec3(0), Identity());
  for (GameObject* o : {first, second}) {
    const Hears& ears = *o->GetComponent<Hears>();
    EXPECT_EQ(ears.enables, 2) << "woken while built, then at the spawn";
    EXPECT_EQ(ears.heard, 1) << "only at the spawn";
    const std::vector<AudioSource*> sounds = o->GetComponents<AudioSource>();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0]->PlayOnAwake());
    EXPECT_TRUE(sounds[0]->IsPlaying());
    EXPECT_FALSE(sounds[1]->PlayOnAwake());
    EXPECT_FALSE(sounds[1]->IsPlaying());
  }
  EXPECT_EQ(loudOne->GetComponent<Hears>()->heard, 2) << "heard at its prewarm too";
}

}  // namespace
