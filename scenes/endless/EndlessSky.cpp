/*
 * Mixes the looks of several themes by weight and paints the result on a dome, a sun, its glow and
 * the horizon bands. A fade event only changes the target theme; each LateUpdate then moves the
 * weights towards it and repaints everything from them. Looks, weights, horizons and horizon
 * materials share one index, so they must be filled in the same order.
 */
#include "scenes/endless/EndlessSky.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/endless/EnvPatchType.h"
#include "game/endless/FogChanger.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/TimeOfDay.h"

namespace scenes::endless {
namespace {

using engine::Color;
using engine::Vec3;

// The sun's glow is drawn nearer than the fog's start, where the fog leaves it whole.
constexpr float kGlowDistance = 75;
// Multiplies the sun's angular radius in degrees, before the tangent is taken.
constexpr float kGlowPerSunRadius = 3.5f;

// The member pointer lets one loop blend whichever colour of the looks is asked for. Alpha stays
// 1, and weights must be at least as long as looks, which Paint sees to first.
Color Sum(const std::vector<float>& weights, const std::vector<art::SkyLook>& looks,
          Color art::SkyLook::*field) {
  Color c{0, 0, 0, 1};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const Color& v = looks[i].*field;
    c.r += v.r * weights[i];
    c.g += v.g * weights[i];
    c.b += v.b * weights[i];
  }
  return c;
}

// Distance times this gives the radius that fills the given angle as seen from the eye.
float Tangent(float degrees) {
  return std::tan(degrees * engine::kPi / 180);
}

}  // namespace

void EndlessSky::Awake() {
  fadeToken = FogChanger::OnFadeStarted().Subscribe(
      *this, [this](EnvPatchType theme) { FadeTo(static_cast<int>(theme)); });
  Paint();
}

void EndlessSky::OnDestroy() {
  FogChanger::OnFadeStarted().Unsubscribe(fadeToken);
}

// A theme without a look is ignored and the fade under way goes on to its old target.
void EndlessSky::FadeTo(int theme) {
  if (theme >= 0 && theme < static_cast<int>(looks.size())) target = theme;
}

void EndlessSky::LateUpdate() {
  if (weights.size() != looks.size()) ShowOnly(target);
  // The fog's own law: each frame five times the frame delta of the way that is left.
  const float step = engine::Clamp01(engine::Time::DeltaTime() * 5);
  // The step is clamped, so a frame of 0.2 s or longer lands on the target instead of
  // overshooting; a frame of 0.02 s covers a tenth of the way left. Since every weight moves by
  // the same fraction, their sum holds at 1, and a new target in mid-fade starts from the mix now
  // showing.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const float goal = static_cast<int>(i) == target ? 1.0f : 0.0f;
    weights[i] += (goal - weights[i]) * step;
    // Moving by a fraction of the rest only creeps up on the goal, so the last sliver is snapped.
    if (std::abs(goal - weights[i]) < 1e-4f) weights[i] = goal;
  }
  Paint();
}

void EndlessSky::ShowOnly(int theme) {
  weights.assign(looks.size(), 0);
  if (theme >= 0 && theme < static_cast<int>(weights.size())) weights[theme] = 1;
}

void EndlessSky::Paint() {
  // The looks may be given after the sky wakes (outside a scene's building).
  if (weights.size() != looks.size()) ShowOnly(target);
  if (looks.empty()) return;
  // The haze is read from the fog instead of being blended here, so sky and fog cannot drift
  // apart.
  const Color haze = engine::RenderSettings::FogColor();
  if (domeMaterial)
    art::PaintWeights(*domeMaterial, haze, Sum(weights, looks, &art::SkyLook::zenith));
  if (sunMaterial) sunMaterial->Color(Sum(weights, looks, &art::SkyLook::sun));
  float sunRadius = 0;
  float darkness = 0;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    sunRadius += looks[i].sunRadius * weights[i];
    darkness += looks[i].darkness * weights[i];
  }
  if (art::TimeOfDay* time = art::TimeOfDay::Instance()) time->Darkness(darkness);
  for (std::size_t i = 0; i < horizons.size() && i < weights.size(); ++i) {
    engine::GameObject* band = horizons[i].Get();
    if (!band) continue;
    // A band that is nearly flat is switched off, and SetActive is called only when that state
    // changes.
    const bool shown = weights[i] > 0.005f;
    if (band->ActiveSelf() != shown) band->SetActive(shown);
    if (!shown) continue;
    // Height follows weight, so a band at 0.25 stands a quarter as tall.
    band->GetTransform().LocalScale({1, weights[i], 1});
    if (i < horizonMaterials.size() && horizonMaterials[i])
      art::PaintWeights(*horizonMaterials[i], haze, looks[i].land);
  }

  const engine::Camera* camera = engine::Camera::Main();
  // Without a camera the colours above are still painted; only the placing is skipped.
  if (!camera) return;
  const Vec3 eye = camera->GetTransform().Position();
  // The root stays at height 0, which keeps the horizon bands on the ground, while the dome and
  // the sun are lifted to the eye's height by their local positions.
  GetTransform().Position({eye.x, 0, eye.z});
  const Vec3 up(0, eye.y, 0);
  if (engine::GameObject* d = dome.Get()) {
    d->GetTransform().LocalPosition(up);
    d->GetTransform().LocalScale(Vec3(art::kSkyDomeRadius));
  }
  const Vec3 toSun = art::SunDirection();
  if (engine::GameObject* s = sun.Get()) {
    s->GetTransform().LocalPosition(up + toSun * art::kSunDistance);
    s->GetTransform().Rotation(engine::LookRotation(toSun));
    s->GetTransform().LocalScale(Vec3(art::kSunDistance * Tangent(sunRadius)));
  }
  if (engine::Light* glow = sunGlow.Get()) {
    glow->GetTransform().Position(eye + toSun * kGlowDistance);
    glow->GlowSize(kGlowDistance * Tangent(sunRadius * kGlowPerSunRadius));
    glow->Color(Sum(weights, looks, &art::SkyLook::sunGlow));
  }
}

EndlessSky& BuildEndlessSky() {
  engine::GameObject& root = engine::GameObject::Create("Sky");
  auto& sky = root.AddComponent<EndlessSky>();
  for (int i = 0; i < kEnvPatchTypeCount; ++i)
    sky.looks.push_back(art::SkyLookOf(static_cast<art::Theme>(i)));
  // The cars' lamps follow the sky into a dusk and out of it.
  art::BuildTimeOfDay(sky.looks.front().darkness);

  sky.domeMaterial = art::WeightedSkyMaterial();
  sky.dome = &art::Part(root, "SkyDome", art::SkyDomeMesh(), sky.domeMaterial, Vec3(0), Vec3(1));
  sky.sunMaterial = art::WeightedSkyMaterial();
  sky.sun = &art::Part(root, "Sun", art::SunDiscMesh(), sky.sunMaterial, Vec3(0), Vec3(1));
  engine::GameObject& glowObject = engine::GameObject::Create("SunGlow", &root);
  auto& glow = glowObject.AddComponent<engine::Light>();
  glow.Type(engine::LightType::Point);
  glow.CullingMask(0);
  glow.Intensity(0.45f);
  sky.sunGlow = &glow;
  for (std::size_t i = 0; i < sky.looks.size(); ++i) {
    auto material = art::WeightedSkyMaterial();
    engine::GameObject& band =
        art::Part(root, "Horizon",
                  art::HorizonMesh(sky.looks[i].horizonKind, static_cast<std::uint32_t>(70 + i)),
                  material, Vec3(0), Vec3(1));
    // Matches the initial target, theme 0.
    band.SetActive(i == 0);
    sky.horizons.emplace_back(&band);
    sky.horizonMaterials.push_back(material);
  }
  return sky;
}

}  // namespace scenes::endless
