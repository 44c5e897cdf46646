// The race car templates of the level races: the player's cars, one per catalogue entry, and
// the computer-driven opponents.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/ClipLibrary.h"
#include "game/levels/VehicleRaceCar.h"
#include "game/levels/VehicleStats.h"
#include "game/levels/commonScript.h"
#include "game/levels/cutSceneOnCollision.h"
#include "packages/vehicle/CarBuilder.h"
#include "scenes/GamePlayBuild.h"
#include "scenes/art/LowPolyCar.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

engine::ParticleSystem& Flames(GameObject& parent, const char* name, const Vec3& at,
                               const Color& color, bool loop) {
  GameObject& o = GameObject::Create(name, &parent);
  o.GetTransform().LocalPosition(at);
  o.GetTransform().LocalEulerAngles(Vec3(-90, 0, 0));  // emit backwards
  auto& p = o.AddComponent<engine::ParticleSystem>();
  p.PlayOnAwake(false);
  p.Loop(loop);
  p.EmissionRate(loop ? 50.0f : 0.0f);
  p.StartLifetime(0.3f);
  p.StartSpeed(6);
  p.StartSize(0.35f);
  p.EndSize(0.05f);
  p.StartColor(color);
  p.SpreadAngle(12);
  p.Additive(true);
  p.MaxParticles(40);
  return p;
}

engine::PrefabRef SparksTemplate() {
  static const engine::PrefabRef sparks = std::make_shared<engine::Prefab>(engine::Prefab{
      "HitSparks", [](GameObject& root) {
        engine::ParticleSystem& p = Flames(root, "Sparks", Vec3(0), {1, 0.8f, 0.3f, 1}, false);
        p.GetTransform().LocalEulerAngles(Vec3(0));
        p.Burst(20);
        p.SpreadAngle(80);
        p.PlayOnAwake(true);
      }});
  return sparks;
}

packages::vehicle::CarSettings Tuning(float topSpeedKmh, float nitroKmh) {
  packages::vehicle::CarSettings settings;
  settings.topSpeedKmh = topSpeedKmh;
  settings.maxNitroSpeedKmh = nitroKmh;
  return settings;
}

void Looks(GameObject& root, packages::vehicle::CarController& controller, const Color& paint) {
  GameObject& body = GameObject::Create("Body", &root);
  const art::CarParts parts = art::BuildLowPolyCar(body, paint, {}, true);
  controller.WheelModels(parts.wheels);
}

void BuildPlayerCar(GameObject& root, const catalogue::CarEntry& car) {
  root.Tag("Player");
  auto& controller = packages::vehicle::BuildCarPhysics(root, car.race);
  controller.InputSource(packages::vehicle::CarInputSource::TouchButtons);
  Looks(root, controller, car.color);
  root.AddComponent<VehicleRaceCar>();
  auto& stats = root.AddComponent<VehicleStats>();
  stats.racerName = "You";

  auto& nitro = root.AddComponent<AssignNitrousParticle>();
  for (float x : {-0.45f, 0.45f})
    nitro.NosParticles.emplace_back(
        &Flames(root, "NosParticle", Vec3(x, 0.45f, -2.2f), {0.3f, 0.6f, 1, 1}, true));
  engine::ParticleSystem& trail =
      Flames(root, "TrailFx", Vec3(0, 0.6f, -2.4f), {0.6f, 0.8f, 1, 0.6f}, true);
  trail.PlayOnAwake(true);
  nitro.TrailFx = &trail.GetGameObject();
  for (auto [slot, x] : {std::pair{&nitro.TireL, -0.78f}, std::pair{&nitro.TireR, 0.78f}}) {
    engine::ParticleSystem& marks = Flames(root, x < 0 ? "TireL" : "TireR", Vec3(x, 0.05f, -1.35f),
                                           {0.1f, 0.1f, 0.1f, 1}, true);
    marks.PlayOnAwake(true);
    *slot = &marks.GetGameObject();
  }
  for (GameObject* fx : {nitro.TrailFx.Get(), nitro.TireL.Get(), nitro.TireR.Get()})
    fx->SetActive(false);

  auto& shot = root.AddComponent<cutSceneOnCollision>();
  shot.hitParticles = SparksTemplate();
  auto& crash = root.AddComponent<engine::AudioSource>();
  crash.PlayOnAwake(false);
  crash.Clip(ClipLibrary::Get("hit"));
  crash.OutputGroup("SFX");
  shot.hitsound = &crash;
  shot.nitropickUpparticle = &Flames(root, "NitroPickup", Vec3(0, 1, 0), {0.3f, 0.7f, 1, 1}, false);
  shot.coinPickupParticle = &Flames(root, "CoinPickup", Vec3(0, 1, 0), {1, 0.85f, 0.2f, 1}, false);
  for (engine::ParticleSystem* p : {shot.nitropickUpparticle.Get(), shot.coinPickupParticle.Get()})
    p->Burst(16);
  // Crash viewpoints: beside the car, looking back across it.
  GameObject& right = GameObject::Create("RightView", &root);
  right.GetTransform().LocalPosition(Vec3(5, -1.5f, 6));
  right.GetTransform().LocalEulerAngles(Vec3(0, -40, 0));
  GameObject& left = GameObject::Create("LeftView", &root);
  left.GetTransform().LocalPosition(Vec3(-5, -1.5f, 6));
  left.GetTransform().LocalEulerAngles(Vec3(0, 40, 0));
  shot.rightpos = &right;
  shot.leftpos = &left;
}

const Color kOpponentPaint[] = {{0.15f, 0.35f, 0.85f, 1}, {0.95f, 0.75f, 0.1f, 1},
                                {0.1f, 0.65f, 0.3f, 1},   {0.9f, 0.9f, 0.9f, 1},
                                {0.5f, 0.2f, 0.7f, 1},    {0.95f, 0.45f, 0.1f, 1},
                                {0.2f, 0.2f, 0.2f, 1}};

void BuildOpponent(GameObject& root, int i) {
  root.Tag("Opponent");
  auto& controller = packages::vehicle::BuildCarPhysics(root, Tuning(150, 200));
  controller.InputSource(packages::vehicle::CarInputSource::External);
  Looks(root, controller, kOpponentPaint[i % 7]);
  root.AddComponent<VehicleStats>().randomizeRacerName = true;
}

}  // namespace

std::vector<engine::PrefabRef> PlayerCarTemplates(const std::vector<catalogue::CarEntry>& cars) {
  std::vector<engine::PrefabRef> templates;
  for (const catalogue::CarEntry& car : cars)
    templates.push_back(std::make_shared<engine::Prefab>(engine::Prefab{
        "RaceCar_" + car.name, [car](GameObject& root) { BuildPlayerCar(root, car); }}));
  return templates;
}

engine::PrefabRef OpponentTemplate(int i) {
  return std::make_shared<engine::Prefab>(engine::Prefab{
      "Opponent" + std::to_string(i), [i](GameObject& root) { BuildOpponent(root, i); }});
}

}  // namespace scenes::gameplay
