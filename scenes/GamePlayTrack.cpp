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
#include "packages/vehicle/WaypointContainer.h"
#include "scenes/EndlessBuild.h"
#include "scenes/GamePlayBuild.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using scenes::endless::ShadedBox;

constexpr float kPi = 3.14159265f;

// The centre line, anticlockwise seen from above: up the right straight (x = +radius) along
// +z, round the far bend, down the left straight, round the near bend. Point 0 is the start
// line, 20 m into the right straight.
std::vector<Vec3> CentreLine(const LevelRaceEntry& level) {
  const float half = level.straight / 2, r = level.radius;
  std::vector<Vec3> points;
  const int straightSteps = std::max(2, static_cast<int>(level.straight / 20));
  const int bendSteps = std::max(6, static_cast<int>(kPi * r / 12));
  auto straight = [&](float x, float from, float to) {
    for (int i = 0; i < straightSteps; ++i)
      points.push_back(Vec3(x, 0, from + (to - from) * float(i) / float(straightSteps)));
  };
  auto bend = [&](float centreZ, float startAngle) {
    for (int i = 0; i < bendSteps; ++i) {
      const float a = startAngle + kPi * float(i) / float(bendSteps);
      points.push_back(Vec3(r * std::cos(a), 0, centreZ + r * std::sin(a)));
    }
  };
  straight(r, -half + 20, half);
  bend(half, 0);
  straight(-r, half, -half);
  bend(-half, kPi);
  straight(r, -half, -half + 20);
  return points;
}

engine::Quat Heading(const Vec3& from, const Vec3& to) {
  return engine::LookRotation(to - from);
}

void Road(GameObject& root, const std::vector<Vec3>& points, const LevelRaceEntry& level) {
  GameObject& road = GameObject::Create("Road", &root);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 a = points[i], b = points[(i + 1) % points.size()];
    const float length = glm::length(b - a) + 1.5f;
    GameObject& piece = ShadedBox("RoadPiece", road, (a + b) * 0.5f + Vec3(0, 0.01f, 0),
                                  Vec3(level.roadWidth, 0.02f, length), level.road);
    piece.GetTransform().Rotation(Heading(a, b));
    // Kerb stripes on the bends' outer edge mark the line to hold.
    const Vec3 side = piece.GetTransform().Right() * (level.roadWidth / 2 + 0.4f);
    const bool bendPiece =
        std::fabs(a.x) < level.radius - 0.5f || std::fabs(b.x) < level.radius - 0.5f;
    if (bendPiece) {
      const Color kerb = i % 2 ? Color{0.85f, 0.1f, 0.1f, 1} : Color{0.95f, 0.95f, 0.95f, 1};
      for (float s : {-1.0f, 1.0f}) {
        GameObject& k = ShadedBox("Kerb", road, (a + b) * 0.5f + side * s + Vec3(0, 0.03f, 0),
                                  Vec3(0.8f, 0.06f, length), kerb);
        k.GetTransform().Rotation(Heading(a, b));
      }
    }
  }
  const float extent = level.straight + 2 * level.radius + 120;
  GameObject& ground =
      ShadedBox("Ground", root, Vec3(0, -0.5f, 0), Vec3(extent, 1, extent), level.ground);
  ground.AddComponent<engine::BoxCollider>().Size(Vec3(extent, 1, extent));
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
                       const LevelRaceEntry& level) {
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

// A barrel at the road's edge beside waypoint i: touching it costs health.
void Barrel(GameObject& root, const std::vector<Vec3>& points, std::size_t i, float side,
            const LevelRaceEntry& level) {
  const Vec3 at = points[i % points.size()];
  const engine::Quat heading = Heading(at, points[(i + 1) % points.size()]);
  const Vec3 offset = heading * Vec3(side * (level.roadWidth / 2 - 0.8f), 0.6f, 0);
  GameObject& barrel =
      ShadedBox("Barrel", root, at + offset, Vec3(1, 1.2f, 1), {0.9f, 0.45f, 0.05f, 1});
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

void BuildLevel(GameObject& root, const LevelRaceEntry& level, int index) {
  const std::vector<Vec3> points = CentreLine(level);
  auto& path =
      GameObject::Create(kPathName, &root).AddComponent<packages::vehicle::WaypointContainer>();
  for (const Vec3& p : points) path.Add(p);
  Road(root, points, level);

  // Start grid: two columns behind the start line on the right straight.
  const Vec3 start = points[0];
  for (int slot = 0; slot < kGridSlots; ++slot) {
    GameObject& g = GameObject::Create("Grid" + std::to_string(slot), &root);
    const float x = start.x + (slot % 2 ? 3.0f : -3.0f);
    const float z = start.z - 8 - 7.0f * float(slot / 2);
    g.GetTransform().Position(Vec3(x, 0.05f, z));
  }
  auto& data = root.AddComponent<Level>();
  data.LevelNumber = index + 1;
  data.RewardAmount = level.reward;
  data.SpawnPoint = root.FindChild("Grid0");

  GameObject& finish = GameObject::Create(kFinishName, &root);
  finish.GetTransform().Position(start);
  finish.AddComponent<FinishTrigger>();
  for (int i = 0; i < 8; ++i)
    ShadedBox("Chequer", finish,
              Vec3(-level.roadWidth / 2 + level.roadWidth * (i + 0.5f) / 8, 0.03f, 0),
              Vec3(level.roadWidth / 8, 0.04f, 1.5f),
              i % 2 ? Color{0.05f, 0.05f, 0.05f, 1} : Color{0.95f, 0.95f, 0.95f, 1});
  for (float s : {-1.0f, 1.0f})
    ShadedBox("FinishPost", finish, Vec3(s * (level.roadWidth / 2 + 1), 3, 0), Vec3(0.5f, 6, 0.5f),
              {0.9f, 0.9f, 0.9f, 1});

  // Checkpoints at the far bend's exit and the near bend's entry.
  const std::size_t n = points.size();
  RespawnCheckpoint(root, points, n / 2, level);
  RespawnCheckpoint(root, points, n - 2, level);

  // Barrels at the edges of both straights, off the racing line.
  for (std::size_t i : {n / 8, n / 2 + n / 8})
    for (float side : {-1.0f, 1.0f}) Barrel(root, points, i, side, level);

  // Coins down the middle of both straights, nitro on the back straight, and an automatic
  // nitro off the middle of the front one.
  GameObject& pickups = GameObject::Create("Pickups", &root);
  const Color gold{1, 0.8f, 0.1f, 1}, blue{0.2f, 0.6f, 1, 1};
  const float half = level.straight / 2;
  for (int i = 0; i < 8; ++i) {
    const float t = -half + 30 + (level.straight - 50) * float(i) / 7;
    Pickup(pickups, "Coin", Vec3(level.radius, 0, t), gold, 1.4f);
    Pickup(pickups, "Coin", Vec3(-level.radius, 0, -t), gold, 1.4f);
  }
  Pickup(pickups, "NitroTrigger", Vec3(-level.radius, 0, half - 25), blue, 2.5f);
  Pickup(pickups, "AutoNitroTrigger", Vec3(level.radius + level.roadWidth / 2 - 2, 0, 0),
         {0.9f, 0.2f, 1, 1}, 2.0f);
}

}  // namespace

engine::PrefabRef LevelTemplate(const LevelRaceEntry& level, int index) {
  return std::make_shared<engine::Prefab>(
      engine::Prefab{"Level" + std::to_string(index),
                     [level, index](GameObject& root) { BuildLevel(root, level, index); }});
}

}  // namespace scenes::gameplay
