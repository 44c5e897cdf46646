// The race car templates of the level races: the player's cars, one per catalogue entry, and
// the computer-driven opponents.
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/ClipLibrary.h"
#include "game/core/EffectPresets.h"
#include "game/levels/VehicleRaceCar.h"
#include "game/levels/VehicleStats.h"
#include "game/levels/commonScript.h"
#include "game/levels/cutSceneOnCollision.h"
#include "packages/vehicle/CarBuilder.h"
#include "scenes/CarSounds.h"
#include "scenes/GamePlayBuild.h"
#include "scenes/art/ImpactSparks.h"
#include "scenes/art/ParticleEffect.h"
#include "scenes/art/SpeedLines.h"
#include "scenes/art/TyreSmoke.h"
#include "scenes/art/cars/CarBodyKit.h"
#include "scenes/art/cars/CarModels.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The preset is captured by value, since the build function runs whenever the prefab is
// instantiated, long after the caller's presets have gone out of scope.
engine::PrefabRef SparksTemplate(const catalogue::ParticlePreset& preset) {
  auto build = [preset](GameObject& root) {
    art::BuildParticleEffect(root, "Sparks", Vec3(0), preset);
  };
  return std::make_shared<engine::Prefab>(engine::Prefab{"HitSparks", build});
}

// A viewpoint object under the car that the crash shot moves the camera pivot to.
GameObject& ViewPoint(GameObject& car, const char* name, const catalogue::CameraView& view) {
  // Parented to the car, so the position and angles from the catalogue are offsets in the car's
  // own space and the viewpoint follows it as it drives and turns.
  GameObject& point = GameObject::Create(name, &car);
  point.GetTransform().LocalPosition(view.position);
  point.GetTransform().LocalEulerAngles(view.rotation);
  return point;
}

// While the nitro flame burns: from 0.4 at 60 km/h to full at 180 km/h.
float NitroSpeedLines(const std::vector<engine::Ref<engine::ParticleSystem>>& flames,
                      const RaceCar* car) {
  // One playing flame is enough, and an empty reference in the list is skipped. With no flame
  // burning, or no car to read a speed from, the strength is 0.
  bool burning = false;
  for (const auto& flame : flames) burning = burning || (flame && flame->IsPlaying());
  if (!burning || !car) return 0;
  // At 120 km/h the fraction is (120 - 60) / 120 = 0.5, giving 0.4 + 0.3 = 0.7. The clamp holds
  // the result at 0.4 below 60 km/h and at 1 above 180 km/h.
  return 0.4f + 0.6f * std::clamp((car->SpeedKmh() - 60) / 120, 0.0f, 1.0f);
}

// Tyre smoke in a slide or under hard braking, sparks where the car strikes an opponent or a
// barrier, and speed lines while the nitro burns.
void AddDrivingEffects(GameObject& root, RaceCar& car, const AssignNitrousParticle& nitro,
                       const catalogue::EffectPresets& effects) {
  // One smoke emitter per side, at the same x and z as the TireL and TireR marks in
  // BuildPlayerCar, so smoke and marks come from the same spots.
  auto& smoke = root.AddComponent<art::TyreSmoke>();
  smoke.slideSpeed = 6;  // a hard slide, not every brisk corner
  for (float x : {-0.78f, 0.78f})
    smoke.puffs.emplace_back(
        &art::BuildParticleEffect(root, "TyreSmoke", Vec3(x, 0.2f, -1.35f), effects.tyreSmoke));
  auto& sparks = root.AddComponent<art::ImpactSparks>();
  sparks.sparks =
      &art::BuildParticleEffect(root, "ImpactSparks", Vec3(0, 0.5f, 2), effects.impactSparks);
  // These must stay equal to the tags set elsewhere: BuildOpponent tags its root "Opponent" and
  // the level's barriers carry "RoadSide".
  sparks.tags = {"Opponent", "RoadSide"};
  sparks.minImpactSpeed = 4;
  // The strength function outlives this call, so it holds a Ref to the car and its own copy of the
  // flame list. Flames added to NosParticles after this point would never produce speed lines.
  const engine::Ref<RaceCar> driver = &car;
  art::BuildSpeedLines(
      root, [flames = nitro.NosParticles, driver] { return NitroSpeedLines(flames, driver.Get()); },
      11);
}

// Assembles one player car on an empty root. The physics come first because they return the
// controller that takes the model's wheels, and the nitro parts come before the driving effects,
// which read them.
void BuildPlayerCar(GameObject& root, const catalogue::CarEntry& car,
                    const catalogue::EffectPresets& effects, const engine::PrefabRef& sparks) {
  // BuildOpponent looks the car up by this tag to avoid its paint, so an untagged player car could
  // end up with an opponent in the same colour.
  root.Tag("Player");
  auto& controller = packages::vehicle::BuildCarPhysics(root, car.race);
  controller.InputSource(packages::vehicle::CarInputSource::TouchButtons);
  GameObject& body = GameObject::Create("Body", &root);
  controller.WheelModels(art::cars::BuildPlayerCarModel(body, car).wheels);
  // The VehicleRaceCar added here is fetched again and dereferenced unchecked for
  // AddDrivingEffects below, so it has to exist by then.
  AddRaceEngineSound(root, root.AddComponent<VehicleRaceCar>(), car);
  auto& stats = root.AddComponent<VehicleStats>();
  stats.racerName = "You";

  auto& nitro = root.AddComponent<AssignNitrousParticle>();
  for (float x : {-0.45f, 0.45f})
    nitro.NosParticles.emplace_back(
        &art::BuildParticleEffect(root, "NosParticle", Vec3(x, 0.45f, -2.2f), effects.nitro));
  engine::ParticleSystem& trail =
      art::BuildParticleEffect(root, "TrailFx", Vec3(0, 0.6f, -2.4f), effects.trail);
  nitro.TrailFx = &trail.GetGameObject();
  // Each pair joins the reference to fill with its side; the sign of x also picks the object's
  // name, so -0.78 gives "TireL" and 0.78 gives "TireR".
  for (auto [slot, x] : {std::pair{&nitro.TireL, -0.78f}, std::pair{&nitro.TireR, 0.78f}}) {
    engine::ParticleSystem& marks = art::BuildParticleEffect(
        root, x < 0 ? "TireL" : "TireR", Vec3(x, 0.05f, -1.35f), effects.tyreMarks);
    *slot = &marks.GetGameObject();
  }
  // The trail and tyre marks start switched off as whole objects, while the nitro flames stay
  // active and are judged by whether they are playing.
  for (GameObject* fx : {nitro.TrailFx.Get(), nitro.TireL.Get(), nitro.TireR.Get()})
    fx->SetActive(false);
  // Must follow the loop that fills NosParticles, because the list is copied for the speed lines.
  AddDrivingEffects(root, *root.GetComponent<VehicleRaceCar>(), nitro, effects);

  auto& shot = root.AddComponent<cutSceneOnCollision>();
  shot.hitParticles = sparks;
  auto& crash = root.AddComponent<engine::AudioSource>();
  // Without this the crash sound would be heard as soon as the car appears.
  crash.PlayOnAwake(false);
  crash.Clip(ClipLibrary::Get("hit"));
  crash.OutputGroup("SFX");
  shot.hitsound = &crash;
  shot.nitropickUpparticle =
      &art::BuildParticleEffect(root, "NitroPickup", Vec3(0, 1, 0), effects.nitroPickup);
  shot.coinPickupParticle =
      &art::BuildParticleEffect(root, "CoinPickup", Vec3(0, 1, 0), effects.coinPickup);
  shot.rightpos = &ViewPoint(root, "RightView", effects.crashRightView);
  shot.leftpos = &ViewPoint(root, "LeftView", effects.crashLeftView);
}

// An opponent in its catalogue body. Its own paint comes first, then the other opponents' and
// white and black (one of which always stands apart), so that none wears the player's paint:
// the player's car is on the grid by the time the opponents are placed.
void BuildOpponent(GameObject& root, const catalogue::OpponentEntry& opponent,
                   const std::vector<Color>& paints) {
  root.Tag("Opponent");
  auto& controller = packages::vehicle::BuildCarPhysics(root, opponent.race);
  controller.InputSource(packages::vehicle::CarInputSource::External);
  // The lookup runs when the opponent is instantiated, not when its template is made. With no
  // player car found there is no paint to avoid, and nullopt is passed on.
  const GameObject* player = GameObject::FindWithTag("Player");
  const art::cars::CarPaint paint{
      art::cars::PaintApartFrom(paints, player ? art::cars::PaintOf(*player) : std::nullopt),
      opponent.rimColor};
  GameObject& body = GameObject::Create("Body", &root);
  controller.WheelModels(
      art::cars::BuildDesign(body, art::cars::DesignOf(opponent.model), paint, true).wheels);
  root.AddComponent<VehicleStats>().randomizeRacerName = true;
}

}  // namespace

// The effects are loaded once and all cars share one spark prefab. Each build function keeps its
// own copies of the entry and the effects, so the templates don't depend on the vector passed in.
std::vector<engine::PrefabRef> PlayerCarTemplates(const std::vector<catalogue::CarEntry>& cars) {
  const catalogue::EffectPresets effects = catalogue::LoadEffects();
  const engine::PrefabRef sparks = SparksTemplate(effects.hitSparks);
  std::vector<engine::PrefabRef> templates;
  for (const catalogue::CarEntry& car : cars)
    templates.push_back(std::make_shared<engine::Prefab>(engine::Prefab{
        "RaceCar_" + car.name,
        [car, effects, sparks](GameObject& root) { BuildPlayerCar(root, car, effects, sparks); }}));
  return templates;
}

std::vector<engine::PrefabRef> OpponentTemplates(int count) {
  const std::vector<catalogue::OpponentEntry> opponents = catalogue::LoadOpponents();
  std::vector<engine::PrefabRef> templates;
  // An empty catalogue yields no templates, which also keeps the modulo below from dividing by
  // zero.
  for (int i = 0; i < count && !opponents.empty(); ++i) {
    // With three catalogue entries, slot 4 takes entry 4 % 3 = 1.
    const std::size_t own = static_cast<std::size_t>(i) % opponents.size();
    std::vector<Color> paints;
    // Rotates the colours to start at the opponent's own: for entry 1 of three the order is 1, 2,
    // 0, followed by white and near-black.
    for (std::size_t k = 0; k < opponents.size(); ++k)
      paints.push_back(opponents[(own + k) % opponents.size()].color);
    paints.insert(paints.end(), {Color{1, 1, 1, 1}, Color{0.02f, 0.02f, 0.02f, 1}});
    // Named after the grid slot rather than the catalogue entry, so names stay distinct when
    // bodies repeat.
    templates.push_back(std::make_shared<engine::Prefab>(engine::Prefab{
        "Opponent" + std::to_string(i), [opponent = opponents[own], paints](GameObject& root) {
          BuildOpponent(root, opponent, paints);
        }}));
  }
  return templates;
}

}  // namespace scenes::gameplay
