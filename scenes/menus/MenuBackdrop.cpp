#include "scenes/menus/MenuBackdrop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/render/CachedView.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/SaveData.h"
#include "scenes/art/MeshPart.h"
#include "scenes/art/Scenery.h"
#include "scenes/art/Sky.h"
#include "scenes/art/cars/CarModels.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Far from the showroom's turntable, which the menu camera looks at from the origin.
const Vec3 kPlace{400, 0, 0};
// The car stands in the second lane from the left of a four-lane road.
constexpr float kCarX = -1.75f;
// Where the middle of the car shows, in half screen heights from the middle of the screen.
constexpr engine::Vec2 kCarOnScreen{0.9f, -0.25f};

constexpr Color kHaze{0.93f, 0.56f, 0.38f, 1};
constexpr Color kZenith{0.13f, 0.14f, 0.34f, 1};
constexpr Color kSun{1, 0.78f, 0.45f, 1};
constexpr Color kSunGlow{1, 0.55f, 0.3f, 1};
constexpr Color kLand{0.2f, 0.15f, 0.24f, 1};
constexpr float kSunRadius = 2.6f;
constexpr Color kAmbient{0.42f, 0.36f, 0.44f, 1};

void BuildSky(GameObject& root, const Vec3& eye) {
  GameObject& sky = GameObject::Create("BackdropSky", &root);
  sky.GetTransform().Position({eye.x, 0, eye.z});
  const Vec3 up(0, eye.y, 0);
  auto dome = art::WeightedSkyMaterial();
  art::PaintWeights(*dome, kHaze, kZenith);
  art::Part(sky, "SkyDome", art::SkyDomeMesh(), dome, up, Vec3(art::kSkyDomeRadius));
  // Low behind the car, to the left of where the orbit starts.
  const Vec3 toSun = glm::normalize(Vec3(-0.55f, 0.06f, -1));
  auto sun = art::WeightedSkyMaterial();
  sun->Color(kSun);
  const float sunSize = art::kSunDistance * std::tan(kSunRadius * engine::kPi / 180);
  GameObject& disc =
      art::Part(sky, "Sun", art::SunDiscMesh(), sun, up + toSun * art::kSunDistance, Vec3(sunSize));
  disc.GetTransform().Rotation(engine::LookRotation(toSun));
  GameObject& glowObject = GameObject::Create("SunGlow", &sky);
  glowObject.GetTransform().Position(eye + toSun * 75.0f);
  auto& glow = glowObject.AddComponent<engine::Light>();
  glow.Type(engine::LightType::Point);
  glow.CullingMask(0);
  glow.Intensity(0.6f);
  glow.Color(kSunGlow);
  glow.GlowSize(75 * std::tan(kSunRadius * 3.5f * engine::kPi / 180));
  auto land = art::WeightedSkyMaterial();
  art::PaintWeights(*land, kHaze, kLand);
  art::Part(sky, "Horizon", art::HorizonMesh(art::HorizonKind::Skyline, 71), land, up, Vec3(1));

  GameObject& light = GameObject::Create("BackdropSun", &sky);
  light.GetTransform().Rotation(engine::LookRotation(-toSun + Vec3(0, -0.5f, 0)));
  auto& sunLight = light.AddComponent<engine::Light>();
  sunLight.Type(engine::LightType::Directional);
  sunLight.Color({1, 0.72f, 0.5f, 1});
  sunLight.Intensity(0.85f);
}

}  // namespace

void BackdropOrbit::Update() {
  angle += degreesPerSecond * engine::Time::UnscaledDeltaTime();
  if (angle >= 360) angle -= 360;
  Place();
}

void BackdropOrbit::Place() {
  const float a = angle * engine::kPi / 180;
  const Vec3 eye = centre + Vec3(std::sin(a) * radius, height, std::cos(a) * radius);
  engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
  constexpr float kWide = 16.0f / 9;
  const float aspect = camera ? camera->Aspect() : kWide;
  float fov = fieldOfView;
  engine::Vec2 at = frameAt;
  if (aspect < kWide) {
    // The menu's reference area fits the width here: the same place in it is nearer the
    // middle in half screen heights, and the wider view keeps the car's size in it.
    const float t = std::tan(fieldOfView * engine::kPi / 360) * kWide / aspect;
    fov = 2 * std::atan(t) * 180 / engine::kPi;
    at *= aspect / kWide;
  }
  if (camera && camera->FieldOfView() != fov) camera->FieldOfView(fov);
  GetTransform().Position(eye);
  GetTransform().Rotation(engine::LookRotation(LookDirection(eye, centre + lookOffset, at, fov)));
}

Vec3 BackdropOrbit::LookDirection(const Vec3& eye, const Vec3& point, engine::Vec2 frameAt,
                                  float fieldOfViewDegrees) {
  // The point's direction as the camera must see it, then the pitch and the yaw (no roll) that
  // turn that direction onto the point's direction in the world.
  const float t = std::tan(fieldOfViewDegrees * engine::kPi / 360);
  const Vec3 seen = glm::normalize(Vec3(frameAt.x * t, frameAt.y * t, 1));
  const Vec3 world = glm::normalize(point - eye);
  const float rho = std::hypot(seen.y, seen.z);
  const float pitch =
      std::asin(std::clamp(world.y / rho, -1.0f, 1.0f)) - std::atan2(seen.y, seen.z);
  const float pitchedZ = -seen.y * std::sin(pitch) + seen.z * std::cos(pitch);
  const float yaw = std::atan2(world.x, world.z) - std::atan2(seen.x, pitchedZ);
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

void BackdropSwitch::OnEnable() {
  Show();
}

void BackdropSwitch::Show() {
  GameObject* root = backdrop.Get();
  if (!root || root->ActiveSelf()) return;
  saved = {engine::RenderSettings::Fog(), engine::RenderSettings::FogColor(),
           engine::RenderSettings::AmbientLight(), engine::RenderSettings::FogStartDistance(),
           engine::RenderSettings::FogEndDistance()};
  engine::RenderSettings::Fog(true);
  engine::RenderSettings::FogColor(kHaze);
  engine::RenderSettings::FogStartDistance(30);
  engine::RenderSettings::FogEndDistance(140);
  engine::RenderSettings::AmbientLight(kAmbient);
  ShowroomOn(false);
  ShowChosenCar();
  root->SetActive(true);
}

void BackdropSwitch::OnDisable() {
  GameObject* root = backdrop.Get();
  if (!root || !root->ActiveSelf()) return;
  root->SetActive(false);
  ShowroomOn(true);
  engine::RenderSettings::Fog(saved.fog);
  engine::RenderSettings::FogColor(saved.fogColor);
  engine::RenderSettings::FogStartDistance(saved.fogStart);
  engine::RenderSettings::FogEndDistance(saved.fogEnd);
  engine::RenderSettings::AmbientLight(saved.ambient);
}

void BackdropSwitch::Start() {
  if (!showroomCamera)
    if (GameObject* menuCamera = GameObject::Find("MenuCamera"))
      showroomCamera = menuCamera->GetComponent<engine::Camera>();
  if (!showroomLight)
    if (GameObject* light = GameObject::Find("ShowroomLight"))
      showroomLight = light->GetComponent<engine::Light>();
  const GameObject* root = backdrop.Get();
  ShowroomOn(!root || !root->ActiveSelf());
}

void BackdropSwitch::ShowroomOn(bool on) {
  if (engine::Camera* c = showroomCamera.Get()) c->Enabled(on);
  if (engine::Light* l = showroomLight.Get()) l->Enabled(on);
}

void BackdropSwitch::ShowChosenCar() {
  GameObject* stand = carStand.Get();
  if (!stand || cars.empty()) return;
  models.resize(cars.size());
  const SaveData* record = SaveData::Instance();
  const int chosen =
      std::clamp(record ? record->LastSelectedPlayer : 0, 0, static_cast<int>(cars.size()) - 1);
  if (!models[chosen]) {
    GameObject& model = GameObject::Create(cars[chosen].name, stand);
    art::cars::BuildCatalogueCar(model, cars[chosen], true);
    models[chosen] = &model;
  }
  for (std::size_t i = 0; i < models.size(); ++i)
    if (GameObject* m = models[i].Get()) m->SetActive(static_cast<int>(i) == chosen);
}

void BuildMenuBackdrop(GameObject& mainPanel) {
  GameObject& root = GameObject::Create("MenuBackdrop");
  root.GetTransform().Position(kPlace);
  art::RoadPatchLayout layout;
  // Two patches reach into the fog either way the camera looks.
  for (int i = 0; i < 2; ++i) {
    GameObject& patch = GameObject::Create("BackdropRoad" + std::to_string(i), &root);
    patch.GetTransform().LocalPosition({0, 0, -100.0f + 100 * i});
    art::RoadPatch(patch, layout, art::Theme::City, static_cast<std::uint32_t>(31 + i));
  }
  GameObject& stand = GameObject::Create("BackdropCar", &root);
  stand.GetTransform().LocalPosition({kCarX, 0, 0});

  GameObject& cameraObject = GameObject::Create("BackdropCamera", &root);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.FieldOfView(40);
  camera.BackgroundColor(kHaze);
  camera.FarClipPlane(900);
  auto& cache = cameraObject.AddComponent<engine::CachedView>();
  // Five pictures a second: the slow circle turns 1.2 degrees between them, and the idle menu
  // keeps within a quarter of a core on a slow machine under the software renderer.
  cache.RefreshRate(5);
  // Behind the menu's buttons a softer picture reads as depth, at a quarter of the pixels.
  cache.PictureScale(0.5f);
  auto& orbit = cameraObject.AddComponent<BackdropOrbit>();
  orbit.centre = kPlace + Vec3(kCarX, 0, 0);
  // The main panel's buttons keep the left of the screen; the car stands in the right half,
  // low, clear of the promotion icons above it and the settings row below.
  orbit.frameAt = kCarOnScreen;
  orbit.fieldOfView = camera.FieldOfView();
  orbit.radius = 9.5f;
  orbit.Place();
  BuildSky(root, orbit.centre + Vec3(0, orbit.height, 0));
  root.SetActive(false);

  auto& backdropSwitch = mainPanel.AddComponent<BackdropSwitch>();
  backdropSwitch.backdrop = &root;
  backdropSwitch.carStand = &stand;
  backdropSwitch.cars = catalogue::LoadCars();
  if (backdropSwitch.IsActiveAndEnabled()) backdropSwitch.Show();
}

}  // namespace scenes::menu
