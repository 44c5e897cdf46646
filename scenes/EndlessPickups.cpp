// Coins, bolts and magnets placed inside the road patches of the endless run.
#include <cstdint>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/ClipLibrary.h"
#include "game/core/EffectPresets.h"
#include "game/endless/Pickup.h"
#include "packages/pool/ObjectPool.h"
#include "scenes/EndlessBuild.h"
#include "scenes/art/ParticleEffect.h"
#include "scenes/art/PickupShapes.h"

namespace scenes::endless {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Layouts come from the patch index, not from the game's random source, so building the road
// does not shift the run's random sequence.
class PatchRandom {
 public:
  explicit PatchRandom(int patchIndex)
      : state(0x9E3779B9u ^ (static_cast<std::uint32_t>(patchIndex) * 2654435761u)) {}
  int Below(int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t state;
};

// A short burst where a pickup was taken; recycled by the "Effects" pool.
engine::PrefabRef Sparkle(const catalogue::ParticlePreset& preset) {
  return std::make_shared<engine::Prefab>(
      engine::Prefab{"PickupSparkle", [preset](GameObject& root) {
                       root.AddComponent<packages::pool::PoolLifetime>(0.6f);
                       // On the root: a burst built in play costs one object.
                       art::ApplyParticlePreset(root.AddComponent<engine::ParticleSystem>(),
                                                preset);
                     }});
}

Pickup& MakePickup(const char* name, GameObject& patch, const Vec3& local, PickupType type) {
  GameObject& o = GameObject::Create(name, &patch);
  o.GetTransform().LocalPosition(local);
  auto& trigger = o.AddComponent<engine::BoxCollider>();
  trigger.IsTrigger(true);
  trigger.Size(Vec3(1.6f, 2, 1.6f));
  trigger.Center(Vec3(0, 1, 0));
  auto& pickup = o.AddComponent<Pickup>();
  pickup.pickupType = type;
  pickup.respawn = true;
  static const catalogue::EffectPresets effects = catalogue::LoadEffects();
  static const engine::PrefabRef coinSparkle = Sparkle(effects.coinBurst);
  static const engine::PrefabRef powerSparkle = Sparkle(effects.powerBurst);
  pickup.pickupEffect = type == PickupType::COIN ? coinSparkle : powerSparkle;
  // Coins and bolts glitter where they wait.
  if (type != PickupType::MAGNET)
    art::BuildParticleEffect(o, "Glitter", Vec3(0, 1, 0),
                             type == PickupType::COIN ? effects.coinSparkle : effects.boltSparkle);
  pickup.effectSpawnOffset = Vec3(0, 1, 0);
  pickup.clip = ClipLibrary::Get(type == PickupType::COIN   ? "coin"
                                 : type == PickupType::BOLT ? "bolt"
                                                            : "magnet");
  return pickup;
}

void Coin(GameObject& patch, const Vec3& local, const EndlessSettings& settings) {
  Pickup& coin = MakePickup("Coin", patch, local, PickupType::COIN);
  coin.attractableWithMagnet = true;
  coin.attractableRadius = settings.magnetRadius;
  coin.respawnAfter = settings.coinRespawnAfter;
  art::CoinLook(coin.GetGameObject(), {0, 1, 0}, 0.9f, {1, 0.78f, 0.1f, 1});
}

void Bolt(GameObject& patch, const Vec3& local, const EndlessSettings& settings) {
  Pickup& bolt = MakePickup("Bolt", patch, local, PickupType::BOLT);
  bolt.pickupValue = settings.boltValue;
  bolt.respawnAfter = settings.powerUpRespawnAfter;
  art::BoltLook(bolt.GetGameObject(), {0, 1, 0}, 1.3f, {0.3f, 0.8f, 1, 1});
}

void Magnet(GameObject& patch, const Vec3& local, const EndlessSettings& settings) {
  Pickup& magnet = MakePickup("Magnet", patch, local, PickupType::MAGNET);
  magnet.pickupValue = settings.magnetValue;
  magnet.respawnAfter = settings.powerUpRespawnAfter;
  art::MagnetLook(magnet.GetGameObject(), {0, 1, 0}, 1.2f, {0.9f, 0.15f, 0.2f, 1});
}

}  // namespace

void AddPickups(GameObject& patch, int patchIndex, float patchLength,
                const EndlessSettings& settings) {
  const std::vector<float>& lanes = settings.lanes;
  const int laneCount = static_cast<int>(lanes.size());
  const float scale = patchLength / 100;
  PatchRandom random(patchIndex);

  // A line of coins down one lane.
  const int lineLane = random.Below(laneCount);
  for (int i = 0; i < settings.coinsPerLine; ++i)
    Coin(patch, {lanes[lineLane], 0, (15 + 5 * i) * scale}, settings);

  // An arc of coins sweeping into the next lane.
  const int from = random.Below(laneCount);
  const int to = from == laneCount - 1 ? from - 1 : from + 1;
  const int arc = settings.coinsPerArc;
  for (int i = 0; i < arc; ++i) {
    const float t = arc > 1 ? i / static_cast<float>(arc - 1) : 1.0f;
    const float eased = t * t * (3 - 2 * t);
    const float x = lanes[from] + (lanes[to] - lanes[from]) * eased;
    Coin(patch, {x, 0, (55 + 5 * i) * scale}, settings);
  }

  // The lanes are drawn whether or not they are used, so the layouts stay the same.
  const int boltLane = random.Below(laneCount);
  if (patchIndex % settings.boltEvery == 0)
    Bolt(patch, {lanes[settings.boltAfterCoinArc ? to : boltLane], 0, 95 * scale}, settings);
  if (patchIndex % settings.magnetEvery == 1 % settings.magnetEvery)
    Magnet(patch, {lanes[random.Below(laneCount)], 0, 48 * scale}, settings);
}

}  // namespace scenes::endless
