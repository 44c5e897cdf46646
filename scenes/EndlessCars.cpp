// The player's car templates and the time gate of the endless run.
#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/ClipLibrary.h"
#include "game/core/EffectPresets.h"
#include "game/endless/CheckPoint.h"
#include "game/endless/GameplayController.h"
#include "game/endless/PlayerControl.h"
#include "game/endless/PlayerFx.h"
#include "scenes/CarSounds.h"
#include "scenes/EndlessBuild.h"
#include "scenes/art/ImpactSparks.h"
#include "scenes/art/ParticleEffect.h"
#include "scenes/art/SpeedLines.h"
#include "scenes/art/TimeGate.h"
#include "scenes/art/TyreSmoke.h"
#include "scenes/art/cars/CarModels.h"

namespace scenes::endless {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// A burst of flame and smoke where the boosting car smashes through traffic.
engine::PrefabRef ExplosionTemplate(const catalogue::ParticlePreset& preset) {
  // The builder runs later, whenever the prefab is instantiated, so it keeps its own copy of the
  // preset.
  return std::make_shared<engine::Prefab>(
      engine::Prefab{"TrafficHitExplosion", [preset](GameObject& root) {
                       art::BuildParticleEffect(root, "Burst", {0, 1, 0}, preset);
                       auto& bang = root.AddComponent<engine::AudioSource>();
                       bang.Clip(ClipLibrary::Get("explosion"));
                       bang.OutputGroup("SFX");
                     }});
}

// While the booster runs: from a third at the car's own top speed to full at the boosted one.
float BoostSpeedLines(const PlayerControl* control) {
  // Returns 0 without a car or a run, after the run's end and while no booster is active. The
  // controller is looked up on each call because this is polled during play.
  const GameplayController* run = GameplayController::Instance();
  if (!control || !run || run->currentGameState == GameState::END || !run->IsBoosterActive())
    return 0;
  const float span = control->topSpeedDuringBoost - control->initialTopSpeed;
  // With a top speed of 290 and a boosted one of 380, 335 km/h gives 0.5 and a result of 0.675.
  // Equal speeds leave no span to divide by and count as full boost; the clamp holds slower cars
  // at 0.35.
  const float above = span > 0 ? (control->currentSpeed - control->initialTopSpeed) / span : 1;
  return 0.35f + 0.65f * std::clamp(above, 0.0f, 1.0f);
}

// Tyre smoke in a hard lane change or a knock from behind, sparks where traffic is struck,
// and speed lines at boost.
void AddDrivingEffects(GameObject& root, PlayerControl& control,
                       const catalogue::EffectPresets& effects) {
  auto& smoke = root.AddComponent<art::TyreSmoke>();
  smoke.slideSpeed = 7;
  // One puff on each side, low and towards the rear of the car.
  for (float x : {-0.75f, 0.75f})
    smoke.puffs.emplace_back(
        &art::BuildParticleEffect(root, "TyreSmoke", {x, 0.25f, -1.4f}, effects.tyreSmoke));
  auto& sparks = root.AddComponent<art::ImpactSparks>();
  // At z 2 the sparks sit just inside the nose, since the car's collider ends at 2.1.
  sparks.sparks =
      &art::BuildParticleEffect(root, "ImpactSparks", {0, 0.6f, 2}, effects.impactSparks);
  sparks.tags = {"Traffic"};
  sparks.minImpactSpeed = 1;
  // The speed lines keep this callback beyond the function, so it holds an engine::Ref, and
  // BoostSpeedLines accepts the null it may give.
  const engine::Ref<PlayerControl> driver = &control;
  art::BuildSpeedLines(
      root, [driver] { return BoostSpeedLines(driver.Get()); }, 7);
}

// Fills an empty root with a complete player car. The order matters in two places: the model comes
// first because its wheels are handed to PlayerControl, and the motor's AudioSource must exist
// before AddEndlessEngineSound looks it up.
void BuildPlayerCar(GameObject& root, const catalogue::CarEntry& car,
                    const EndlessSettings& settings, const catalogue::EffectPresets& effects,
                    const engine::PrefabRef& explosion) {
  root.Tag("Player");
  const art::CarParts parts = art::cars::BuildPlayerCarModel(root, car);

  auto& body = root.AddComponent<engine::Rigidbody>();
  body.Mass(settings.carMass);
  body.Drag(settings.carDrag);
  body.AngularDrag(4);
  body.UseGravity(false);
  // The road is flat: the car stays on it and only yaws.
  body.Constraints(engine::RigidbodyConstraints::FreezePositionY |
                   engine::RigidbodyConstraints::FreezeRotationX |
                   engine::RigidbodyConstraints::FreezeRotationZ);
  auto& box = root.AddComponent<engine::BoxCollider>();
  // With the centre at half the height, the box reaches from the road at 0 up to 1.2.
  box.Size(Vec3(1.8f, 1.2f, 4.2f));
  box.Center(Vec3(0, 0.6f, 0));
  box.Friction(0);

  // The only AudioSource on the root itself. The boost sound goes on a child object, so a lookup
  // on the car finds the motor.
  auto& engineSound = root.AddComponent<engine::AudioSource>();
  engineSound.Clip(ClipLibrary::Get("engine"));
  engineSound.Volume(0.4f);
  engineSound.Loop(true);
  engineSound.OutputGroup("SFX");

  auto& control = root.AddComponent<PlayerControl>();
  // These speeds and rates are in km/h and km/h per second, straight from the catalogue entry;
  // only the starting speed comes from the settings, the same for every car.
  control.topSpeed = car.topSpeed;
  control.topSpeedDuringBoost = car.boostTopSpeed;
  control.acceleration = car.acceleration;
  control.deceleration = car.deceleration;
  control.currentSpeed = settings.startSpeed;
  control.skidSound = ClipLibrary::Get("skid");
  control.boosterHitSfx = ClipLibrary::Get("hit");
  control.hitSfx = {ClipLibrary::Get("explosion"), ClipLibrary::Get("hit")};
  for (GameObject* wheel : parts.wheels) control.wheels.emplace_back(wheel);
  AddEndlessEngineSound(root, control, car);

  auto& fx = root.AddComponent<PlayerFx>();
  fx.magnetActiveFx =
      &art::BuildParticleEffect(root, "MagnetActiveFx", {0, 1, 0}, effects.magnetActive);
  // At z -2.3 the flame starts just behind the collider's rear end at -2.1.
  engine::ParticleSystem& boost =
      art::BuildParticleEffect(root, "BoostActiveFx", {0, 0.5f, -2.3f}, effects.boostActive);
  // Silent until started, and separate from the motor so that both can sound together. It reuses
  // the motor clip at a higher pitch.
  auto& boostSound = boost.GetGameObject().AddComponent<engine::AudioSource>();
  boostSound.PlayOnAwake(false);
  boostSound.Loop(true);
  boostSound.Clip(ClipLibrary::Get("engine"));
  boostSound.Pitch(1.6f);
  // Over the car's own motor, so only a little of it.
  boostSound.Volume(0.25f);
  boostSound.OutputGroup("SFX");
  fx.boostActiveFx = &boost;
  // Every car refers to the same explosion prefab; PlayerFx gets the template here, not an
  // instance.
  fx.trafficHitExplosionEffect = explosion;
  AddDrivingEffects(root, control, effects);
}

}  // namespace

std::vector<engine::PrefabRef> PlayerCarTemplates(const std::vector<catalogue::CarEntry>& cars,
                                                  const EndlessSettings& settings) {
  // Effects are loaded once and the explosion template is built once for all cars. Each car's
  // builder copies what it needs, because it runs when the car is instantiated, when the caller's
  // list and these locals may be gone.
  const catalogue::EffectPresets effects = catalogue::LoadEffects();
  const engine::PrefabRef explosion = ExplosionTemplate(effects.trafficHitExplosion);
  std::vector<engine::PrefabRef> templates;
  for (const catalogue::CarEntry& car : cars)
    templates.push_back(std::make_shared<engine::Prefab>(
        engine::Prefab{"Player_" + car.name, [car, settings, effects, explosion](GameObject& root) {
                         BuildPlayerCar(root, car, settings, effects, explosion);
                       }}));
  return templates;
}

engine::PrefabRef CheckpointTemplate(const EndlessSettings& settings) {
  // Needs at least one lane, ordered from one side to the other. Lanes from -4 to 4 give a width
  // of 8 + 6 = 14 around centre 0, so the trigger reaches 3 past each outer lane, and a pillar
  // span of 15.2.
  const float width = settings.lanes.back() - settings.lanes.front() + 6;
  const float centre = (settings.lanes.back() + settings.lanes.front()) / 2;
  art::TimeGateLayout layout;
  layout.centreX = centre;
  layout.span = width + 1.2f;  // the pillars stand clear of the trigger
  // The same setting is given to the CheckPoint below, so the gate's look and the time it adds
  // stay in step.
  layout.seconds = settings.checkpointTime;
  // Made once and shared by every gate built from this template; the builder keeps it alive
  // through the shared pointer.
  const std::shared_ptr<const art::TimeGateLook> look = art::MakeTimeGateLook(layout);
  return std::make_shared<engine::Prefab>(engine::Prefab{
      "CheckPoint", [settings, width, centre, look](GameObject& root) {
        art::TimeGate(root, *look);
        auto& gate = root.AddComponent<engine::BoxCollider>();
        // A trigger, so cars drive through it. Its height of 6 centred at 3 starts at the road.
        gate.IsTrigger(true);
        gate.Size(Vec3(width, 6, 2));
        gate.Center(Vec3(centre, 3, 0));
        auto& sound = root.AddComponent<engine::AudioSource>();
        sound.PlayOnAwake(false);
        sound.Clip(ClipLibrary::Get("checkpoint"));
        sound.OutputGroup("SFX");
        auto& checkpoint = root.AddComponent<CheckPoint>();
        checkpoint.sfxPlayer = &sound;
        checkpoint.timeToAddInSeconds = settings.checkpointTime;
        checkpoint.destroyAfterSeconds = settings.checkpointDestroyAfter;
      }});
}

// The position is relative to the parent. The size goes into the mesh and not the transform's
// scale, so children added to the box are not stretched. Each call makes its own mesh and
// material.
GameObject& ShadedBox(const char* name, GameObject& parent, const Vec3& position, const Vec3& size,
                      const Color& color) {
  GameObject& o = GameObject::Create(name, &parent);
  o.GetTransform().LocalPosition(position);
  o.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(size), engine::Material::Create(color));
  return o;
}

}  // namespace scenes::endless
