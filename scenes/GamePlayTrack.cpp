// The level templates: each level's circuit, built at the origin from its catalogue entry.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/ClipLibrary.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Level.h"
#include "game/levels/TriggerRelays.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/CircuitTrack.h"
#include "packages/racing/TrackSide.h"
#include "packages/vehicle/WaypointContainer.h"
#include "scenes/GamePlayBuild.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/PickupShapes.h"
#include "scenes/art/TrackProps.h"
#include "scenes/art/TrackScenery.h"

namespace scenes::gameplay {
namespace {

using catalogue::TrackScenery;
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using packages::racing::CircuitLine;

// Fog from here to its end: the backdrop on the horizon (500-700 m away) fades half into the sky.
constexpr float kFogStart = 150;
constexpr float kFogEnd = 1000;
// Bends this tight that turn this far (radians) get a barrel at their apex.
constexpr float kApexBarrelRadius = 30;
constexpr float kApexBarrelTurn = 1.0f;

Color Scaled(const Color& c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1};
}

const char* GroundTexture(TrackScenery scenery) {
  switch (scenery) {
    case TrackScenery::Desert:
      return "sand";
    case TrackScenery::Snow:
      return "snow";
    case TrackScenery::Hills:
    case TrackScenery::Night:
      break;
  }
  return "grass";
}

// The road's look in the level's colours: the ground's textures multiply the ground colour, so
// the plain verges are a shade darker to match them.
packages::racing::CircuitTrackShape TrackShape(const catalogue::LevelEntry& level) {
  packages::racing::CircuitTrackShape shape;
  packages::racing::RoadLook& look = shape.look;
  const packages::racing::TrackSideShape side = TrackSide(level);
  look.roadWidth = level.roadWidth;
  look.verge = side.verge;
  look.asphalt = Scaled(level.road, 1.3f);
  look.ground = level.ground;
  look.groundTexture = GroundTexture(level.scenery);
  look.vergeColor = Scaled(level.ground, 0.82f);
  look.embankment = Scaled(level.ground, 0.9f);
  shape.shoulder = side.thickness + 1;
  shape.startSlots = kGridSlots;
  return shape;
}

// A trigger across the road at waypoint i, facing along the path.
GameObject& Gate(GameObject& root, const char* name, const std::vector<Vec3>& points, std::size_t i,
                 float width) {
  GameObject& gate = GameObject::Create(name, &root);
  const Vec3 at = points[i % points.size()];
  const Vec3 next = points[(i + 1) % points.size()];
  gate.GetTransform().SetPositionAndRotation(
      at, engine::LookRotation(Vec3(next.x - at.x, 0, next.z - at.z)));
  auto& box = gate.AddComponent<engine::BoxCollider>();
  box.IsTrigger(true);
  box.Size(Vec3(width, 4, 2));
  box.Center(Vec3(0, 2, 0));
  return gate;
}

void RespawnCheckpoint(GameObject& root, const std::vector<Vec3>& points, std::size_t i,
                       const catalogue::LevelEntry& level, const Color& accent) {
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
  art::CheckpointArch(gate, Vec3(0), Vec3(0, 0, 1), 2 * (TrackSide(level).InnerOffset() + 0.8f),
                      accent);
}

// A barrel at the road's edge: touching it costs health.
void Barrel(GameObject& root, const Vec3& at) {
  static const auto orange = [] {
    auto m = engine::Material::Create({0.9f, 0.45f, 0.05f, 1});
    return m;
  }();
  static const auto band = engine::Material::Create({0.95f, 0.95f, 0.95f, 1});
  GameObject& barrel = GameObject::Create("Barrel", &root);
  barrel.GetTransform().Position(at + Vec3(0, 0.6f, 0));
  art::Part(barrel, "BarrelLook", engine::Mesh::Cylinder(12), orange, Vec3(0), Vec3(1, 1.2f, 1));
  art::Part(barrel, "BarrelBand", engine::Mesh::Cylinder(12), band, Vec3(0),
            Vec3(1.02f, 0.2f, 1.02f));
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
  // Coins are discs, nitro bottles: told apart by shape as well as by colour.
  GameObject& look = GameObject::Create("Look", &o);
  if (std::string(tag) == "Coin")
    art::CoinLook(look, Vec3(0), size * 0.6f, color);
  else
    art::NitroLook(look, Vec3(0), 1.5f, color, std::string(tag) == "AutoNitroTrigger");
  return o;
}

// The straights of the line, longest first.
std::vector<const CircuitLine::Piece*> Straights(const CircuitLine& line) {
  std::vector<const CircuitLine::Piece*> straights;
  for (const CircuitLine::Piece& p : line.Pieces())
    if (!p.bend && p.length > 0) straights.push_back(&p);
  std::stable_sort(straights.begin(), straights.end(),
                   [](const auto* a, const auto* b) { return a->length > b->length; });
  return straights;
}

// Coins down the middle of the longer straights, nitro on the longest one after the start, an
// automatic nitro off the racing line on the start straight, and barrels at the road's edges.
void PickupsAndBarrels(GameObject& root, const CircuitLine& line,
                       const catalogue::LevelEntry& level) {
  GameObject& pickups = GameObject::Create("Pickups", &root);
  const Color gold{1, 0.8f, 0.1f, 1}, blue{0.2f, 0.6f, 1, 1};
  const std::vector<const CircuitLine::Piece*> straights = Straights(line);
  const CircuitLine::Piece& start = line.Pieces().front();
  const CircuitLine::Piece* nitro = nullptr;
  int runs = 0;
  for (const CircuitLine::Piece* p : straights) {
    if (p->length < 50 || runs == 4) break;
    ++runs;
    if (!nitro && p != &start) nitro = p;
    for (float s = p->start + 12; s < p->start + p->length - 12; s += 12)
      if (std::fabs(s) > 4 && std::fabs(s - line.Length()) > 4)
        Pickup(pickups, "Coin", line.At(s), gold, 1.4f);
  }
  // Barrels mark the apex of every tight bend, on the verge beyond the inside kerb: a car that
  // cuts the bend meets one, while cars that follow the road, run wide or slide along the
  // outer wall pass clear of it.
  const float apex = level.roadWidth / 2 + TrackShape(level).look.kerbWidth + 0.9f;
  for (const CircuitLine::Piece& p : line.Pieces()) {
    if (!p.bend || p.radius > kApexBarrelRadius || std::fabs(p.turn) < kApexBarrelTurn) continue;
    const float s = p.start + p.length / 2;
    const float inside = p.turn < 0 ? 1.0f : -1.0f;
    Barrel(root, line.At(s) + line.Right(s) * inside * apex);
  }
  if (nitro) {
    const float s = nitro->start + nitro->length * 0.45f;
    Pickup(pickups, "NitroTrigger", line.At(s), blue, 2.5f);
  }
  const float s = start.start + start.length * 0.55f;
  Pickup(pickups, "AutoNitroTrigger", line.At(s) + line.Right(s) * (level.roadWidth / 2 - 2),
         {0.9f, 0.2f, 1, 1}, 2.0f);
}

Color Accent(TrackScenery scenery) {
  switch (scenery) {
    case TrackScenery::Desert:
      return {0.95f, 0.55f, 0.1f, 1};
    case TrackScenery::Snow:
      return {0.2f, 0.6f, 1, 1};
    case TrackScenery::Night:
      return {0.85f, 0.2f, 0.9f, 1};
    case TrackScenery::Hills:
      break;
  }
  return {0.15f, 0.7f, 0.35f, 1};
}

void BuildLevel(GameObject& root, const catalogue::LevelEntry& level, int index) {
  const CircuitLine line(catalogue::TrackCorners(level));
  const packages::racing::CircuitTrack track =
      packages::racing::BuildCircuitTrack(line, TrackShape(level));
  track.root->SetParent(&root, false);
  const packages::racing::TrackSideShape side = TrackSide(level);
  packages::racing::BuildTrackSide(root, *track.waypoints, side);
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

  // The finish line is the start line, waypoint 0, under the start gantry.
  GameObject& finish = GameObject::Create(kFinishName, &root);
  finish.GetTransform().SetPositionAndRotation(line.At(0), engine::LookRotation(line.Heading(0)));
  finish.AddComponent<FinishTrigger>();
  for (int i = 0; i < 16; ++i) {
    const bool dark = (i + i / 8) % 2 == 1;
    static const auto black = engine::Material::Create({0.05f, 0.05f, 0.05f, 1});
    static const auto white = engine::Material::Create({0.95f, 0.95f, 0.95f, 1});
    const float w = level.roadWidth / 8;
    art::Part(finish, "Chequer", engine::Mesh::Box(), dark ? black : white,
              Vec3(-level.roadWidth / 2 + w * (static_cast<float>(i % 8) + 0.5f), 0.01f,
                   (i < 8 ? -0.5f : 0.5f) * w),
              Vec3(w, 0.02f, w));
  }
  art::StartGantry(finish, Vec3(0), Vec3(0, 0, 1),
                   2 * (side.InnerOffset() + side.thickness + 0.6f));

  // Respawn checkpoints under arches half way round and on the way back to the line.
  const std::size_t n = points.size();
  if (n > 8) {
    RespawnCheckpoint(root, points, n / 2, level, Accent(level.scenery));
    RespawnCheckpoint(root, points, n - n / 8, level, Accent(level.scenery));
  }
  if (line.Usable()) PickupsAndBarrels(root, line, level);

  art::TrackSceneryPlan plan;
  plan.theme = level.scenery;
  plan.ground = level.ground;
  plan.sky = level.sky;
  plan.clearance = side.InnerOffset() + side.thickness;
  plan.seed = static_cast<std::uint32_t>(index + 1);
  art::BuildTrackScenery(root, line, plan);

  // The level sets the scene's haze: the backdrop fades into the level's sky.
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor(level.sky);
  engine::RenderSettings::FogStartDistance(kFogStart);
  engine::RenderSettings::FogEndDistance(kFogEnd);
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
