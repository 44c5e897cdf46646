// The level templates: an oval track built at the origin, varied per level.
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/ClipLibrary.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Level.h"
#include "game/levels/TriggerRelays.h"
#include "packages/racing/TestTrack.h"
#include "packages/racing/TrackSide.h"
#include "packages/vehicle/WaypointContainer.h"
#include "scenes/EndlessBuild.h"
#include "scenes/GamePlayBuild.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using scenes::endless::ShadedBox;

// Gives the track's road and grass the level's colours (the track builder shares one material
// per surface within a track).
void Paint(GameObject& track, const catalogue::LevelEntry& level) {
  for (const engine::Transform* child : track.GetTransform().Children()) {
    auto* renderer = child->GetGameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) continue;
    const std::string& name = child->GetGameObject().Name();
    if (name == "Grass") renderer->SharedMaterial()->Color(level.ground);
    if (name == "Straight" || name == "Bend") renderer->SharedMaterial()->Color(level.road);
  }
}

engine::Quat Heading(const Vec3& from, const Vec3& to) {
  return engine::LookRotation(to - from);
}

// A trigger across the road at waypoint i, facing along the path.
GameObject& Gate(GameObject& root, const char* name, const std::vector<Vec3>& points, std::size_t i,
                 float width) {
  GameObject& gate = GameObject::Create(name, &root);
  const Vec3 at = points[i % points.size()];
  gate.GetTransform().SetPositionAndRotation(at, Heading(at, points[(i + 1) % points.size()]));
  auto& box = gate.AddComponent<engine::BoxCollider>();
  box.IsTrigger(true);
  box.Size(Vec3(width, 4, 2));
  box.Center(Vec3(0, 2, 0));
  return gate;
}

void RespawnCheckpoint(GameObject& root, const std::vector<Vec3>& points, std::size_t i,
                       const catalogue::LevelEntry& level) {
  GameObject& gate = Gate(root, "RespawnCheckPoint", points, i, level.roadWidth + 4);
  GameObject& point = GameObject::Create("respawnPoint", &gate);
  auto& checkpoint = gate.AddComponent<RespawnCheckPoint>();
  checkpoint.respawnPoint = &point;
  auto& sound = gate.AddComponent<engine::AudioSource>();
  sound.PlayOnAwake(false);
  sound.Clip(ClipLibrary::Get("checkpoint"));
  sound.OutputGroup("SFX");
  checkpoint.CPSound = &sound;
  auto& relay = gate.AddComponent<EventTriggerer>();
  relay.CompareRootTag = true;
  engine::Ref<RespawnCheckPoint> ref(&checkpoint);
  relay.TriggerEvent.Subscribe([ref] {
    if (ref) ref->SetRespawnPoint();
  });
  for (float s : {-1.0f, 1.0f})
    ShadedBox("Post", gate, Vec3(s * (level.roadWidth / 2 + 1), 1.5f, 0), Vec3(0.4f, 3, 0.4f),
              {0.2f, 0.6f, 1, 1});
}

// A barrel at the road's edge beside a point of a straight: touching it costs health.
void Barrel(GameObject& root, const Vec3& at, float side, const catalogue::LevelEntry& level) {
  GameObject& barrel =
      ShadedBox("Barrel", root, at + Vec3(side * (level.roadWidth / 2 - 0.8f), 0.6f, 0),
                Vec3(1, 1.2f, 1), {0.9f, 0.45f, 0.05f, 1});
  barrel.AddComponent<engine::BoxCollider>().Size(Vec3(1, 1.2f, 1));
  auto& damage = barrel.AddComponent<DamageSender>();
  auto& relay = barrel.AddComponent<EventTriggerer>();
  relay.CompareRootTag = true;
  engine::Ref<DamageSender> ref(&damage);
  relay.CollisionEvent.Subscribe([ref] {
    if (ref) ref->Damage();
  });
}

GameObject& Pickup(GameObject& root, const char* tag, const Vec3& at, const Color& color,
                   float size) {
  GameObject& o = GameObject::Create(tag, &root);
  o.Tag(tag);
  o.GetTransform().Position(at + Vec3(0, 0.9f, 0));
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.IsTrigger(true);
  box.Size(Vec3(size, 1.8f, size));
  auto material = engine::Material::Create(color);
  material->EmissionColor({color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1});
  GameObject& look = GameObject::Create("Look", &o);
  look.GetTransform().LocalScale(Vec3(size * 0.6f, 0.15f, size * 0.6f));
  look.GetTransform().LocalEulerAngles(Vec3(90, 0, 0));
  look.AddComponent<engine::MeshRenderer>(engine::Mesh::Cylinder(), material);
  return o;
}

void BuildLevel(GameObject& root, const catalogue::LevelEntry& level, int index) {
  packages::racing::TestTrackShape shape;
  shape.straightLength = level.straight;
  shape.radius = level.radius;
  shape.roadWidth = level.roadWidth;
  shape.startSlots = kGridSlots;
  const packages::racing::TestTrack track = packages::racing::BuildTestTrack(shape);
  track.root->SetParent(&root, false);
  Paint(*track.root, level);
  packages::racing::BuildTrackSide(root, *track.waypoints, TrackSide(level));
  const std::vector<Vec3>& points = track.waypoints->Points();

  for (std::size_t slot = 0; slot < track.startSlots.size(); ++slot) {
    GameObject& g = GameObject::Create("Grid" + std::to_string(slot), &root);
    g.GetTransform().SetPositionAndRotation(track.startSlots[slot].position,
                                            track.startSlots[slot].rotation);
  }
  auto& data = root.AddComponent<Level>();
  data.LevelNumber = index + 1;
  data.RewardAmount = level.reward;
  data.SpawnPoint = root.FindChild("Grid0");

  // The finish line is the start line, waypoint 0.
  GameObject& finish = GameObject::Create(kFinishName, &root);
  finish.GetTransform().Position(points[0]);
  finish.AddComponent<FinishTrigger>();
  for (int i = 0; i < 8; ++i)
    ShadedBox("Chequer", finish,
              Vec3(-level.roadWidth / 2 + level.roadWidth * (i + 0.5f) / 8, 0.02f, 0),
              Vec3(level.roadWidth / 8, 0.02f, 1.5f),
              i % 2 ? Color{0.05f, 0.05f, 0.05f, 1} : Color{0.95f, 0.95f, 0.95f, 1});
  for (float s : {-1.0f, 1.0f})
    ShadedBox("FinishPost", finish, Vec3(s * (level.roadWidth / 2 + 1), 3, 0), Vec3(0.5f, 6, 0.5f),
              {0.9f, 0.9f, 0.9f, 1});

  // Respawn checkpoints half way round and on the way back to the line.
  const std::size_t n = points.size();
  RespawnCheckpoint(root, points, n / 2, level);
  RespawnCheckpoint(root, points, n - n / 8, level);

  // Barrels at the edges of the straights, off the racing line.
  const float half = level.straight / 2;
  for (float z : {half * 0.6f, -half * 0.6f})
    for (float side : {-1.0f, 1.0f}) {
      Barrel(root, Vec3(level.radius, 0, z), side, level);
      Barrel(root, Vec3(-level.radius, 0, z), side, level);
    }

  // Coins down the middle of both straights, nitro on the back straight, and an automatic
  // nitro off the middle of the front one.
  GameObject& pickups = GameObject::Create("Pickups", &root);
  const Color gold{1, 0.8f, 0.1f, 1}, blue{0.2f, 0.6f, 1, 1};
  for (int i = 0; i < 8; ++i) {
    const float t = -half + 12 + (level.straight - 24) * float(i) / 7;
    if (std::fabs(t) > 4) Pickup(pickups, "Coin", Vec3(level.radius, 0, t), gold, 1.4f);
    Pickup(pickups, "Coin", Vec3(-level.radius, 0, -t), gold, 1.4f);
  }
  Pickup(pickups, "NitroTrigger", Vec3(-level.radius, 0, -half * 0.3f), blue, 2.5f);
  Pickup(pickups, "AutoNitroTrigger", Vec3(level.radius + level.roadWidth / 2 - 2, 0, half * 0.3f),
         {0.9f, 0.2f, 1, 1}, 2.0f);
}

}  // namespace

packages::racing::TrackSideShape TrackSide(const catalogue::LevelEntry& level) {
  packages::racing::TrackSideShape shape;
  shape.roadWidth = level.roadWidth;
  return shape;
}

engine::PrefabRef LevelTemplate(const catalogue::LevelEntry& level, int index) {
  return std::make_shared<engine::Prefab>(
      engine::Prefab{"Level" + std::to_string(index),
                     [level, index](GameObject& root) { BuildLevel(root, level, index); }});
}

}  // namespace scenes::gameplay
